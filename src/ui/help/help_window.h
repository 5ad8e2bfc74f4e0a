#pragma once

#include "ui/forms/dialog_window.h"

class QTextBrowser;

namespace tessaly {

extern const FormTable tsHelpDialog;

/// The help viewer. It belongs to no other window, and stays usable whatever modal dialogs come and go.
class HelpWindow : public DialogWindow {
public:
    HelpWindow();

    /// Comes to the front with the page of a help context, at the element whose id is `part` if there is one,
    /// or with a notice that the page is missing.
    void ShowTopic(const QString& context, const QString& part = {});
    /// Closed by the user, or from outside: hidden, or still shown as far as Qt knows although the system has
    /// taken it off the screen, as happens when something destroys its window.
    bool IsClosed() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextBrowser& Pages() const;
    void OnPageChanged();
    void FollowModalWindow();

    QMetaObject::Connection modalWindowCloses_;
    bool wasOnScreen_ = false; ///< since it was last shown
};

} // namespace tessaly
