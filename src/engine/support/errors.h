#pragma once

#include "engine/support/text_id.h"
#include "platform/runtime/error.h"

#include <optional>
#include <type_traits>

namespace tessaly {

/// Names the operation in progress for the error dialog and answers the previous one; `{}` names none.
/// A state's wording completes "An error occurred while ", as "reading the report settings" does.
TextId SetTessalyState(TextId state);
TextId TessalyState();

/// Sets whether errors that offer suppression are skipped, and answers the previous setting.
bool SetTessalyErrorSuppression(bool suppress);

/// Whether the error dialog has the check box that suppresses later errors, and so can itself be suppressed.
enum class Suppression { Offered, NotOffered };

/// Tells the user of an error and of the state it occurred in: `tsErrorDlg`, by way of `Prompts`.
void ShowError(const Error& error, Suppression suppression = Suppression::Offered);

/// The exception being handled, whatever its type, as an `Error`. Only for use in a catch block.
Error CurrentError();

/// How many protected operations are open.
int ErrorTrapDepth();

/// Counts one protected operation for its own lifetime.
class ErrorTrap {
public:
    ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    ~ErrorTrap();
};

/// What a protected operation answers: an optional of its result, or, when it has none, whether it succeeded.
template <class Operation, class Result = std::invoke_result_t<Operation>>
using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<std::decay_t<Result>>>;

/// Runs an operation; an error ends it, goes to `onError` and leaves the outcome empty.
/// For an operation that answers a logical, mind the difference between the outcome and its value.
template <class Operation, class Handler>
Outcome<Operation> Protected(Operation&& operation, Handler&& onError)
{
    try {
        const ErrorTrap trap;
        if constexpr (std::is_void_v<std::invoke_result_t<Operation>>) {
            operation();
            return true;
        } else {
            return Outcome<Operation>(std::in_place, operation());
        }
    } catch (...) {
        onError(CurrentError());
        return {};
    }
}

/// A protected operation that fails in silence.
template <class Operation>
Outcome<Operation> Protected(Operation&& operation)
{
    return Protected(operation, [](const Error&) {});
}

/// A protected operation whose error is shown, with suppression offered.
template <class Operation>
Outcome<Operation> ProtectedAndShown(Operation&& operation)
{
    return Protected(operation, [](const Error& error) { ShowError(error); });
}

/// The last recover point, around every event handler and entry point: no exception leaves it, and the
/// error is always shown.
template <class Operation>
Outcome<Operation> Contained(Operation&& operation)
{
    return Protected(operation, [](const Error& error) { ShowError(error, Suppression::NotOffered); });
}

} // namespace tessaly
