/*
 * Tells the user of unusable expressions, tests a block by running it for a logical result, and
 * supplies a condition that always holds.
 */
#include "engine/model/conditions.h"

#include "engine/expressions/evaluation.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"

namespace tessaly {

void ShowExpressionError(TextId complaint, const QString& expression)
{
    ShowError(Error(tsLangString(complaint) + expression));
}

bool IsCondition(const Block& block)
{
    return ExecuteCodeBlock(block).IsLogical();
}

Block AlwaysTrue()
{
    return [] { return true; };
}

} // namespace tessaly
