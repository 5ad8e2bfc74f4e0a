#include "engine/printing/ptr_device.h"

#include "engine/printing/export_library.h"
#include "engine/printing/preview_window.h"
#include "harness/page_records.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "harness/scripted_report.h"
#include "platform/runtime/error.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

/// A window that notes what it is told. The test gives the commands.
struct NotingWindow : PreviewWindow {
    explicit NotingWindow(const PreviewWindowSetup& setup) : setup(setup) {}

    void Show() override { notes << "Show"; }
    void PaperChanged() override { notes << "Paper"; }
    void SetBusy(bool busy) override { notes << (busy ? "Busy" : "Ready"); }
    void ForceStable() override { notes << "Stable"; }
    void EndPreview() override { notes << "Closed"; }
    WindowPlacement Placement() const override { return {{10, 20, 300, 400}, ShowState::Maximized}; }
    ZoomStep Zoom() const override { return ZoomStep::PageWidth; }

    void PaintNewPage() override
    {
        const RecordedPage* page = setup.device.MetaHandle();
        notes << (page ? TextsOf(*page).join('+') : "Blank");
    }

    bool RequestQuit(bool print) override
    {
        setup.device._QuitPreview(print);
        return true;
    }

    PreviewWindowSetup setup;
    QStringList notes;
};

struct PreviewRunTest : testing::Test {
    ~PreviewRunTest() override { RegisterPreviewWindow(PreviewWindowKind::MdiChild, outerFactory); }

    void Open()
    {
        ASSERT_TRUE(device->PrintPreview(
            {.print = {.printFile = folder.Path("out.pdf")}, .window = PreviewWindowKind::MdiChild}));
    }

    void Start()
    {
        Open();
        ASSERT_TRUE(device->StartPreview());
        window->notes.clear();
        report.calls.clear();
    }

    bool GoTo(int page)
    {
        device->SetNextPageNumber(page);
        return device->CollectPreviewPage();
    }

    QString Notes() { return std::exchange(window->notes, {}).join(','); }
    QString Calls() { return std::exchange(report.calls, {}).join(','); }

    ScratchDirectory folder;
    ScriptedReport report{4};
    std::unique_ptr<PtrDevice> device = std::make_unique<PtrDevice>(nullptr, &report);
    std::shared_ptr<NotingWindow> window;
    const PreviewWindowFactory outerFactory =
        RegisterPreviewWindow(PreviewWindowKind::MdiChild, [this](const PreviewWindowSetup& setup) {
            return window = std::make_shared<NotingWindow>(setup);
        });
};

TEST_F(PreviewRunTest, ShowsAnyPageOfAReportThatIsStartedOnce)
{
    Open();
    EXPECT_FALSE(device->Print() || device->PrintPreview()) << "the window is open, if not yet started";
    EXPECT_TRUE(device->StartPreview());
    EXPECT_EQ(device->LastPageNumber(), openEndedPage);

    for (const int page : {2, openEndedPage, 3})
        EXPECT_TRUE(GoTo(page));
    EXPECT_EQ(device->CurrentPageNumber(), 3);
    EXPECT_EQ(device->LastPageNumber(), 4);
    device->RefreshPreview();
    EXPECT_TRUE(device->QuitPreview(false));

    EXPECT_EQ(Notes(), "Show,Page 1,Page 2,Page 4,Page 3,Busy,Page 3,Ready,Closed");
    EXPECT_EQ(report.calls.count("Start"), 1);
    EXPECT_EQ(report.calls.count("End"), 1);
    EXPECT_FALSE(device->InPreview() || device->MetaHandle());
}

TEST_F(PreviewRunTest, TheNextWindowOpensAsTheLastWasLeft)
{
    Start();
    EXPECT_FALSE(window->setup.placement);
    device->_QuitPreview(false);
    Open();
    EXPECT_EQ(window->setup.placement->normalGeometry, QRect(10, 20, 300, 400));
    EXPECT_EQ(window->setup.zoom, ZoomStep::PageWidth);
}

TEST_F(PreviewRunTest, EachPageCarriesItsOwnPaper)
{
    report.preparePage = [](PtrDevice& device, int page) { device.SetLandScape(page == 4); };
    Start();
    GoTo(2);
    GoTo(openEndedPage);
    EXPECT_EQ(device->MetaHandle()->geometry.paperInches, QSizeF(11, 8.5));
    GoTo(1);
    EXPECT_EQ(Notes(), "Page 2,Paper,Page 4,Paper,Page 1");
}

TEST_F(PreviewRunTest, AFailedPageLeavesTheOldOneShown)
{
    Start();
    report.beforePage = [](PtrDevice&, int) { throw Error("no such field"); };
    EXPECT_FALSE(GoTo(2));
    EXPECT_EQ(Notes(), "Stable,Page 1");
    EXPECT_EQ(Prompted().errors.size(), 1);
}

TEST_F(PreviewRunTest, ARestartWaitsForThePageAndKeepsTheTotal)
{
    device->Support1ofN = true;
    Start();
    report.beforePage = [](PtrDevice& device, int page) {
        if (page > 1)
            device.RestartPreview();
    };
    report.pageCount = 5;
    EXPECT_TRUE(GoTo(3));
    EXPECT_EQ(Calls(), "Seek 3,Body 3,End,Start,Seek 1,Body 1");
    EXPECT_EQ(Notes(), "Page 3 of 4,Busy,Page 1 of 4,Ready");
}

TEST_F(PreviewRunTest, ARestartThatFailsClosesTheWindow)
{
    Start();
    report.startAnswer = PrintAbort;
    device->RestartPreview();
    EXPECT_EQ(Calls(), "End,Start,End");
    EXPECT_EQ(window->notes.last(), "Closed");
    EXPECT_FALSE(device->InPreview());
}

TEST_F(PreviewRunTest, ClosingDuringASeekGivesUpThePageFirst)
{
    Start();
    report.beforePage = [this](PtrDevice&, int page) {
        ASSERT_LE(page, 3);
        if (page < 3)
            return;
        device->RestartPreview();
        device->_QuitPreview(false);
        device->WhenIdle([this] { device.reset(); });
    };
    EXPECT_FALSE(GoTo(openEndedPage));
    EXPECT_EQ(Calls(), "Seek 32000,End");
    EXPECT_EQ(Notes(), "Page 1,Closed");
    EXPECT_FALSE(device);
}

TEST_F(PreviewRunTest, PrintingAndExportingTakeTheReportOverWithoutStartingItAgain)
{
    device->PromptForFile = device->PromptForPrintDlg = false;
    ASSERT_TRUE(
        device->PrintPreview({.print = {.printFile = folder.Path("out.pdf"), .caption = "Preview of A"},
                              .window = PreviewWindowKind::MdiChild,
                              .printCaption = "Printing A"}));
    ASSERT_TRUE(device->StartPreview());
    report.calls.clear();
    GoTo(3);
    Prompted().progressCaptions.clear();
    device->_QuitPreview(true);
    EXPECT_EQ(device->LastOutcome(), RunOutcome::Delivered);
    EXPECT_EQ(Prompted().progressCaptions, QStringList{"Printing A"});
    EXPECT_EQ(Pdf(folder.Path("out.pdf")).PageCount(), 4);
    EXPECT_EQ(report.calls.count("Start"), 0);
    EXPECT_EQ(report.calls.count("End"), 1);

    ASSERT_TRUE(tsCheckExportDLL("textexport"));
    qputenv("TEXT_EXPORT_FILE", folder.Path("out.txt").toUtf8());
    Start();
    GoTo(3);
    device->_QuitPreview(false, true);
    EXPECT_EQ(folder.Read("out.txt"), "Page 1\nPage 2\nPage 3\nPage 4\n");
    EXPECT_EQ(report.calls.count("Start"), 0);
    EXPECT_EQ(report.calls.count("End"), 1);
    qunsetenv("TEXT_EXPORT_FILE");
    _tsAxittsExportLibrary();
}

TEST_F(PreviewRunTest, AHandOffThatIsCalledOffStillEndsTheReport)
{
    ASSERT_TRUE(tsCheckExportDLL("textexport"));
    // The print dialog, the name of the print file and that of the export file are declined in turn.
    for (const auto& [print, dialog] : {std::pair{true, true}, {true, false}, {false, false}}) {
        device->PromptForPrintDlg = dialog;
        Start();
        device->_QuitPreview(print, !print);
        EXPECT_EQ(Calls(), "End");
        EXPECT_FALSE(device->InPreview());
    }
    _tsAxittsExportLibrary();
}

TEST_F(PreviewRunTest, AWindowThatCannotBeMadeIsReportedAndBlocksNothing)
{
    RegisterPreviewWindow(PreviewWindowKind::MdiChild, nullptr);
    Open();
    Open();
    ASSERT_EQ(Prompted().errors.size(), 2);
    EXPECT_TRUE(Prompted().errors[0].endsWith("tsPrintPreviewMDI"));
}

} // namespace
} // namespace tessaly::test
