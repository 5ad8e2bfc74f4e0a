#pragma once

#include "harness/dialogs.h"
#include "harness/recording_prompts.h"

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// What the designer walk needs beyond the harness: a user for dialogs that no script expects, and for help.

class QFileDialog;
class QMessageBox;

namespace tessaly {
class HelpWindow;
}

namespace tessaly::test {

/// The help viewer, if one is open.
HelpWindow* ShownHelp();

/// As the window manager does it, by way of the window. As Qt does, a window that a modal one blocks is left
/// open.
void CloseFromOutside(QWidget& window);

// The user's keys and clicks as the window system hands them over: to the window, which passes them on to
// the widget with the focus, or under the pointer, or to the popup that is open, as it does for a person.

void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// At a point of the widget's own.
void ClickAt(QWidget& widget, QPoint point);
/// With the right button, which opens a context menu whose loop runs until the menu closes.
void RightClickAt(QWidget& widget, QPoint point);
// A drag with the left button, in its steps.
void PressAt(QWidget& widget, QPoint point);
void MoveTo(QWidget& widget, QPoint point);
void ReleaseAt(QWidget& widget, QPoint point);
/// The key that the caption's "&" marks, if it marks one.
std::optional<Qt::Key> MnemonicOf(const QString& caption);

/// While it is on, answers each message box, and each file dialog that asks for a report's name, with a key
/// or a click at random, once the box runs its own event loop, as a user does. The questions about changes
/// are answered Yes, No or Cancel alike; a name is given or refused with Escape.
class Answerer : public QObject {
public:
    /// `newFile` gives a file that does not exist yet.
    Answerer(std::function<void(const QString&)> note, std::function<int(int)> below,
             std::function<QString()> newFile);

    bool on = false;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QMessageBox& box);
    void Name(QFileDialog& dialog);

    std::function<void(const QString&)> note_;
    std::function<int(int)> below_;
    std::function<QString()> newFile_;
};

/// Works one of our dialogs as a curious user does: a few clicks, ticks, picks, keys and texts at random,
/// among them F1 for help. Nested dialogs that those open are worked in turn, to a small depth.
class Fiddler {
public:
    Fiddler(QStringList& trace, std::function<int(int)> below);

    /// Answers whether the user, having worked it, wants to confirm the dialog.
    bool Work(QDialog& dialog);
    /// Whether the user leaves a modeless dialog open while going on with other work.
    bool LeavesOpen() { return below_(2) == 0; }
    /// Whether a dialog is being worked; whatever menu then opens is closed again.
    bool Working() const { return depth_ > 0; }
    /// Whether a worked dialog has been confirmed since this was last asked.
    bool Confirmed() { return std::exchange(confirmed_, false); }

private:
    void Act(QWidget& control);

    QStringList& trace_;
    std::function<int(int)> below_;
    int depth_ = 0;
    bool confirmed_ = false;
};

/// Answers whatever modal dialog no driver has taken, so that the walk never waits. A dialog is answered
/// by its Cancel button, or as Escape would; one that the fiddler has worked may be confirmed with OK, and a
/// modeless one may be left open.
class Sweeper : public QObject {
public:
    /// Before some answers, the user closes an open help viewer from outside; `meanwhile` is what else the
    /// user may do while the dialog is open, before it is answered.
    Sweeper(QStringList& trace, std::function<bool()> closesHelpFirst, Fiddler* fiddler = nullptr,
            std::function<void()> meanwhile = {});

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QDialog& dialog);

    QStringList& trace_;
    std::function<bool()> closesHelpFirst_;
    Fiddler* fiddler_;
    std::function<void()> meanwhile_;
};

/// Notes errors and answers questions as in every test, and shows the errors too, for the walk to answer.
class ShowingErrors : public RecordingPrompts {
public:
    bool ShowError(const QString& message, bool offerSuppress) override;
    /// Answers as scripted, but only after what comes due while a real box would wait for the user.
    Answer ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                       const QString& text) override;
    /// With `realDialogs`, the real expression builder once the scripted expressions are used up, and the
    /// real printer setup, for the walk to work.
    std::optional<QString> BuildExpression(QWidget* owner, const ExpressionRequest& request) override;
    bool EditPrinterSetup(QWidget* owner, PrintDialogBlock& block) override;

    bool realDialogs = false;
    /// Questions come in real message boxes, for someone to answer.
    bool realQuestions = false;
    /// Questions come in real message boxes, answered as scripted with the keys there.
    bool keyedAnswers = false;
    /// What the user may do while such a box is open, before it is answered.
    std::function<void()> whileAsked;
};

/// Picks the entry of that caption in the next table chooser, if one comes, for a command that runs later.
std::unique_ptr<DialogDriver> PickingLater(const QString& caption);

} // namespace tessaly::test
