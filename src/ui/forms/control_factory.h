#pragma once

#include "ui/forms/form_table.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace tessaly {

QString CaptionText(const forms::Caption& caption);

/// Gives an edit the `Digits` or the `Limit` of these options, in place of any that it had.
void RestrictTyping(QLineEdit& edit, const forms::Options& options);

/// Makes the widget for one row of a table, named and in its place but without a caption. The parent owns it.
QWidget* MakeControl(const forms::Control& control, QWidget& parent);

} // namespace tessaly
