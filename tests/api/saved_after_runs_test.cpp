#include "api/tessaly.h"

#include "engine/drawobjects/picture.h"

#include "harness/expectations.h"
#include "harness/host.h"
#include "harness/pdf.h"
#include "harness/private_print_server.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"
#include "harness/stand_in_preview.h"
#include "platform/spooler/paper.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace tessaly::test {
namespace {

/// Where a report finds its tables: through a data folder given relative to the working folder, or beside
/// the report without one.
enum class Tables { InDataFolder, BesideTheReport };

struct Layout {
    Tables tables;
    bool hostPicksPrinter;
};

class SavedAfterRuns : public testing::TestWithParam<const char*> {
protected:
    SavedAfterRuns()
    {
        if (QString(GetParam()).startsWith("sql"))
            database.ExecuteScript(SampleData() + "/trading.sql");
        QDir().mkpath(folder.Path("work/data"));
        for (const QString& file : QDir(SampleData()).entryList(QDir::Files))
            QFile::copy(SampleData() + "/" + file, folder.Path("work/data/" + file));
        QDir::setCurrent(folder.Path("work"));
    }
    ~SavedAfterRuns() override { QDir::setCurrent(outer_); }

    /// The report as it is saved before and after a print, a preview and an export.
    void ExpectTheSameBytes(const Layout& layout)
    {
        const bool beside = layout.tables == Tables::BesideTheReport;
        const QString file = folder.Write(QString(beside ? "work/data/" : "work/") + GetParam() + ".rpt",
                                          ReadFile(SampleReport(GetParam())));
        TsReport report(nullptr, file, beside ? QString() : "data");
        ASSERT_TRUE(report.IsValid());
        PtrDevice& device = report.PrinterDevice();
        const QByteArray before = Saved(report);
        // The host's choice of printer is for its runs; the report keeps the printer that it stored.
        if (layout.hostPicksPrinter) {
            ASSERT_TRUE(device.SetPrinterByName(BuiltInPrinter().name));
            EXPECT_TRUE(SameBytes(Saved(report), before)) << "on another printer";
        }

        device.PromptForFile = false;
        report.Print({.printFile = folder.Path("run.pdf")});
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Delivered);
        EXPECT_TRUE(SameBytes(Saved(report), before)) << "after a print";

        {
            const StandInPreviews previews;
            report.PrintPreview({}, {.window = PreviewWindowKind::MdiChild});
            EXPECT_TRUE(device.StartPreview());
            device._QuitPreview(false);
        }
        EXPECT_TRUE(SameBytes(Saved(report), before)) << "after a preview";

        report.PrintExport({.target = QString("HTML"), .fileName = folder.Path("run.html")});
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Delivered);
        EXPECT_TRUE(SameBytes(Saved(report), before)) << "after an export";
    }

    const SqliteDatabase database{"TessalySamples"};
    const ScratchDirectory folder;
    const QString outer_ = QDir::currentPath();
};

TEST_P(SavedAfterRuns, InADataFolder)
{
    ExpectTheSameBytes({Tables::InDataFolder, false});
}

TEST_P(SavedAfterRuns, BesideTheReport)
{
    ExpectTheSameBytes({Tables::BesideTheReport, false});
}

TEST_P(SavedAfterRuns, OnThePrinterThatTheHostPicks)
{
    // The stored printer is not installed, so the report takes the default one, on which it is to stay.
    PrivatePrintServer server;
    server.AddQueue("Office");
    server.MakeDefault("Office");
    ExpectTheSameBytes({Tables::InDataFolder, true});
}

/// A sample whose tables and picture are in one folder, and the report in another.
class SampleApart : public testing::Test {
protected:
    SampleApart()
    {
        QDir().mkpath(folder.Path("tables"));
        for (const QString& file : QDir(SampleData()).entryList(QDir::Files))
            QFile::copy(SampleData() + "/" + file, folder.Path("tables/" + file));
    }

    QString Report(const char* name) const
    {
        return folder.Write(QString("reports/") + name + ".rpt", ReadFile(SampleReport(name)));
    }

    const ScratchDirectory folder;
};

TEST_F(SampleApart, NameTheFoldersWhereATableWasLookedFor)
{
    // A data folder that is not there, or is a file, is named as that; otherwise every folder that was
    // searched.
    const QString file = folder.Write("a-file");
    for (const QString& data : {folder.Path("none"), file, folder.Path("reports")}) {
        SCOPED_TRACE(data.toStdString());
        TsReport report(nullptr, Report("order-list"), data);
        report.PrinterDevice().PromptForFile = false;
        report.Print({.printFile = folder.Path("out.pdf")});
        EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
        Prompted().errors.clear();
        const auto messages = std::exchange(Prompted().messages, {});
        ASSERT_FALSE(messages.empty());
        const std::string first = messages.front().text.toStdString();
        EXPECT_THAT(first, testing::HasSubstr("ORDERS.DBF"));
        if (data == folder.Path("reports")) {
            EXPECT_THAT(first,
                        testing::HasSubstr(
                            QDir::toNativeSeparators(folder.Path("reports")).chopped(1).toStdString()));
            EXPECT_THAT(first, testing::HasSubstr(QDir::currentPath().toStdString()));
        } else {
            EXPECT_THAT(first, testing::HasSubstr("data folder " + data.toStdString()));
            EXPECT_THAT(first, testing::HasSubstr("does not exist"));
        }
        EXPECT_FALSE(QFile::exists(folder.Path("out.pdf")));
    }
}

TEST_F(SampleApart, KeepTheNameOfAPictureAndTellOfIt)
{
    // The picture names LOGO.BMP of another folder: the data folder's stands in while the report runs, and
    // the report keeps the name that it gives. When there is none, the warning names what the report asked
    // for.
    for (const QString& source : {folder.Path("elsewhere/LOGO.BMP"), QString("elsewhere/gone.bmp")}) {
        SCOPED_TRACE(source.toStdString());
        ReportDocument written;
        tsSection& section = AddSection(written);
        AddObject<tsPicture>(Band(section, BandType::Body), {0, 0, 40, 40}).cSource = source;
        const QByteArray stored = Saved(written);
        const QString file = folder.Write("reports/picture.rpt", stored);

        TsReport report(nullptr, file, folder.Path("tables"));
        ASSERT_TRUE(report.IsValid());
        const QByteArray before = Saved(report);
        EXPECT_TRUE(SameBytes(before, stored));
        report.PrinterDevice().PromptForFile = false;
        report.Print({.printFile = folder.Path("picture.pdf")});
        EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Delivered);
        EXPECT_TRUE(SameBytes(Saved(report), before));

        const QStringList errors = std::exchange(Prompted().errors, {});
        if (source.endsWith("LOGO.BMP")) {
            EXPECT_THAT(errors, testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1);
        EXPECT_THAT(errors.front().toStdString(), testing::HasSubstr("printing a picture"));
        EXPECT_THAT(errors.front().toStdString(), testing::HasSubstr(": elsewhere/gone.bmp"));
    }
}

TEST_F(SampleApart, ARefusedExportEndsAsARefusedPrint)
{
    // The file that only the report names, and a file of blanks that names none.
    for (const QString& stored : {folder.Path("stored.pdf"), QString("   ")}) {
        TsReport report(nullptr, Report("order-list"), folder.Path("tables"));
        report.cPrintFile = stored;
        report.SetStoredPrintFile(stored);
        PtrDevice& device = report.PrinterDevice();
        device.PromptForFile = false;
        // A file of blanks would print to the default file in the working folder.
        if (!stored.trimmed().isEmpty()) {
            report.Print();
            EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
        }
        report.PrintExport({.target = QString("PDF")});
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed) << stored;
        const QStringList errors = std::exchange(Prompted().errors, {});
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_THAT(errors.back().toStdString(), testing::Not(testing::HasSubstr("The file  could")));
        EXPECT_FALSE(QFile::exists(folder.Path("stored.pdf")));
    }
}

/// Confirms the print setup dialog with A4 in landscape.
struct SetupToA4 : RecordingPrompts {
    bool EditPrinterSetup(QWidget*, PrintDialogBlock& block) override
    {
        block.devMode.dmPaperSize = PaperA4;
        block.devMode.dmOrientation = OrientationLandscape;
        return true;
    }
};

/// What a section stores of its page.
auto PageSetUp(const tsSection& section)
{
    return std::tuple(section.aMargins, section.nPaperSize, section.nPaperBin, section.nPaperLength,
                      section.nPaperWidth, section.lLandscape);
}

TEST_F(SampleApart, PaperThatTheHostSetsIsStoredInItsSectionAloneAndReadsBackAsItWasSaved)
{
    // The orders of each customer print on the customer's page; the section that lists them has no page
    // bands, so it takes that page as it prints, and the host's setters leave what it stores. The background
    // band covers the printable page.
    using Change = std::function<void(TsReport&)>;
    const std::tuple<const char*, Change, bool> changes[] = {
        {"paper", [](TsReport& report) { report.SetPaperSize(PaperA4); }, false},
        {"landscape", [](TsReport& report) { report.SetLandscape(true); }, false},
        {"length", [](TsReport& report) { report.SetPaperLength(5.5); }, false},
        {"top margin", [](TsReport& report) { report.SetTopMargin(2.25); }, false},
        {"left margin", [](TsReport& report) { report.SetLeftMargin(1.75); }, false},
        {"bottom margin", [](TsReport& report) { report.SetBottomMargin(0.25); }, false},
        {"right margin", [](TsReport& report) { report.SetRightMargin(0.5); }, false},
        {"printer setup, which every section takes",
         [](TsReport& report) {
             SetupToA4 user;
             const ScopedPrompts answering(user);
             EXPECT_TRUE(report.ShowSetupDlg());
         },
         true},
    };
    for (const auto& [what, change, childFollows] : changes) {
        SCOPED_TRACE(what);
        TsReport report(nullptr, Report("statements"), SampleData());
        ASSERT_TRUE(report.IsValid());
        const tsSection& changed = *report._GetSection(1);
        tsSection& child = *report._GetSection(2);
        ASSERT_TRUE(child.oParSection == &changed && !child.lHdrFtrBands);
        const auto before = PageSetUp(child);
        change(report);
        if (childFollows) {
            EXPECT_EQ(std::tuple(child.aMargins, child.nPaperSize, child.lLandscape),
                      std::tuple(changed.aMargins, changed.nPaperSize, changed.lLandscape));
        } else {
            EXPECT_EQ(PageSetUp(child), before);
            ASSERT_NE(PageSetUp(changed), before);
        }
        ASSERT_TRUE(changed.oBkgndBand);
        EXPECT_EQ(changed.oBkgndBand->nCanvasHeight, changed.VPrintAreaExtent());

        const QByteArray saved = Saved(report);
        ReportDocument reread;
        Load(reread, saved);
        EXPECT_EQ(PageSetUp(*reread.Sections().back()), PageSetUp(child));
        EXPECT_TRUE(SameBytes(Saved(reread), saved));

        // What the child stores of its page does not change what it prints.
        const auto printed = [&] {
            report.PrinterDevice().PromptForFile = false;
            report.Print({.printFile = folder.Path("statements.pdf")});
            EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Delivered);
            return Pdf(folder.Path("statements.pdf")).Render(1);
        };
        const QImage storedApart = printed();
        child.aMargins = changed.aMargins;
        child.nPaperSize = changed.nPaperSize;
        child.nPaperLength = changed.nPaperLength;
        child.lLandscape = changed.lLandscape;
        EXPECT_EQ(printed(), storedApart);
    }
}

TEST_F(SampleApart, PaperThatTheHostSetsLeavesSectionsThatBringTheirOwnPage)
{
    // The statement of each customer is given page bands of its own, landscape and a margin of 1.5 in.
    ReportDocument written;
    Load(written, ReadFile(Report("statements")));
    ASSERT_EQ(written.SectionCount(), 2);
    tsSection& own = *written.Sections().back();
    ASSERT_EQ(own.oParSection, written.Sections().front());
    own.AddBand(BandType::PageHeader, own.DefaultBandHeight());
    own.AddBand(BandType::PageFooter, own.DefaultBandHeight());
    own.lHdrFtrBands = true;
    own.lLandscape = true;
    own.aMargins[1] = 1.5;
    const QString file = folder.Write("reports/own-page.rpt", Saved(written));

    struct Designer final : ReportObserver {
    } designer;
    using Change = std::function<void(TsReport&)>;
    const std::pair<const char*, Change> changes[] = {
        {"left margin", [](TsReport& report) { EXPECT_TRUE(report.SetLeftMargin(0.4, 1)); }},
        {"paper", [](TsReport& report) { EXPECT_TRUE(report.SetPaperSize(PaperA4, 1)); }},
        {"printer setup, for this section only",
         [&designer](TsReport& report) {
             report.SetObserver(&designer);
             report.oPrinter->SetPaperSize(PaperA4);
             Prompted().answers = {Answer::No};
             report.UpdateSectionPaperSize(*report._GetSection(1));
             EXPECT_TRUE(Prompted().answers.empty()) << "asked whether all sections take it";
             report.SetObserver(nullptr);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        TsReport report(nullptr, file, folder.Path("tables"));
        ASSERT_TRUE(report.IsValid());
        const tsSection& parent = *report._GetSection(1);
        const tsSection& child = *report._GetSection(2);
        const auto before = std::tuple(parent.aMargins, parent.nPaperSize, parent.lLandscape);
        change(report);
        EXPECT_NE(std::tuple(parent.aMargins, parent.nPaperSize, parent.lLandscape), before);
        EXPECT_EQ(child.aMargins[1], 1.5);
        EXPECT_TRUE(child.lLandscape);
        EXPECT_EQ(child.nPaperSize, written.Sections().back()->nPaperSize);
        ASSERT_TRUE(parent.oBkgndBand && child.oBkgndBand);
        EXPECT_EQ(parent.oBkgndBand->nCanvasHeight, parent.VPrintAreaExtent());
        EXPECT_EQ(child.oBkgndBand->nCanvasHeight, child.VPrintAreaExtent());
    }
}

INSTANTIATE_TEST_SUITE_P(, SavedAfterRuns, testing::ValuesIn(SampleNames()), SampleTestName);

} // namespace
} // namespace tessaly::test
