/*
 * Asks the user for an expression or a condition and returns its text together with the block made
 * from it. The public functions differ in the request they pass to `Build`, which gives nothing
 * when the prompt is cancelled.
 */
#include "designer/objectdialogs/edit_expression.h"

#include "engine/drawobjects/field.h"
#include "engine/expressions/expression_request.h"
#include "engine/model/section.h"
#include "engine/support/language.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/canvas.h"
#include "platform/runtime/text_rules.h"

namespace tessaly {

namespace {

std::optional<SourceText> Build(QWidget* owner, tsSection& section, const ExpressionRequest& request)
{
    // The section may be gone by the time the prompt returns, so it is watched and checked before
    // `ExpBlk` is called on it.
    const GuardedPtr<tsSection> alive(&section);
    const std::optional<QString> text = CurrentPrompts().BuildExpression(owner, request);
    if (!text || !alive)
        return std::nullopt;
    // Blank text gets an empty block and is not handed to the section.
    return SourceText{*text, IsBlankText(*text) ? Block() : section.ExpBlk(*text)};
}

} // namespace

std::optional<SourceText> EditExpression(QWidget* owner, tsSection& section, TextId caption,
                                         const QString& expression)
{
    return Build(owner, section,
                 {.caption = tsLangString(caption),
                  .section = section,
                  .expression = expression,
                  .allowEmpty = false,
                  .askIfInvalid = true});
}

bool GetExpression(QWidget* owner, tsSection& section, tsField& field)
{
    const auto expression = EditExpression(owner, section, Text::FieldExpressionCaption, field.Expression);
    if (!expression)
        return false;
    // Text and block are replaced together so that they keep matching. After a cancelled prompt
    // the field is left as it was.
    field.Expression = expression->text;
    field.ExpBlk = expression->block;
    return true;
}

std::optional<SourceText> EditCondition(QWidget* owner, tsSection& section, TextId caption,
                                        const QString& condition)
{
    // Unlike `EditExpression`, this asks for a logical result and does not itself forbid an empty
    // text.
    return Build(owner, section,
                 {.caption = tsLangString(caption),
                  .section = section,
                  .expression = condition,
                  .resultTypes = ResultTypeMask::Logical,
                  .askIfInvalid = true});
}

} // namespace tessaly
