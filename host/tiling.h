#pragma once

#include <Qt>

class QMdiArea;

namespace tessaly::host {

/// Shares the area among its open windows: `Qt::Horizontal` puts them side by side.
void Tile(QMdiArea& area, Qt::Orientation direction);

} // namespace tessaly::host
