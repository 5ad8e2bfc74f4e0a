/*
 * Starts the built host with --version and checks that it ends with 0 and prints "tessaly ", what
 * Version() answers in the test, and a newline.
 */
#include "api/version.h"
#include "harness/locations.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace tessaly::test {

TEST(Host, TellsTheLibraryVersion)
{
    QProcess host;
    host.start(BuildPath("bin/tessaly"), {"--version"});
    ASSERT_TRUE(host.waitForFinished());
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_EQ(host.readAllStandardOutput(), QByteArray("tessaly ") + Version() + '\n');
}

} // namespace tessaly::test
