#pragma once

#include "engine/support/texts/report_window.h"
#include "ui/forms/dialog_window.h"

#include <QByteArray>
#include <QString>

namespace tessaly {

extern const FormTable tsReportLogDialog;

/// A password in the form in which a report holds it. Characters that a report file lacks all become the
/// same one, so whatever was accepted as a password can be typed again.
QByteArray ScrambledPassword(const QString& typed);

/// Asks for a report's password, once.
class tsReportLogDlg : public DialogWindow {
public:
    static constexpr int Matched = 7; ///< The result for the right password; any other end gives 0.

    tsReportLogDlg(QWidget* owner, QByteArray scrambledPassword,
                   TextId caption = Text::ReportPasswordCaption);

    /// Whether the dialog ended on OK with another password, rather than on Cancel.
    bool WrongEntry() const { return wrongEntry_; }

private:
    void OnOkBtn() override;

    QByteArray expected_;
    bool wrongEntry_ = false;
};

} // namespace tessaly
