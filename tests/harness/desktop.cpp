#include "harness/desktop.h"

#include "platform/runtime/error.h"

#include <QFileInfo>

#include <sys/prctl.h>

#include <csignal>

namespace tessaly::test {
namespace {

constexpr int patienceMs = 120'000;

} // namespace

SideProcess::SideProcess(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment)
{
    setProcessEnvironment(environment);
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    if (!waitForStarted(patienceMs))
        throw Error("Can't start " + program);
}

SideProcess::~SideProcess()
{
    terminate();
    waitForFinished();
}

QByteArray SideProcess::NextLine()
{
    while (!canReadLine()) {
        if (!waitForReadyRead(patienceMs))
            throw Error(program() + " does not answer: " + errorString() + u'\n' + readAllStandardError());
    }
    return readLine().trimmed();
}

// The server finds a free display and names it once it listens. The window manager runs its start-up
// command once it manages the screen.
Desktop::Desktop()
    : server_("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x900x24", "-dpi", "96", "-noreset"},
              QProcessEnvironment::systemEnvironment()),
      display_(u':' + QString(server_.NextLine())),
      windowManager_("openbox", {"--sm-disable", "--startup", "echo ready"}, Environment())
{
    while (windowManager_.NextLine() != "ready") {
    }
}

QProcessEnvironment Desktop::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith("QT_") || name.startsWith("XDG_") || name.startsWith("DBUS_"))
            environment.remove(name);
    }
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("HOME", home_.Path());
    environment.insert("XDG_RUNTIME_DIR", QFileInfo(home_.Path()).path());
    return environment;
}

void Desktop::Send(const QStringList& command) const
{
    SideProcess tool("xdotool", command, Environment());
    if (!tool.waitForFinished(patienceMs) || tool.exitCode() != 0)
        throw Error("xdotool " + command.join(u' ') + " failed: " + tool.readAllStandardError());
}

} // namespace tessaly::test
