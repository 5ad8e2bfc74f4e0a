/*
 * Finds rows, menu entries and the file name box in live widgets and acts on them with mouse and
 * key events. MenuDriver has to exist before the menu opens: it watches the whole application for
 * the first menu shown, then plays its script once from a timer.
 */
#include "harness/controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <utility>

namespace tessaly::test {
namespace {

// Scrolling comes first because the row's rectangle is relative to the viewport and moves with it.
// Cutting the rectangle to the viewport keeps the point visible: a row 500 wide in a viewport of
// 200, both from 0, gives x = 99, not 249.
QPoint PointInRow(QListWidget& list, int row)
{
    list.scrollToItem(list.item(row));
    return (list.visualItemRect(list.item(row)) & list.viewport()->rect()).center();
}

} // namespace

void DragRow(QListWidget& list, int from, int to)
{
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, PointInRow(list, from));
    // Worked out only after the press, since bringing this row into view may scroll the list.
    const QPoint target = PointInRow(list, to);
    // A move has no button of its own, but the left one must be reported as held for it to count
    // as a drag.
    QMouseEvent move(QEvent::MouseMove, target, list.viewport()->mapToGlobal(target), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &move);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, target);
}

void RightClickRow(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, PointInRow(list, row));
}

MenuDriver::MenuDriver(std::function<void(QMenu&)> script) : script_(std::move(script))
{
    qApp->installEventFilter(this);
}

MenuDriver::~MenuDriver()
{
    EXPECT_TRUE(ran_ || mayNotCome_) << "a menu that was expected did not open";
}

bool MenuDriver::eventFilter(QObject* watched, QEvent* event)
{
    const QPointer menu = event->type() == QEvent::Show ? qobject_cast<QMenu*>(watched) : nullptr;
    if (!menu)
        return false;
    // Only the first menu is served; submenus or later menus open without the script.
    qApp->removeEventFilter(this);
    // The menu is not yet on screen while its show event is being filtered, so the script waits
    // for the next turn of the event loop. The guarded pointer becomes null if the menu is deleted
    // meanwhile, and ran_ then stays false.
    QTimer::singleShot(0, this, [this, menu] {
        if (!menu)
            return;
        ran_ = true;
        SaveImage(*menu, QString("menu-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        EXPECT_NO_THROW(script_(*menu));
        // The script may have led to the menu's deletion, hence the second test.
        if (menu)
            menu->close();
    });
    return false;
}

QStringList ItemsOf(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions << (action->isSeparator() ? "-" : action->text().remove(u'&'));
    return captions;
}

void ChooseItem(QMenu& menu, const QString& caption)
{
    // Separators have captions too, so positions in both lists agree. An unknown caption gives
    // index -1, for which value() returns null and the assertion fails.
    QAction* action = menu.actions().value(ItemsOf(menu).indexOf(caption));
    ASSERT_TRUE(action && action->isEnabled()) << qPrintable(caption) << " is missing or disabled";
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

void ChooseFile(QFileDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    Open(dialog); // Qt drops the file selected before only if the edit really has the focus
    edit->setFocus();
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace tessaly::test
