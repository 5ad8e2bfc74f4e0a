#pragma once

#include "harness/desktop.h"
#include "harness/scratch.h"
#include "harness/screen_state.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessaly::test {

/// The sample host on a real desktop, worked with the real mouse and keyboard.
///
/// Nothing here waits for a time, only for a state of the host. Whatever waits in vain raises an error that
/// says what it was waiting for and what could have been clicked instead.
class LiveHost {
public:
    /// Runs a copy of the program in a folder of its own, with these lines added to its settings. Given a
    /// current directory, it starts there, and takes the escapes of printf's %b, such as \0351, in the
    /// arguments for bytes that are not UTF-8. The program is the sample host unless another of the build's
    /// is named.
    explicit LiveHost(const QStringList& arguments, const QByteArray& settings = {},
                      const QString& currentDirectory = {}, const QString& program = "tessaly");

    ScreenState State();
    /// Answers the first state in which the condition holds.
    ScreenState Await(const QString& what, const std::function<bool(const ScreenState&)>& condition);
    /// Until a window whose title starts so has the keyboard.
    ScreenState AwaitWindow(const QString& title);
    /// Until the frame has the keyboard, and the title of its active child contains this.
    ScreenState AwaitChild(const QString& title);
    /// The exit code; -1 when a signal ended the program.
    int AwaitExit();
    /// Sends SIGTERM.
    void Terminate() { host_->terminate(); }

    // The mouse. Each returns when the host has seen it.

    void MoveTo(QPoint place);
    void PressButton();
    void ReleaseButton();
    /// Lets go of the button without asking the host whether it saw it, as it may be gone.
    void ReleaseToExit() { desktop_.Send({"mouseup", "1"}); }
    void Click(QPoint place);
    /// Two clicks as one double click, sent together so that a host slow to answer does not part them.
    void DoubleClick(QPoint place);
    /// With the right button, which opens a context menu, to be awaited.
    void RightClick(QPoint place);
    /// A click after which the host may be gone, so that it cannot be asked whether it saw it.
    void ClickToExit(QPoint place);
    void Drag(QPoint from, QPoint to);
    /// Clicks these targets one after the other, each once it is there: `Choose({"File", "Save"})`.
    void Choose(const QStringList& targets);

    // The keyboard. Follow these with `Await`.

    /// Gives the keyboard to the window of this title, as a click on its title bar would.
    void Activate(const QString& title)
    {
        desktop_.Send({"search", "--name", title, "windowactivate", "--sync"});
    }
    /// Asks the window manager to close the window whose title contains this, as a logout, a taskbar's Close
    /// or an automation tool does. Returns once the window manager has been asked.
    void CloseByWindowManager(const QString& title) { desktop_.Run("wmctrl", {"-c", title}); }
    /// Destroys the window of this title, as some window managers and tools do to close it.
    void DestroyWindow(const QString& title) { desktop_.Send({"search", "--name", title, "windowclose"}); }
    /// Takes xdotool's names, such as "ctrl+z" or "Return".
    void Press(const QString& key) { desktop_.Send({"key", key}); }
    void Type(const QString& text) { desktop_.Send({"type", "--", text}); }
    /// Waits for a file dialog, types the name and presses Enter.
    void EnterFileName(const QString& file);

    /// Saves the screen as NAME.png in the directory that TESSALY_IMAGES names, if it names one.
    void Screenshot(const QString& name);

    /// "bin/DADOV.INI" are the host's settings, and its temporary files go to "tmp".
    const ScratchDirectory& Files() const { return files_; }
    /// Its home folder, with the settings that it keeps for the user.
    QString Home() const { return desktop_.Home(); }

private:
    ScreenState Ask(const QString& screenshot);
    /// Tells on standard error what the host said, and where its threads stand.
    void TellWhyItStaysOn();

    ScratchDirectory files_;
    Desktop desktop_;
    std::optional<SideProcess> host_;
};

} // namespace tessaly::test
