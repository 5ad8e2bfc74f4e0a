#pragma once

#include "harness/scratch.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace tessaly::test {

/// A program that runs beside a test and does not outlive it, even if the test crashes.
class SideProcess : public QProcess {
public:
    /// Raises an error when it cannot be started.
    SideProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
    ~SideProcess() override;

    /// The next line of its output, trimmed. Raises an error when it ends, or stays silent for minutes.
    QByteArray NextLine();
};

/// A screen of its own, with a window manager, a mouse and a keyboard: Xvfb, openbox and xdotool.
class Desktop {
public:
    Desktop();

    /// That of a program on this desktop, which gets none of the user's configuration.
    QProcessEnvironment Environment() const;

    /// Runs xdotool, and returns when the X server has taken the input. The program that it is meant for
    /// may not have seen it yet.
    void Send(const QStringList& command) const { Run("xdotool", command); }
    /// Runs a tool of the desktop's, such as xdotool or wmctrl, and returns once it has ended.
    void Run(const QString& tool, const QStringList& arguments) const;

    /// The home folder of its programs, where they keep their settings.
    QString Home() const { return home_.Path(); }

private:
    ScratchDirectory home_;
    SideProcess server_;
    QString display_;
    SideProcess windowManager_;
};

} // namespace tessaly::test
