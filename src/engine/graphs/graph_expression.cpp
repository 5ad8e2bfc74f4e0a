/*
 * Compiles an expression's text to a block and shows a failure instead of throwing it, so that the
 * caller carries on with an empty block.
 */
#include "engine/graphs/graph_expression.h"

#include "engine/expressions/expression_scope.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "platform/runtime/text_rules.h"

namespace tessaly {

Block CompileGraphExpression(ExpressionScope& section, const QString& text, TextId complaint)
{
    if (IsBlankText(text))
        return {};
    Block block = section.ExpBlk(text);
    if (!block)
        ShowError(Error(tsLangString(complaint) + text));
    return block;
}

} // namespace tessaly
