#pragma once

#include "platform/runtime/functions.h"
#include "platform/runtime/value.h"

#include <memory>
#include <vector>

/// The blocks that a compiled expression is a tree of. Operands are evaluated from the left.
namespace tessaly::nodes {

Block Constant(Value value);
Block Negation(Block operand);
Block UnaryPlus(Block operand);
Block Not(Block operand);

/// These three evaluate only the operands that they need.
Block And(Block left, Block right);
Block Or(Block left, Block right);
Block Choice(Block condition, Block whenTrue, Block whenFalse);

Block Call(std::shared_ptr<const Function> function, std::vector<Block> arguments);
Block CallWithConstants(std::shared_ptr<const Function> function, std::vector<Value> arguments);

template <auto Operation>
Block Binary(Block left, Block right)
{
    return [left = std::move(left), right = std::move(right)] {
        const Value first = left();
        return Operation(first, right());
    };
}

} // namespace tessaly::nodes
