#include "tiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace tessaly::host {

void Tile(QMdiArea& area, Qt::Orientation direction)
{
    QList<QMdiSubWindow*> windows = area.subWindowList();
    windows.removeIf([](const QMdiSubWindow* window) { return window->isHidden() || window->isMinimized(); });

    // Qt tiles only into a grid, but that restores maximised windows and takes the scroll bars away.
    area.tileSubWindows();

    const QSize room = area.maximumViewportSize();
    const int count = static_cast<int>(windows.size());
    const int length = direction == Qt::Horizontal ? room.width() : room.height();
    for (int at = 0; at < count; ++at) {
        const int start = length * at / count;
        const int share = length * (at + 1) / count - start;
        windows[at]->setGeometry(direction == Qt::Horizontal ? QRect(start, 0, share, room.height())
                                                             : QRect(0, start, room.width(), share));
    }
}

} // namespace tessaly::host
