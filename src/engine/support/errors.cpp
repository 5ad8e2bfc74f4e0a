/*
 * Keeps the state of the operation in progress, the suppression switch and the count of open traps
 * in variables shared by the whole program, and turns an Error into the text that the current
 * prompts show. The setters answer the old value so that a caller can put it back.
 */
#include "engine/support/errors.h"

#include "engine/support/language.h"
#include "engine/support/prompts.h"
#include "platform/os/paths.h"

#include <utility>

namespace tessaly {
namespace {

TextId currentState;
bool suppressed = false;
int trapDepth = 0;

QString ComposeMessage(const Error& error)
{
    const QString operation = tsLangString(currentState ? currentState : Text::UnnamedOperation);
    if (error.Message().isEmpty())
        return tsLangString(Text::UnknownErrorWhile) + operation;
    return tsLangString(Text::ErrorWhile) + operation + ": \r\r" + error.Message();
}

} // namespace

TextId SetTessalyState(TextId state)
{
    return std::exchange(currentState, state);
}

TextId TessalyState()
{
    return currentState;
}

bool SetTessalyErrorSuppression(bool suppress)
{
    return std::exchange(suppressed, suppress);
}

void ShowError(const Error& error, Suppression suppression)
{
    const bool offered = suppression == Suppression::Offered;
    if (offered && suppressed)
        return;
    // Once the user has opted out, only errors shown as NotOffered still appear, until the switch
    // is reset.
    if (CurrentPrompts().ShowError(ShownNames(ComposeMessage(error)), offered))
        suppressed = true;
}

Error CurrentError()
{
    try {
        // Rethrowing lets the handlers below sort by type; with no exception being handled it
        // would end the program.
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& exception) {
        return Error(QString::fromUtf8(exception.what()));
    } catch (...) {
        return {};
    }
}

int ErrorTrapDepth()
{
    return trapDepth;
}

ErrorTrap::ErrorTrap()
{
    ++trapDepth;
}

ErrorTrap::~ErrorTrap()
{
    --trapDepth;
}

} // namespace tessaly
