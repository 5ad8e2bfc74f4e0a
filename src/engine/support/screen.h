#pragma once

#include <QFont>
#include <QString>

namespace tessaly {

/// The screen's logical, device-independent pixels per inch; 96 when there is no screen.
/// These pixels are the unit of all report coordinates.
int CalcHPixelsPerInch();
int CalcVPixelsPerInch();

/// The small font of the designer's own controls: Verdana, 9 point.
QFont GetTSFont(bool bold = false);

/// The text's width in pixels in the normal `GetTSFont`.
int CalcTextWidth(const QString& text);

} // namespace tessaly
