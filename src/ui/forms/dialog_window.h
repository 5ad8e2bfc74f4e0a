#pragma once

#include "ui/forms/form.h"

#include <QDialog>

namespace tessaly {

/// The base of every dialog and wizard page. The constructor of a subclass fills the controls and sets the
/// handlers; the caller then runs `Show`, or `show` for a modeless window, or a wizard calls `Embed`.
///
/// Buttons named "OkBtn" and "CancelBtn" are connected already, and F1 opens the table's help context.
class DialogWindow : public QDialog, public Form {
public:
    /// A null owner means the active window.
    DialogWindow(const FormTable& table, QWidget* owner);

    /// Runs the dialog modally, in the centre of the screen unless it has been placed, and answers `Result`.
    int Show();

    /// 1 after OK, 0 after Cancel, or whatever else was given to `EndDialog`.
    int Result() const { return result(); }

    /// A page stays where it is and only notes the result.
    virtual void EndDialog(int result);

    /// Makes this a page within `parent`, without OK and Cancel. Enter and Escape go to the window it is in.
    void Embed(QWidget& parent);

    void Center();

    /// Destroys the window once it is closed, as `DeleteWhenUnwound` does: not at once, as Qt's
    /// `WA_DeleteOnClose` would even under a loop that one of its own handlers started.
    void DeleteWhenClosed();
    bool DeletesWhenClosed() const { return deletesWhenClosed_; }

protected:
    /// Ends the dialog with 1.
    virtual void OnOkBtn();

    /// Ends the dialog with 0.
    virtual void OnCancelBtn();

    /// Escape or the close box: does what Cancel does, also when there is no such button.
    virtual void OnEscape();

    /// Shows an error raised by any event handler that a subclass overrides.
    bool event(QEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void reject() final;
    void ChooseDefaultButton();

    bool deletesWhenClosed_ = false;
};

/// The window to own a dialog that was asked for with this owner: a null one means the modal or the active
/// window, unless that deletes itself once closed; then the dialog has no owner.
QWidget* OwnerWindow(QWidget* owner);

/// Moves a window to the middle of the screen across, and one third of the way down.
void CenterWindow(QWidget& window);

} // namespace tessaly
