#include "harness/host.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <cstdlib>

namespace tessaly::test {

// A test program that starts without a runtime folder in its environment, as under a plain shell or CI, says
// nothing of it: such a line for every program buries what the test run has to say.
TEST(TestPrograms, StartWithoutAWordOfAMissingRuntimeFolder)
{
    HostProcess program(
        {"--gtest_list_tests"}, [] { unsetenv("XDG_RUNTIME_DIR"); }, QCoreApplication::applicationFilePath());
    const HostResult result = program.Finish();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.errors.toStdString(), testing::Not(testing::HasSubstr("XDG_RUNTIME_DIR")));
}

} // namespace tessaly::test
