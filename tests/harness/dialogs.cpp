/*
 * Plays the user in forms and dialogs with Qt input events, so that a script can answer a dialog
 * while the code that opened it is still waiting. Each driver joins a shared list and filters the
 * application's events. When a dialog shows, the oldest driver that matches leaves the list and
 * runs its script from the event loop. Named controls are reached through one check, which fails
 * the test and gives null if a user could not use them.
 */
#include "harness/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tessaly::test {
namespace {

// Oldest first and not owned: a driver leaves when it takes its dialog, or at the latest when it
// is destroyed.
std::vector<DialogDriver*> waitingDrivers;

/// The control with the focus on it, or null when a user could not reach it.
QWidget* Reach(Form& form, const char* name)
{
    QWidget& widget = form.Get(name);
    if (!widget.isEnabled() || !widget.isVisibleTo(widget.window())) {
        ADD_FAILURE() << name << " is disabled or hidden";
        return nullptr;
    }
    widget.setFocus(Qt::MouseFocusReason);
    return &widget;
}

QPoint ClickRow(QAbstractItemView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    const QPoint point = (view.visualRect(index) & view.viewport()->rect()).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    return point;
}

} // namespace

DialogDriver::DialogDriver(std::function<bool(QDialog&)> matches, std::function<void(QDialog&)> script)
    : matches_(std::move(matches)), script_(std::move(script))
{
    waitingDrivers.push_back(this);
    qApp->installEventFilter(this);
}

DialogDriver::~DialogDriver()
{
    std::erase(waitingDrivers, this);
    EXPECT_TRUE(ran_ || mayNotCome_) << "a dialog that was expected did not open";
}

// Qt asks the newest filter first, but the dialog is for the oldest driver that wants it.
bool DialogDriver::eventFilter(QObject* watched, QEvent* event)
{
    // A spontaneous show comes from the window system, as when a window is restored, and is no new
    // dialog.
    auto* dialog =
        event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(watched) : nullptr;
    if (!dialog || !dialog->isWindow() || dialog->property("driven").toBool())
        return false;
    const auto first =
        std::ranges::find_if(waitingDrivers, [&](auto* driver) { return driver->matches_(*dialog); });
    if (first == waitingDrivers.end() || *first != this)
        return false;

    waitingDrivers.erase(first);
    dialog->setProperty("driven", true);
    // The filter runs inside the call that shows the dialog, so the script waits for the event
    // loop, which for a modal dialog is its own. The timer is dropped if the driver dies first,
    // and the pointer turns null if the dialog does.
    QTimer::singleShot(0, this, [this, alive = QPointer(dialog)] {
        if (alive)
            Run(*alive);
    });
    return false;
}

void DialogDriver::Run(QDialog& dialog)
{
    ran_ = true;
    // The script may cause the dialog to be deleted, so it is not touched afterwards without
    // asking this pointer.
    const QPointer alive(&dialog);
    Open(dialog);
    SaveImage(dialog,
              dialog.objectName() + u'-' + testing::UnitTest::GetInstance()->current_test_info()->name());
    EXPECT_NO_THROW(script_(dialog));
    if (!alive)
        return;
    // The same object may be shown again, and then another driver can take it.
    dialog.setProperty("driven", false);
    if (dialog.isVisible())
        dialog.close();
    // A dialog can refuse to close; `done` hides it regardless, so that the code waiting for it
    // goes on.
    if (dialog.isVisible())
        dialog.done(QDialog::Rejected);
}

void Open(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Click(Form& form, const char* name)
{
    if (QWidget* widget = Reach(form, name)) {
        // Only the box and caption of a check box take clicks, and they are at its leading edge.
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const int edge = widget->isRightToLeft() ? widget->width() - 6 : 6;
        // A checkable button 100 pixels wide is clicked at x = 6, or at 94 when it runs from right
        // to left; other controls are clicked in the middle.
        const int x = button && button->isCheckable() ? edge : widget->width() / 2;
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(x, widget->height() / 2));
    }
}

void Type(Form& form, const char* name, const QString& text)
{
    QWidget* widget = Reach(form, name);
    if (!widget)
        return;
    // Selecting everything makes the first character replace the old content; with no text to
    // type, Delete has to remove it.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void Choose(Form& form, const char* name, int row)
{
    // Also catches the -1 that the overload for texts passes when no entry has that text.
    ASSERT_TRUE(row >= 0 && row < form.List(name).Count()) << name << " has no such entry";
    QWidget* widget = Reach(form, name);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        ClickRow(*list, row);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(row, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }
}

void Choose(Form& form, const char* name, const QString& text)
{
    Choose(form, name, static_cast<int>(form.List(name).Texts().indexOf(text)));
}

void DoubleClick(Form& form, const char* name, int row)
{
    // `ClickRow` is evaluated first, so the view gets a single click, then the double click at the
    // same point.
    if (auto* view = qobject_cast<QAbstractItemView*>(Reach(form, name)))
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, ClickRow(*view, row));
}

void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
}

void SaveImage(QWidget& window, const QString& name)
{
    if (qEnvironmentVariableIsSet("TESSALY_IMAGES"))
        SaveImage(window.grab().toImage(), name);
}

void SaveImage(const QImage& image, const QString& name)
{
    const QString directory = qEnvironmentVariable("TESSALY_IMAGES");
    if (!directory.isEmpty() && QDir().mkpath(directory)) {
        // A parameterized test has a slash in its name, which would otherwise be read as a folder:
        // "Prints/0" becomes "Prints-0".
        EXPECT_TRUE(image.save(directory + u'/' + QString(name).replace(u'/', u'-') + ".png"));
    }
}

} // namespace tessaly::test
