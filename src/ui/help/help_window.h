#pragma once

#include "ui/forms/dialog_window.h"

class QTextBrowser;

namespace tessaly {

extern const FormTable tsHelpDialog;

/// The help viewer. It belongs to no other window, and stays usable whatever modal dialogs come and go.
class HelpWindow : public DialogWindow {
public:
    HelpWindow();

    /// Comes to the front with the page of a help context, or with a notice that the page is missing.
    void ShowTopic(const QString& context);

protected:
    bool event(QEvent* event) override;

private:
    QTextBrowser& Pages() const;
    void OnPageChanged();
    void FollowModalWindow();

    QMetaObject::Connection modalWindowCloses_;
};

} // namespace tessaly
