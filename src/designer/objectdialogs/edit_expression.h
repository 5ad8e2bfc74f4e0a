#pragma once

#include "engine/drawobjects/object_settings.h"
#include "engine/support/text_id.h"

#include <QString>

#include <optional>

class QWidget;

namespace tessaly {

class tsField;
class tsSection;

/// Lets the user edit an expression of any type, which may not be left empty. Nothing after a cancel.
std::optional<SourceText> EditExpression(QWidget* owner, tsSection& section, TextId caption,
                                         const QString& expression);

/// Lets the user edit a field's expression. True when they confirmed, even one that does not compile.
bool GetExpression(QWidget* owner, tsSection& section, tsField& field);

/// Lets the user edit a logical condition, which may be left empty. Nothing after a cancel.
std::optional<SourceText> EditCondition(QWidget* owner, tsSection& section, TextId caption,
                                        const QString& condition);

} // namespace tessaly
