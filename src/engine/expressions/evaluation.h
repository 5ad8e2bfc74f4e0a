#pragma once

#include "platform/runtime/value.h"

#include <QString>

#include <optional>

namespace tessaly {

class Error;

/// Evaluates blocks without protection: their errors reach the caller.
class TsEval {
public:
    /// The block's value; NIL for an empty block.
    static Value Eval(const Block& block);

    /// The block's value formatted with `picture`, or in its plain text form when that is empty.
    /// The empty text for an empty block.
    static QString EvalTransform(const Block& block, const QString& picture);
};

/// The block's value, or NIL when there is no block or it fails. Nothing is shown to the user.
Value ExecuteCodeBlock(const Block& block);
/// The same, but nothing when it fails.
std::optional<Value> TryCodeBlock(const Block& block);

/// The block's value as formatted text, or nothing when there is no block or it fails.
std::optional<QString> ExecuteTransformCodeBlock(const Block& block, const QString& picture);

/// Hands the error to the innermost protected operation.
[[noreturn]] void TrapError(const Error& error);

} // namespace tessaly
