#include "engine/drawobjects/print_context.h"

#include "engine/expressions/evaluation.h"
#include "engine/support/errors.h"

namespace tessaly {

std::optional<Value> PrintContext::Evaluate(const Block& block, const QString& expression) const
{
    if (evaluate)
        return evaluate(block, expression);
    return block ? Protected([&] { return TsEval::Eval(block); }) : Value{};
}

} // namespace tessaly
