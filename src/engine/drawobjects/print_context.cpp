/*
 * Evaluates a block through the context's `evaluate` when that is set, and otherwise through
 * TryCodeBlock, which gets no expression text.
 */
#include "engine/drawobjects/print_context.h"

#include "engine/expressions/evaluation.h"

namespace tessaly {

std::optional<Value> PrintContext::Evaluate(const Block& block, const QString& expression) const
{
    if (evaluate)
        return evaluate(block, expression);
    return TryCodeBlock(block);
}

} // namespace tessaly
