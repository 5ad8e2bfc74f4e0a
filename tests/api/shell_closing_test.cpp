// The shortest designer host: a frame whose Exit closes it, and a report in it.

#include "api/tessaly.h"

#include "designer/reportwindow/report_window.h"
#include "engine/support/language.h"
#include "engine/support/texts/report_window.h"
#include "harness/designer.h"
#include "harness/dialogs.h"
#include "harness/host.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"

#include <QApplication>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

#include <functional>

namespace tessaly::test {
namespace {

/// File > Exit by its keys, as a user takes it.
void ExitByKeys(HostShellWindow& frame)
{
    QTest::keyClick(frame.windowHandle(), Qt::Key_F, Qt::AltModifier);
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(file, nullptr);
    QTest::keyClick(file->windowHandle(), Qt::Key_X);
}

/// The close box, which the window manager turns into a request to close the window.
void CloseByWindowManager(HostShellWindow& frame)
{
    frame.windowHandle()->close();
}

TEST(ShortestDesignerHost, AsksAboutAChangedReportBeforeItsFrameCloses)
{
    const ScratchDirectory files;
    const QString file = files.Write("orders.rpt", ReadFile(SampleReport("order-list")));
    const QByteArray saved = files.Read("orders.rpt");
    using Closing = void (*)(HostShellWindow&);
    for (const auto& [how, close] : {std::pair<const char*, Closing>{"File > Exit", ExitByKeys},
                                     {"the close box", CloseByWindowManager}}) {
        SCOPED_TRACE(how);
        HostShellWindow frame;
        frame.statusBar();
        frame.FileExit = [&] { frame.close(); };
        Open(frame);
        TsReport report(frame, SampleSources(), SampleData());
        ASSERT_TRUE(report.LoadRpt(file));

        // Deletes every object of the first section.
        RunCommand(*report.Window(), Command::SelectAll);
        QTest::keyClick(report.Window()->Canvas().window()->windowHandle(), Qt::Key_Delete);
        ASSERT_TRUE(report.RptUpdated());

        // Cancel keeps the window and the frame, and No lets both go without saving.
        Prompted().answers = {Answer::Cancel};
        close(frame);
        ASSERT_EQ(Prompted().messages.size(), 1);
        EXPECT_EQ(Prompted().messages.front().caption, tsLangString(Text::CloseReportCaption));
        EXPECT_TRUE(frame.isVisible());
        EXPECT_NE(report.Window(), nullptr);

        Prompted().answers = {Answer::No};
        close(frame);
        EXPECT_EQ(Prompted().messages.size(), 2);
        EXPECT_FALSE(frame.isVisible());
        EXPECT_EQ(report.Window(), nullptr);
        EXPECT_EQ(files.Read("orders.rpt"), saved);
        Prompted().messages.clear();
    }
}

} // namespace
} // namespace tessaly::test
