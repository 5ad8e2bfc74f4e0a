/*
 * Cascades 1, 3 and 30 subwindows in a shown area and checks their size, their steps and which one
 * stays active and on top.
 */
#include "ui/mdi/cascade.h"

#include "harness/dialogs.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tessaly::test {
namespace {

/// A report window asks for little room of its own.
QMdiSubWindow& AddWindow(QMdiArea& area)
{
    QMdiSubWindow* window = area.addSubWindow(new QWidget);
    window->widget()->setMinimumSize(40, 30);
    window->show();
    return *window;
}

TEST(Cascade, GivesEachWindowMostOfTheAreaAndShowsEveryTitle)
{
    for (const int count : {1, 3, 30}) {
        QMdiArea area;
        area.resize(900, 700);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        std::vector<QMdiSubWindow*> windows;
        for (int at = 0; at < count; ++at)
            windows.push_back(&AddWindow(area));
        // A maximized window must be restored to take its place in the cascade. The active one is
        // the second, or with a single window the same one, as 1 % 1 is 0.
        windows.front()->showMaximized();
        area.setActiveSubWindow(windows[1 % count]);

        CascadeSubWindows(area);
        SaveImage(area, QString("cascade-%1").arg(count));
        const QRect room(QPoint(0, 0), area.maximumViewportSize());
        std::set<int> tops;
        for (QMdiSubWindow* window : windows) {
            EXPECT_FALSE(window->isMaximized());
            EXPECT_TRUE(room.contains(window->geometry())) << count;
            EXPECT_GE(window->width(), room.width() * 3 / 4) << count;
            EXPECT_GE(window->height(), room.height() * 3 / 4) << count;
            tops.insert(window->y());
        }
        // Three different heights are enough even for 30 windows: each keeps three quarters of the
        // area's height, so the steps have little room and may start over.
        EXPECT_GE(tops.size(), std::min(count, 3)) << "the titles are stepped";
        EXPECT_EQ(area.activeSubWindow(), windows[1 % count]);
        EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).back(), windows[1 % count]) << "on top";
    }
}

} // namespace
} // namespace tessaly::test
