/*
 * Joins a Qt dialog to a form built from a table, and routes every way of closing it through
 * overridable handlers that end in EndDialog. The same object can run modally through Show or
 * become a page through Embed; isWindow tells the two apart when a key is pressed or a result is
 * set. OwnerWindow chooses the parent before the form is built.
 */
#include "ui/forms/dialog_window.h"

#include "engine/support/errors.h"
#include "ui/forms/help_request.h"
#include "ui/forms/nested_loop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tessaly {
namespace {

constexpr char okButton[] = "OkBtn";
constexpr char cancelButton[] = "CancelBtn";

/// Leaves this share of the spare height above the window, on the screen of its owner.
void PlaceOnScreen(QWidget& window, double shareAbove)
{
    const QWidget& neighbour = window.parentWidget() ? *window.parentWidget() : window;
    const QRect screen = neighbour.screen()->availableGeometry();
    const QSize spare = screen.size() - window.frameSize();
    // With 300 pixels to spare, a share of one half leaves 150 above. A window taller than the
    // screen starts at its top, so the title bar stays within reach.
    window.move(screen.topLeft() +
                QPoint(spare.width() / 2, std::max(0, qRound(spare.height() * shareAbove))));
}

} // namespace

DialogWindow::DialogWindow(const FormTable& table, QWidget* owner)
    : QDialog(OwnerWindow(owner)), Form(table, *this)
{
    // The Form base has already resized the window to its table, so the present size is the
    // smallest allowed, or the only one.
    if (IsResizable())
        setMinimumSize(size());
    else
        setFixedSize(size());

    ChooseDefaultButton();
    if (HasControl(okButton))
        WhenClicked(okButton, [this] { OnOkBtn(); });
    if (HasControl(cancelButton))
        WhenClicked(cancelButton, [this] { OnCancelBtn(); });
}

int DialogWindow::Show()
{
    // Moving a window sets WA_Moved, and Center does so too. A dialog shown again therefore stays
    // where the user left it.
    if (!testAttribute(Qt::WA_Moved))
        Center();
    return InNestedLoop([this] { return exec(); });
}

void DialogWindow::EndDialog(int result)
{
    // For a page, done would hide it inside its wizard.
    if (isWindow())
        done(result);
    else
        setResult(result);
}

void DialogWindow::Embed(QWidget& parent)
{
    // Giving a widget a new parent hides it, hence the show at the end. The Widget flag makes
    // isWindow false from here on.
    setParent(&parent, Qt::Widget);
    for (const char* name : {okButton, cancelButton}) {
        if (HasControl(name))
            ShowControl(name, false);
    }
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setDefault(false);

    // The wizard may offer less room than the table has, since that included the buttons.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    move(0, 0);
    show();
}

void DialogWindow::Center()
{
    PlaceOnScreen(*this, 1.0 / 2);
}

void DialogWindow::OnOkBtn()
{
    EndDialog(Accepted);
}

void DialogWindow::OnCancelBtn()
{
    EndDialog(Rejected);
}

void DialogWindow::OnEscape()
{
    OnCancelBtn();
}

bool DialogWindow::event(QEvent* event)
{
    // If an error was caught there is no answer to pass on, and the event counts as handled.
    return Contained([&] { return QDialog::event(event); }).value_or(true);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // A page ignores its other keys so that they travel up to the window around it; QDialog would
    // act on Enter and Escape here.
    if (event->key() == Qt::Key_F1 && Table().helpContext)
        HelpRequest(this, Table().helpContext);
    else if (isWindow())
        QDialog::keyPressEvent(event);
    else
        event->ignore();
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Arrange();
}

void DialogWindow::reject()
{
    // Qt calls reject for Escape and for the close box. An OnEscape that does not end the dialog
    // keeps it open.
    OnEscape();
}

void DialogWindow::DeleteWhenClosed()
{
    deletesWhenClosed_ = true;
    connect(this, &QDialog::finished, this, [this] { DeleteWhenUnwound(*this); });
}

void DialogWindow::ChooseDefaultButton()
{
    const auto controls = Table().controls;
    const auto marked = std::ranges::find_if(
        controls, [](const forms::Control& row) { return row.options.Has(forms::Default); });
    const char* name = marked == controls.end() ? okButton : marked->name;
    if (HasControl(name))
        Get<QPushButton>(name).setDefault(true);
    for (const forms::Control& row : controls) {
        if (row.options.Has(forms::OpensDialog) && HasControl(row.name))
            Get<QPushButton>(row.name).setAutoDefault(false);
    }
}

QWidget* OwnerWindow(QWidget* owner)
{
    if (owner)
        return owner->window();
    // A modal window comes before the active one, and is taken even if it deletes itself.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A window that deletes itself once closed, such as the help viewer, would take along a dialog that
    // still runs, and that its caller is still to destroy.
    QWidget* active = QApplication::activeWindow();
    const auto* dialog = dynamic_cast<const DialogWindow*>(active);
    const bool deletesItself =
        active && (active->testAttribute(Qt::WA_DeleteOnClose) || (dialog && dialog->DeletesWhenClosed()));
    return deletesItself ? nullptr : active;
}

void CenterWindow(QWidget& window)
{
    PlaceOnScreen(window, 1.0 / 3);
}

} // namespace tessaly
