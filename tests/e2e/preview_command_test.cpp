// The preview of the sample host in a real window, worked with the real mouse and keyboard.

#include "harness/dbf_writer.h"
#include "harness/host.h"
#include "harness/live_host.h"
#include "harness/locations.h"
#include "harness/pdf.h"
#include "harness/private_print_server.h"
#include "harness/scratch.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

constexpr char sample[] = "sales-by-region";

QString Shown(const ScreenState& state)
{
    return Letters(state.pageTexts.join(""));
}

/// A page is shown, and the preview is done with it, so that it heeds the next command.
bool Ready(const ScreenState& state)
{
    return !state.pageTexts.empty() && !state.pageBusy;
}

/// The place of a point on the paper, as parts of its width and height.
QPointF OnPaper(const ScreenState& state, QPoint point)
{
    const QRect paper = state.paper;
    return {double(point.x() - paper.left()) / paper.width(),
            double(point.y() - paper.top()) / paper.height()};
}

TEST(PreviewCommand, TurnsToThePagesOfThePdfAndZoomsAboutThePointer)
{
    const ScratchDirectory output;
    ASSERT_EQ(RunHost({"export", SampleReport(sample), "--data", SampleData(), "--type", "pdf", "--output",
                       output.Path("pages.pdf")})
                  .exitCode,
              0);
    const QStringList printed = Pdf(output.Path("pages.pdf")).PageTexts();
    ASSERT_GE(printed.size(), 4);

    LiveHost host({"preview", SampleReport(sample), "--data", SampleData()});
    const auto awaitPage = [&](int page) {
        const QString wanted = Letters(printed.value(page - 1));
        return host.Await(QString("page %1").arg(page),
                          [&](const ScreenState& state) { return Ready(state) && Shown(state) == wanted; });
    };
    awaitPage(1);
    host.Screenshot("preview-1-first");

    const std::pair<const char*, int> turns[] = {{"NextPageBtn", 2},
                                                 {"LastPageBtn", int(printed.size())},
                                                 {"PrevPageBtn", int(printed.size()) - 1},
                                                 {"FirstPageBtn", 1}};
    for (const auto& [button, page] : turns) {
        host.Choose({button});
        awaitPage(page);
    }
    host.Screenshot("preview-2-turned");

    host.Choose({"GotoBtn", "PageNoEdit"});
    host.Type("3");
    host.Press("Return");
    awaitPage(3);

    // A point in the lower half of the page stays under the pointer through both zoom steps. It lies in the
    // middle, where the page is never held by the end of its scroll range.
    ScreenState state = host.State();
    const QRect paper = state.paper;
    const QPoint point(paper.center().x(), paper.top() + paper.height() * 3 / 5);
    const QPointF before = OnPaper(state, point);
    for (int step = 1; step <= 2; ++step) {
        const int width = state.paper.width();
        host.Click(point);
        state =
            host.Await("a larger page", [&](const ScreenState& now) { return now.paper.width() > width; });
        EXPECT_NEAR(OnPaper(state, point).x(), before.x(), 0.01) << "step " << step;
        EXPECT_NEAR(OnPaper(state, point).y(), before.y(), 0.01) << "step " << step;
        host.Screenshot(QString("preview-%1-zoomed").arg(2 + step));
    }
    EXPECT_EQ(Shown(state), Letters(printed.value(2)));

    host.Press("Escape");
    EXPECT_EQ(host.AwaitExit(), 0);
}

TEST(PreviewCommand, ExportsFromTheWindowWhatItShows)
{
    LiveHost host({"preview", SampleReport(sample), "--data", SampleData()});
    host.Await("the first page", Ready);
    host.Choose({"NextPageBtn", "ExportBtn"});
    host.AwaitWindow("Export");
    host.Choose({"Web page (HTML)"});
    host.Screenshot("preview-5-export-type");
    host.Choose({"OkBtn"});
    host.EnterFileName(host.Files().Path("pages"));
    EXPECT_EQ(host.AwaitExit(), 0);

    // The run that the preview had begun goes on into the file, from its first page to its last.
    const ScratchDirectory output;
    ASSERT_EQ(RunHost({"export", SampleReport(sample), "--data", SampleData(), "--type", "html", "--output",
                       output.Path("pages.html")})
                  .exitCode,
              0);
    EXPECT_EQ(host.Files().Read("pages.html"), output.Read("pages.html"));
}

TEST(PreviewCommand, PrintsFromTheWindowWhatItShows)
{
    PrivatePrintServer server;
    server.AddQueue("Office");
    server.MakeDefault("Office");
    LiveHost host({"preview", SampleReport(sample), "--data", SampleData()});
    host.Await("the first page", Ready);
    host.Choose({"LastPageBtn", "PrintBtn"});
    host.AwaitWindow("Print");
    host.Screenshot("preview-7-print");
    host.ClickToExit(host.State().targets["OkBtn"].center());
    EXPECT_EQ(host.AwaitExit(), 0);

    const ScratchDirectory output;
    ASSERT_EQ(RunHost({"export", SampleReport(sample), "--data", SampleData(), "--type", "pdf", "--output",
                       output.Path("pages.pdf")})
                  .exitCode,
              0);
    const auto jobs = server.Jobs("Office");
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(Pdf(jobs[0].document).PageTexts(), Pdf(output.Path("pages.pdf")).PageTexts());
}

/// A folder with the table of the long list report, which gives a page for every 55 rows.
QString LongList(const ScratchDirectory& folder, int rows)
{
    DbfWriter table(folder.Path("BENCH.DBF"), "DBFNTX",
                    Structure("CODE C 10, DEPOT C 16, BOOKED D, QTY N 4, PRICE N 8 2, AMOUNT N 12 2"));
    for (int row = 1; row <= rows; ++row)
        table.Add({QString::asprintf("A%09d", row), "Depot", Date(2024, 1, 1), 1, 1.0, 1.0});
    table.Finish();
    return folder.Path("");
}

TEST(PreviewCommand, EndsCleanlyWhenClosedDuringALongSeek)
{
    const ScratchDirectory data;
    const QString folder = LongList(data, 100'000);
    for (const char* close : {"CloseBtn", "Escape", "alt+F4", "ctrl+F4"}) {
        SCOPED_TRACE(close);
        LiveHost host({"preview", SourcePath("bench/reports/list.rpt"), "--data", folder});
        host.Await("the first page", Ready);
        host.Choose({"LastPageBtn"});
        const ScreenState seeking =
            host.Await("the seek", [](const ScreenState& state) { return state.pageBusy; });
        host.Screenshot("preview-6-seeking");
        if (seeking.targets.contains(close))
            host.ClickToExit(seeking.targets[close].center());
        else
            host.Press(close);
        EXPECT_EQ(host.AwaitExit(), 0);
    }
}

TEST(PreviewCommand, SaysSoWhenThereIsNothingToPrint)
{
    const ScratchDirectory data;
    LiveHost host({"preview", SourcePath("bench/reports/list.rpt"), "--data", LongList(data, 0)});
    host.AwaitWindow("Tessaly");
    host.Screenshot("preview-8-nothing-to-print");
    EXPECT_EQ(host.State().pageTexts, QStringList());
    host.Press("Return");
    EXPECT_EQ(host.AwaitExit(), 0);
}

/// The designer's preview, which is a window of the frame, is closed by its toolbar's Close and its menu's
/// while it goes through the pages to the last.
TEST(PreviewInTheDesigner, ClosesFromItsToolbarAndItsMenuDuringALongSeek)
{
    const ScratchDirectory data;
    const QString folder = LongList(data, 100'000);
    for (const char* close : {"CloseBtn", "Close"}) {
        SCOPED_TRACE(close);
        LiveHost host({SourcePath("bench/reports/list.rpt"), "--data", folder});
        host.AwaitChild("list");
        host.Choose({"Print Preview"});
        host.Await("the first page", Ready);
        host.Choose({"LastPageBtn"});
        const ScreenState seeking =
            host.Await("the seek", [](const ScreenState& state) { return state.pageBusy; });
        ASSERT_TRUE(seeking.targets.contains(close));
        host.Click(seeking.targets[close].center());
        host.Await("the designer", [](const ScreenState& state) {
            return state.pageTexts.empty() && state.child.contains("list");
        });
        host.Screenshot(QString("design-preview-closed-by-%1").arg(close));
        host.Press("alt+F4");
        EXPECT_EQ(host.AwaitExit(), 0);
    }
}

} // namespace
} // namespace tessaly::test
