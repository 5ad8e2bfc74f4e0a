#pragma once

#include "ui/forms/form_table.h"

#include <QFont>
#include <QRect>

namespace tessaly {

/// The font for which the tables are laid out. It grows, and the forms with it, when the desktop's is large.
QFont DialogFont();

/// A dialog unit is 1.5 pixels across and 1.625 down, times the growth of the dialog font.
QSize DialogPixels(int width, int height);
QRect DialogPixels(const forms::Place& place);

} // namespace tessaly
