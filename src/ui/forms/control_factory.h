#pragma once

#include "ui/forms/form_table.h"

#include <QString>

class QWidget;

namespace tessaly {

QString CaptionText(const forms::Caption& caption);

/// Makes the widget for one row of a table, named and in its place but without a caption. The parent owns it.
QWidget* MakeControl(const forms::Control& control, QWidget& parent);

} // namespace tessaly
