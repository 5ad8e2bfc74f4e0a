#include "harness/desktop.h"

#include "platform/runtime/error.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <xcb/xcb.h>

#include <sys/prctl.h>

#include <csignal>

namespace tessaly::test {
namespace {

constexpr int patienceMs = 120'000;
constexpr int msBetweenQuestions = 10;

/// Whether the window manager has bound its keys: Alt+F4 closes the window that has the keyboard. It says it
/// is ready before it has, and a key pressed in between goes to the program. While it holds that key, a grab
/// of the same key by anyone else is refused.
bool HoldsItsKeys(const QString& display)
{
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (xcb_connection_has_error(connection) || !setup) {
        xcb_disconnect(connection);
        return false;
    }
    constexpr xcb_keysym_t f4 = 0xffc1;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_keycode_t key = 0;
    if (auto* map = xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr)) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
        for (int at = 0; at < xcb_get_keyboard_mapping_keysyms_length(map) && !key; ++at) {
            if (symbols[at] == f4)
                key = setup->min_keycode + at / map->keysyms_per_keycode;
        }
        free(map);
    }
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    xcb_generic_error_t* refusal =
        xcb_request_check(connection, xcb_grab_key_checked(connection, 0, root, XCB_MOD_MASK_1, key,
                                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    const bool held = refusal && refusal->error_code == XCB_ACCESS;
    free(refusal);
    xcb_disconnect(connection); // which lets go of a grab of our own
    return key && held;
}

/// Under load the first key that xdotool presses on a new server can slip past the window manager's bindings
/// to the program, even once they are bound (the server moves over to the tool's own keyboard then, and the
/// window manager hears that its keys have changed). So that key is pressed before there is a window manager.
QString WithToolsKeyboard(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    SideProcess tool("xdotool", {"key", "shift"}, environment);
    if (!tool.waitForFinished(patienceMs) || tool.exitCode() != 0)
        throw Error("xdotool failed: " + tool.readAllStandardError());
    return display;
}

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
      display_(WithToolsKeyboard(u':' + QString(server_.NextLine()))),
      windowManager_("openbox", {"--sm-disable", "--startup", "echo ready"}, Environment())
{
    while (windowManager_.NextLine() != "ready") {
    }
    for (const QDeadlineTimer deadline(patienceMs); !HoldsItsKeys(display_);
         QThread::msleep(msBetweenQuestions)) {
        if (deadline.hasExpired())
            throw Error("The window manager does not bind its keys");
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

void Desktop::Run(const QString& tool, const QStringList& arguments) const
{
    // A search walks every window on the screen, and fails where one goes away under it, such as a tooltip
    // or a menu that closes: that is asked again.
    constexpr int searches = 5;
    for (int attempt = 1;; ++attempt) {
        SideProcess process(tool, arguments, Environment());
        const bool done = process.waitForFinished(patienceMs) && process.exitCode() == 0;
        if (done)
            return;
        const QString error = process.readAllStandardError();
        if (arguments.value(0) != "search" || !error.contains("BadWindow") || attempt == searches)
            throw Error(tool + ' ' + arguments.join(u' ') + " failed: " + error);
    }
}

} // namespace tessaly::test
