#pragma once

#include "engine/support/text_id.h"
#include "platform/runtime/value.h"

#include <QString>

namespace tessaly {

/// Tells the user that an expression cannot be used: `complaint`, followed by its text.
void ShowExpressionError(TextId complaint, const QString& expression);

/// Whether there is a block, and it gives a logical for the current row.
bool IsCondition(const Block& block);

/// Stands in for a condition or a key that is missing.
Block AlwaysTrue();

} // namespace tessaly
