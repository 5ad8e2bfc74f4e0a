#pragma once

#include "api/tessaly.h"
#include "command_line.h"

#include <memory>

namespace tessaly::host {

/// Runs reports unattended for as long as it lives. Messages go to standard error, questions are declined,
/// progress shows only on a terminal, and Ctrl-C cancels the run.
class Console : public Prompts {
public:
    Console();

    /// Says how the device's run ended, unless that has been said, and answers the program's exit code.
    ExitCode Conclude(const PtrDevice& device) const;

    bool ShowError(const QString& message, bool offerSuppress) override;
    Answer ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                       const QString& message) override;
    std::unique_ptr<ProgressBox> OpenProgressBox(QWidget* owner, const QString& caption,
                                                 const QString& message) override;
    void WaitForStatement(const std::function<bool()>& poll, const std::function<void()>& cancel) override;

private:
    ScopedPrompts inForce_{*this};
    bool errorReported_ = false;
};

/// Warns when the extension of the file's name is not that of the type written into it, "PDF" or "HTML".
void WarnOfAnotherType(const QString& file, const QString& type);

} // namespace tessaly::host
