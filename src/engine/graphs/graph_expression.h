#pragma once

#include "engine/support/text_id.h"
#include "platform/runtime/value.h"

#include <QString>

namespace tessaly {

class ExpressionScope;

/// A text and what it has been compiled to; the block is empty when it has not, or does not compile.
struct GraphExpression {
    QString text;
    Block block = {};
};

/// No block for a blank text, nor for one that does not compile, which is shown after `complaint`.
Block CompileGraphExpression(ExpressionScope& section, const QString& text, TextId complaint);

} // namespace tessaly
