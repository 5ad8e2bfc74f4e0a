#pragma once

#include "harness/dialogs.h"
#include "harness/recording_prompts.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

// What the designer walk needs beyond the harness: a user for dialogs that no script expects, and for help.

namespace tessaly {
class HelpWindow;
}

namespace tessaly::test {

/// The help viewer, if one is open.
HelpWindow* ShownHelp();

/// As the window manager does it, by way of the window.
void CloseFromOutside(QWidget& window);

/// Answers whatever modal dialog no driver has taken, so that the walk never waits. A dialog is answered
/// by its Cancel button, or as Escape would.
class Sweeper : public QObject {
public:
    /// Before some answers, the user closes an open help viewer from outside.
    Sweeper(QStringList& trace, std::function<bool()> closesHelpFirst);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QDialog& dialog);

    QStringList& trace_;
    std::function<bool()> closesHelpFirst_;
};

/// Notes errors and answers questions as in every test, and shows the errors too, for the walk to answer.
class ShowingErrors : public RecordingPrompts {
public:
    bool ShowError(const QString& message, bool offerSuppress) override;
    /// Answers as scripted, but only after what comes due while a real box would wait for the user.
    Answer ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                       const QString& text) override;
};

/// Picks the entry of that caption in the next table chooser, if one comes, for a command that runs later.
std::unique_ptr<DialogDriver> PickingLater(const QString& caption);

} // namespace tessaly::test
