/*
 * Builds the closures that make up a compiled expression. Each factory moves its operand blocks
 * into a new block, so running the outermost block runs the whole tree beneath it, and operands
 * are converted only at that time. Calls hold the shared Function and not a copy of its body,
 * which is how a withdrawal reaches blocks compiled earlier.
 */
#include "platform/runtime/nodes.h"

#include "platform/runtime/error.h"
#include "platform/runtime/operators.h"

#include <QVarLengthArray>

#include <utility>

namespace tessaly::nodes {

namespace {

Value Invoke(const Function& function, std::span<const Value> arguments)
{
    // Tested on every call, because the function may be withdrawn between compiling and running.
    if (!function.body) [[unlikely]]
        throw Error(QStringLiteral("The function %1 is no longer available.").arg(function.name));
    return function.body(Arguments(arguments));
}

} // namespace

Block Constant(Value value)
{
    return [value = std::move(value)] { return value; };
}

Block Negation(Block operand)
{
    return [operand = std::move(operand)] { return Negate(operand()); };
}

Block UnaryPlus(Block operand)
{
    // Goes through AsNumber as Negate does, so that both signs accept the same operands.
    return [operand = std::move(operand)] { return Value(operand().AsNumber()); };
}

Block Not(Block operand)
{
    return [operand = std::move(operand)] { return !operand().AsLogical(); };
}

Block And(Block left, Block right)
{
    return [left = std::move(left), right = std::move(right)] {
        return left().AsLogical() && right().AsLogical();
    };
}

Block Or(Block left, Block right)
{
    return [left = std::move(left), right = std::move(right)] {
        return left().AsLogical() || right().AsLogical();
    };
}

Block Choice(Block condition, Block whenTrue, Block whenFalse)
{
    return [condition = std::move(condition), whenTrue = std::move(whenTrue),
            whenFalse = std::move(whenFalse)] { return condition().AsLogical() ? whenTrue() : whenFalse(); };
}

Block Call(std::shared_ptr<const Function> function, std::vector<Block> arguments)
{
    return [function = std::move(function), arguments = std::move(arguments)] {
        constexpr int mostUsualArguments = 6;
        // Up to six values need no heap allocation. They must live until Invoke returns, since
        // Arguments is only a view of them.
        QVarLengthArray<Value, mostUsualArguments> values;
        for (const Block& argument : arguments)
            values.append(argument());
        return Invoke(*function, {values.cbegin(), values.cend()});
    };
}

Block CallWithConstants(std::shared_ptr<const Function> function, std::vector<Value> arguments)
{
    // The binder sees a view of a local vector, so a block it answers must hold its own copies of
    // what it needs. The moves below have to wait until it has declined.
    if (function->binder) {
        if (Block bound = function->binder(Arguments(arguments)))
            return bound;
    }
    return [function = std::move(function), arguments = std::move(arguments)] {
        return Invoke(*function, arguments);
    };
}

} // namespace tessaly::nodes
