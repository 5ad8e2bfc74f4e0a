/*
 * Opens the modeless preview of real reports, clicks through it as a user would, and compares what
 * it showed with the PDF printed from the same window. The tests also end the preview from the
 * window, from the report and by destroying the report. Start must come first in each test: it
 * replaces the report, finds the new window and waits for a page picture.
 */
#include "api/report.h"
#include "engine/printing/ptr_device.h"
#include "harness/dialogs.h"
#include "harness/host.h"
#include "harness/page_records.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "ui/preview/print_preview_dlg.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::IsEmpty;

/// The preview dialog over a real report.
struct ReportPreview : testing::Test {
    void Start(const QString& sample)
    {
        report = std::make_unique<TsReport>(&owner, SampleReport(sample), SampleData());
        // Set before PrintPreview, so an end during the opening is counted too.
        report->TsReportEnded = [this](TsReport&) { ++endings; };
        report->SetYieldAfter(1);
        report->PrintPreview({.printFile = scratch.Path("printed.pdf")}, {.modal = false});
        window = dynamic_cast<tsPrintPreviewDlg*>(owner.findChild<QDialog*>());
        ASSERT_TRUE(QTest::qWaitFor([this] { return Device().MetaHandle() != nullptr; }));
    }

    PtrDevice& Device() const { return report->PrinterDevice(); }

    ScratchDirectory scratch;
    // Declared before report, so it is destroyed after it and the preview's parent outlives the
    // report.
    QWidget owner;
    std::unique_ptr<TsReport> report;
    tsPrintPreviewDlg* window = nullptr;
    int endings = 0;
};

TEST_F(ReportPreview, ShowsThePagesThatItThenPrints)
{
    for (const char* sample :
         {"order-list", "sales-by-region", "statements", "product-notes", "stock-valuation"}) {
        SCOPED_TRACE(sample);
        endings = 0;
        Start(sample);
        std::vector<std::pair<int, QString>> seen;
        for (const char* button :
             {"LastPageBtn", "PrevPageBtn", "NextPageBtn", "FirstPageBtn", "NextPageBtn"}) {
            Click(*window, button);
            // With four pages the clicks record pages 4, 3, 4, 1 and 2, so the first entry doubles
            // as the page count.
            seen.emplace_back(Device().CurrentPageNumber(), TextsOf(*Device().MetaHandle()).join(""));
        }
        Device().PromptForPrintDlg = Device().PromptForFile = false;
        Click(*window, "PrintBtn");
        // Start looks up the first dialog below owner, so the old window must really be deleted
        // before the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QStringList printed = Pdf(scratch.Path("printed.pdf")).PageTexts();
        EXPECT_EQ(seen.front().first, printed.size());
        // Pages count from 1 and the list from 0; value() gives an empty text for a page that was
        // not printed.
        for (const auto& [page, text] : seen)
            EXPECT_EQ(Letters(text), Letters(printed.value(page - 1))) << "page " << page;
        EXPECT_EQ(endings, 1);
    }
}

TEST_F(ReportPreview, CanBeClosedFromEitherSideDuringASeek)
{
    const std::function<void()> closings[] = {[this] { window->close(); }, [this] { report->Close(); }};
    for (const auto& close : closings) {
        endings = 0;
        Start("order-list");
        // Queued before the click, the close can run only when events are processed, which is
        // while the click seeks the last page.
        QTimer::singleShot(0, close);
        Click(*window, "LastPageBtn");
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(Device().IsBusy());
        EXPECT_EQ(endings, 1);
        EXPECT_THAT(Prompted().Shown(), IsEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ReportPreview, GoesWithItsReport)
{
    Start("order-list");
    report.reset();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace tessaly::test
