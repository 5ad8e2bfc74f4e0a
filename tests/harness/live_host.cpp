#include "harness/live_host.h"

#include "harness/locations.h"
#include "platform/runtime/error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <iostream>

namespace tessaly::test {
namespace {

constexpr int patienceMs = 60'000;
constexpr int msBetweenQuestions = 10;

} // namespace

LiveHost::LiveHost(const QStringList& arguments, const QByteArray& settings, const QString& currentDirectory,
                   const QString& program)
{
    const QString copy = files_.Path("bin/" + program);
    // The settings lie beside the program, so tests that shared the program would share them too.
    files_.Write("bin/DADOV.INI", "[FunctionLibs]\nProbe=PROBE.DLL\n" + settings);
    QFile::copy(BuildPath("bin/" + program), copy);
    QFile::link(BuildPath("bin/help"), files_.Path("bin/help"));
    QFile::link(BuildPath("bin/Labels.Sys"), files_.Path("bin/Labels.Sys"));
    QFile::link(BuildPath("lib"), files_.Path("lib"));
    QDir().mkdir(files_.Path("tmp"));

    QProcessEnvironment environment = desktop_.Environment();
    environment.insert("TMPDIR", files_.Path("tmp"));
    // Freed memory is filled, by the C library's allocator or by the address sanitizer's, so that a use of it
    // by the toolkit's own code, which the sanitizer does not watch, ends the host rather than passing by
    // chance.
    environment.insert("MALLOC_PERTURB_", "165");
    const QString sanitizer = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       "max_free_fill_size=1048576" + (sanitizer.isEmpty() ? "" : ':' + sanitizer));
    if (currentDirectory.isEmpty()) {
        host_.emplace(copy, arguments, environment);
        return;
    }
    // No word that a process is given from a QString can hold such a byte, but the shell can make one.
    const char* expanding = "cd -- \"$1\" || exit 99; program=$2; shift 2; "
                            "for word; do set -- \"$@\" \"$(printf '%b' \"$word\")\"; shift; done; "
                            "exec \"$program\" \"$@\"";
    host_.emplace("/bin/sh", QStringList{"-c", expanding, "sh", currentDirectory, copy} + arguments,
                  environment);
}

ScreenState LiveHost::Ask(const QString& screenshot)
{
    host_->write(screenshot.toUtf8() + '\n');
    QDataStream answer(QByteArray::fromBase64(host_->NextLine()));
    ScreenState state;
    answer >> state;
    return state;
}

ScreenState LiveHost::State()
{
    return Ask({});
}

void LiveHost::Screenshot(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("TESSALY_IMAGES");
        !folder.isEmpty() && QDir().mkpath(folder))
        Ask(QDir(folder).absoluteFilePath(name + ".png"));
}

ScreenState LiveHost::Await(const QString& what, const std::function<bool(const ScreenState&)>& condition)
{
    for (const QDeadlineTimer deadline(patienceMs);; QThread::msleep(msBetweenQuestions)) {
        const ScreenState state = State();
        if (condition(state))
            return state;
        if (deadline.hasExpired()) {
            Screenshot("waited-in-vain");
            throw Error(QString("Waited in vain for %1. The window \"%2\" offers: %3")
                            .arg(what, state.window, state.targets.keys().join(", ")));
        }
    }
}

ScreenState LiveHost::AwaitWindow(const QString& title)
{
    return Await("the window " + title,
                 [&](const ScreenState& state) { return state.window.startsWith(title); });
}

ScreenState LiveHost::AwaitChild(const QString& title)
{
    return Await("the child " + title, [&](const ScreenState& state) {
        return state.targets.contains("Window") && state.child.contains(title);
    });
}

void LiveHost::TellWhyItStaysOn()
{
    std::cerr << "The host still runs. What it said:\n" << host_->readAllStandardError().toStdString();
    // Its threads' stacks, where a debugger is at hand.
    QProcess debugger;
    debugger.setProcessChannelMode(QProcess::MergedChannels);
    debugger.start("gdb",
                   {"-p", QString::number(host_->processId()), "-batch", "-ex", "thread apply all bt"});
    if (debugger.waitForFinished(patienceMs))
        std::cerr << debugger.readAll().toStdString();
    // The host may not answer any more, so the screen is taken from outside it.
    if (const QString folder = qEnvironmentVariable("TESSALY_IMAGES");
        !folder.isEmpty() && QDir().mkpath(folder)) {
        QProcess camera;
        camera.setProcessEnvironment(desktop_.Environment());
        camera.start("import", {"-window", "root", QDir(folder).absoluteFilePath("exit-in-vain.png")});
        camera.waitForFinished(patienceMs);
    }
    // Last, since a host that is stuck does not answer.
    try {
        const ScreenState state = State();
        std::cerr << "Its window \"" << state.window.toStdString()
                  << "\" offers: " << state.targets.keys().join(", ").toStdString()
                  << (state.pageBusy ? "; its page is busy" : "") << '\n';
    } catch (const Error&) {
        std::cerr << "It does not answer.\n";
    }
}

int LiveHost::AwaitExit()
{
    if (host_->state() != QProcess::NotRunning && !host_->waitForFinished(patienceMs)) {
        TellWhyItStaysOn();
        throw Error("Waited in vain for the host to exit");
    }
    const int code = host_->exitStatus() == QProcess::NormalExit ? host_->exitCode() : -1;
    // What the host said on its way out is all there is to tell why.
    if (code != 0)
        std::cerr << host_->readAllStandardError().toStdString();
    return code;
}

void LiveHost::MoveTo(QPoint place)
{
    desktop_.Send({"mousemove", QString::number(place.x()), QString::number(place.y())});
    Await("the pointer to arrive", [&](const ScreenState& state) { return state.pointer == place; });
}

void LiveHost::PressButton()
{
    desktop_.Send({"mousedown", "1"});
    Await("the button to go down", &ScreenState::buttonDown);
}

void LiveHost::ReleaseButton()
{
    desktop_.Send({"mouseup", "1"});
    Await("the button to go up", std::not_fn(&ScreenState::buttonDown));
}

void LiveHost::ClickToExit(QPoint place)
{
    MoveTo(place);
    PressButton();
    ReleaseToExit();
}

void LiveHost::Click(QPoint place)
{
    MoveTo(place);
    PressButton();
    ReleaseButton();
}

void LiveHost::DoubleClick(QPoint place)
{
    MoveTo(place);
    desktop_.Send({"click", "--repeat", "2", "--delay", "80", "1"});
}

void LiveHost::RightClick(QPoint place)
{
    MoveTo(place);
    desktop_.Send({"click", "3"});
}

void LiveHost::Drag(QPoint from, QPoint to)
{
    MoveTo(from);
    PressButton();
    MoveTo((from + to) / 2);
    MoveTo(to);
    ReleaseButton();
}

void LiveHost::EnterFileName(const QString& file)
{
    Choose({"fileNameEdit"});
    Type(file);
    // A busy host takes the keys later than they were sent, and a Return before the last of them goes astray.
    Await("the name " + file, [&](const ScreenState& state) { return state.typed.endsWith(file); });
    Press("Return");
}

void LiveHost::Choose(const QStringList& targets)
{
    for (const QString& target : targets) {
        const auto isThere = [&](const ScreenState& state) { return state.targets.contains(target); };
        Click(Await(u'"' + target + u'"', isThere).targets[target].center());
    }
}

} // namespace tessaly::test
