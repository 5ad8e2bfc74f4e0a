/*
 * Checks that the innermost protected operation catches a thrown error, that each kind of thrown
 * value is shown with the state set at the time, and that log files append or keep a backup.
 * Prompted() gathers what a user would have been shown, and the tests compare those lists. The log
 * tests compare the bytes left in a scratch directory.
 */
#include "engine/support/errors.h"

#include "engine/support/log_file.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

TEST(Errors, ReachTheInnermostProtectedOperation)
{
    const auto outer = ProtectedAndShown([] {
        const auto inner = Protected([]() -> int {
            EXPECT_EQ(ErrorTrapDepth(), 2);
            throw Error("inner");
        });
        EXPECT_EQ(ErrorTrapDepth(), 1);
        // The inner operation threw, so it holds no value and 7 takes its place. The outer one
        // then ends normally, which is why nothing is shown.
        return inner.value_or(7);
    });
    EXPECT_EQ(outer, 7);
    EXPECT_EQ(ErrorTrapDepth(), 0);
    EXPECT_THAT(Prompted().errors, testing::IsEmpty());
}

TEST(Errors, OfEveryTypeAreShownWithTheState)
{
    SetTessalyState(TextId(-3));
    EXPECT_FALSE(Contained([] { throw std::out_of_range("bad index"); }));
    SetTessalyState(Text::Test);
    Contained([] { throw Error({}, "sub-code text"); });
    Contained([] { throw 42; });
    EXPECT_THAT(Prompted().errors, ElementsAre("An error occurred while working on the report: \r\rbad index",
                                               "An error occurred while Test: \r\rsub-code text",
                                               "An unknown error occurred while Test"));
}

TEST(Errors, StaySuppressedUntilThatIsReset)
{
    Prompted().ticksSuppress = true;
    ShowError(Error("1"));
    ShowError(Error("2"));
    // "1" ticks the suppression, so "2" and "4" are dropped, while an error that does not offer
    // suppression is shown regardless.
    ShowError(Error("3"), Suppression::NotOffered);
    ShowError(Error("4"));
    EXPECT_TRUE(SetTessalyErrorSuppression(false));
    ShowError(Error("5"));

    QString shown;
    for (const QString& message : Prompted().errors)
        shown += message.back();
    EXPECT_EQ(shown, "135");
}

TEST(LogFiles, AppendOrKeepABackupAndIgnoreDotsInDirectories)
{
    const ScratchDirectory scratch;
    scratch.Write("v1.2/run.log", "old\r\n");
    scratch.Write("v1.2/run.bak", "older\r\n");

    EXPECT_TRUE(LogFile(scratch.Path("v1.2/run.txt")).DebugMsg("more"));
    // The dot in v1.2 must not pass for the start of an extension, or the log would land beside
    // the folder. This log replaces run.log, whose old content moves to run.bak over "older".
    const LogFile log(scratch.Path("v1.2/run"), false, false);
    log.DumpError(Error("No such field"));

    EXPECT_THAT(scratch.Entries(), ElementsAre("v1.2"));
    EXPECT_EQ(log.LogPath(), scratch.Path("v1.2"));
    EXPECT_EQ(scratch.Read("v1.2/run.bak"), "old\r\nmore\r\n");
    const QByteArray dump = scratch.Read("v1.2/run.log");
    EXPECT_TRUE(dump.startsWith("*****") && dump.contains("\r\nDescription     :No such field\r\n"))
        << dump.data();
}

TEST(LogFiles, FallBackToStandardError)
{
    const LogFile log(ScratchDirectory().Path("gone/run"));
    testing::internal::CaptureStderr();
    // The text must come out as it is, so a percent sign in it may not act as a format.
    EXPECT_TRUE(log.DebugMsg("100%s"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "100%s\n");
}

} // namespace
} // namespace tessaly::test
