#include "api/startup.h"
#include "engine/support/errors.h"
#include "harness/recording_prompts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <dlfcn.h>

namespace {

/// Keeps what one test was shown, or chose to suppress, from reaching the next.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        tessaly::test::Prompted() = {};
        tessaly::SetTessalyState({});
        tessaly::SetTessalyErrorSuppression(false);
    }
};

} // namespace

/// The ODBC drivers keep what they read of the ODBC settings when they connect until the process ends, out of
/// reach of any call of ours; under the leak checker, that is no fault of the code under test. The settings
/// library stays loaded, so that the checker can still name it when a driver has been unloaded.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libodbcinst.so\nleak:libsqlite3odbc.so\nleak:psqlodbcw.so\n";
}

int main(int argc, char* argv[])
{
    // Tests show nothing on the desktop unless TESSALY_TEST_PLATFORM names a platform such as "xcb".
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TESSALY_TEST_PLATFORM", "offscreen").toLatin1());
    // Nor do they see the machine's printers. Those that need a queue start a `PrivatePrintServer`.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");

    // Without a runtime folder the toolkit warns of it at start, once for every program. A folder of its own
    // shares nothing with the desktop's, and a temporary one is private to its owner, as the toolkit
    // requires.
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    dlopen("libodbcinst.so.2", RTLD_LAZY | RTLD_NODELETE);

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    const QApplication application(argc, argv);
    const tessaly::ScopedPrompts prompts(tessaly::test::Prompted());
    tessaly::StartUp();
    return RUN_ALL_TESTS();
}
