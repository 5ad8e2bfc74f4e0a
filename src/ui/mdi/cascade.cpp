#include "ui/mdi/cascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

namespace tessaly {

void CascadeSubWindows(QMdiArea& area)
{
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
    windows.removeIf([](const QMdiSubWindow* window) { return window->isHidden() || window->isMinimized(); });
    if (windows.isEmpty())
        return;

    // Qt's own cascade sizes each window to its size hint, which for a report is a sliver; it does restore
    // maximised windows and keep the area's scroll bars in order, so it goes first.
    area.cascadeSubWindows();

    const QSize room = area.maximumViewportSize();
    const int step = std::max(
        1, windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()));
    const auto count = static_cast<int>(windows.size());
    const auto extent = [&](int length) { return std::max(length - step * (count - 1), length * 3 / 4); };
    const QSize size(extent(room.width()), extent(room.height()));
    const int places = 1 + std::min(room.width() - size.width(), room.height() - size.height()) / step;
    for (int at = 0; at < count; ++at) {
        const int offset = step * (at % places);
        windows[at]->setGeometry(QRect(QPoint(offset, offset), size));
    }
    windows.back()->raise();
}

} // namespace tessaly
