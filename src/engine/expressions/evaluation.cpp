/*
 * Runs compiled blocks, either bare through `TsEval` or inside `Protected`, which turns an error
 * into an empty result.
 */
#include "engine/expressions/evaluation.h"

#include "engine/support/errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/picture.h"

namespace tessaly {

Value TsEval::Eval(const Block& block)
{
    return block ? block() : Value();
}

QString TsEval::EvalTransform(const Block& block, const QString& picture)
{
    return block ? Transform(block(), picture) : QString();
}

Value ExecuteCodeBlock(const Block& block)
{
    return TryCodeBlock(block).value_or(Value());
}

std::optional<Value> TryCodeBlock(const Block& block)
{
    // A missing block gives NIL and a failed one gives nothing, so a caller can tell them apart;
    // `ExecuteCodeBlock` turns both into NIL.
    return block ? Protected([&] { return TsEval::Eval(block); }) : Value();
}

std::optional<QString> ExecuteTransformCodeBlock(const Block& block, const QString& picture)
{
    return block ? Protected([&] { return TsEval::EvalTransform(block, picture); }) : std::nullopt;
}

void TrapError(const Error& error)
{
    throw error;
}

} // namespace tessaly
