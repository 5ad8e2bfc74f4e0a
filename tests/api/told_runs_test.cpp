// Every run is made, or refused aloud, and the host learns how it ended.

#include "api/tessaly.h"

#include "engine/support/language.h"
#include "engine/support/texts/common.h"
#include "engine/support/texts/expressions.h"
#include "engine/support/texts/printing.h"
#include "harness/dbf_writer.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "harness/shapeless_receiver.h"
#include "harness/stand_in_preview.h"

#include <QFile>
#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Whether the user has been told of the run's trouble only by that text, as an error, which is forgotten.
testing::AssertionResult ToldOnlyOf(TextId text)
{
    const QString wanted = tsLangString(text);
    QStringList& errors = Prompted().errors;
    std::vector<RecordingPrompts::Message>& messages = Prompted().messages;
    // An error of the run names what the run was doing first.
    const bool told = (errors.size() == 1 && messages.empty() && errors.front().endsWith(wanted)) ||
                      (errors.empty() && messages.size() == 1 && messages.front().text == wanted &&
                       messages.front().kind == MessageKind::Error);
    const QString shown = Prompted().Shown().join(" | ");
    errors.clear();
    messages.clear();
    return told ? testing::AssertionSuccess() : testing::AssertionFailure() << shown.toStdString();
}

struct ToldRuns : testing::Test {
    /// A report over ONE.DBF, which has one row, that prints its row on every page of its own.
    QString ListFile(const QString& name = "list.rpt")
    {
        MakeTable(scratch.Path("ONE.DBF"), "DBFNTX", Structure("NAME C 8"), {{"Only"}});
        ReportDocument list;
        list.cDefaultDataPath = scratch.Path();
        tsSection& section = AddSection(list, "ONE.DBF");
        AddField(Band(section, BandType::Body), "ONE.NAME");
        AddVariable(section, "Again", "''");
        return scratch.Write(name, Saved(list));
    }

    /// A report over LONG.DBF, which has 32,001 rows, that prints each row on a page of its own.
    QString LongFile(int count = openEndedPage + 1)
    {
        std::vector<Row> rows(count, Row{Value("Row")});
        MakeTable(scratch.Path("LONG.DBF"), "DBFNTX", Structure("NAME C 3"), rows);
        ReportDocument list;
        list.cDefaultDataPath = scratch.Path();
        tsSection& section = AddSection(list, "LONG.DBF", SectionBandFlags::Body);
        tsBand& body = Band(section, BandType::Body);
        body.lForceEject = true;
        AddField(body, "LONG.NAME", {0, 0, 30, 10});
        return scratch.Write("long.rpt", Saved(list));
    }

    /// Lets the report's runs write PDFs unasked, as the smallest host does, and notes how each ended.
    PtrDevice& WritingPdfs(TsReport& report)
    {
        PtrDevice& device = report.PrinterDevice();
        device.SetPrinterByName(BuiltInPrinter().name);
        device.PromptForFile = false;
        report.TsReportEnded = [this](TsReport& it) { ended.push_back(it.PrinterDevice().LastOutcome()); };
        return device;
    }

    ScratchDirectory scratch;
    QString pdf = scratch.Path("out.pdf");
    std::vector<RunOutcome> ended;
};

/// An export of the host's own, which counts the pages that it is given and notes how the document ended.
struct CountingExport : ExportObject, ShapelessReceiver {
    QString Title() const override { return "Count"; }
    QString GetFileName(QWidget*) override { return {}; }
    bool StartDoc(PtrDevice&, int, int) override { return true; }
    void StartPage() override {}
    ExportReceiver& MFStructure() override { return *this; }
    bool EndPage() override { return ++pages > 0; }
    void EndDoc() override { finish = "delivered"; }
    void AbortDoc() override { finish = "aborted"; }

    bool ExtTextOut(const DrawingState&, int, int, const TextOutRecord&) override { return true; }

    int pages = 0;
    QString finish;
};

TEST_F(ToldRuns, AReportLongerThanThePagesARunMakesFailsAndDeliversNothing)
{
    TsReport report(nullptr, LongFile(), scratch.Path());
    PtrDevice& device = WritingPdfs(report);

    // The pages are those of a print, without the cost of a PDF of that length.
    const auto counting = std::make_shared<CountingExport>();
    report.PrintExport({.target = counting});
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
    EXPECT_TRUE(ToldOnlyOf(Text::TooManyPages));
    EXPECT_EQ(counting->pages, openEndedPage);
    EXPECT_EQ(counting->finish, "aborted");

    // A range that starts past the limit reaches no page of any report.
    device.SetPageNums(true);
    device.SetFromPage(openEndedPage + 1);
    report.Print({.printFile = pdf});
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
    EXPECT_TRUE(ToldOnlyOf(Text::RangeBeyondReport));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_THAT(ended, ElementsAre(RunOutcome::Failed, RunOutcome::Failed));
}

TEST_F(ToldRuns, APreviewSaysThatItsLastPageIsNotTheReportsLast)
{
    const StandInPreviews previews;
    TsReport report(nullptr, LongFile(), scratch.Path());
    PtrDevice& device = report.PrinterDevice();
    report.PrintPreview({}, {.modal = false, .window = PreviewWindowKind::MdiChild});
    ASSERT_TRUE(device.StartPreview());
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
    device.SetNextPageNumber(openEndedPage);
    ASSERT_TRUE(device.CollectPreviewPage());
    EXPECT_EQ(device.CurrentPageNumber(), openEndedPage);
    // As what the preview was doing, not as the report's last step.
    const QString doing = tsLangString(Text::ErrorWhile) + tsLangString(Text::PreviewingReport);
    EXPECT_TRUE(Prompted().errors.size() == 1 && Prompted().errors.front().startsWith(doing))
        << Prompted().errors.join(" | ").toStdString();
    EXPECT_TRUE(ToldOnlyOf(Text::PreviewTooManyPages));
    report.Close();
}

TEST_F(ToldRuns, ARunThatCannotBeginIsRefusedAloudAndEndsFailed)
{
    const StandInPreviews previews;
    TsReport report(nullptr, ListFile(), scratch.Path());
    TsReport sharing(nullptr, ListFile("sharing.rpt"), scratch.Path());
    ASSERT_TRUE(sharing.SetPrinterDevice(report.oPrinter));
    PtrDevice& device = report.PrinterDevice();
    device.PromptForFile = false;
    int ends = 0;
    report.TsReportEnded = sharing.TsReportEnded = [&](TsReport&) { ++ends; };

    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const auto refuse = [&](const Case& refused, TextId why) {
        ends = 0;
        refused.run();
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed) << refused.what;
        EXPECT_EQ(ends, 1) << refused.what;
        EXPECT_TRUE(ToldOnlyOf(why)) << refused.what;
        EXPECT_FALSE(QFile::exists(pdf)) << refused.what;
    };
    const Case print{"print", [&] { report.Print({.printFile = pdf}); }};
    const Case exportIt{"export", [&] { report.PrintExport({.target = QString("PDF"), .fileName = pdf}); }};
    const Case preview{"preview", [&] { report.PrintPreview(); }};
    const Case sharingPrint{"a report sharing the device", [&] { sharing.Print({.printFile = pdf}); }};

    report.PrintPreview({}, {.modal = false, .window = PreviewWindowKind::MdiChild});
    for (const Case& refused : {print, exportIt, preview, sharingPrint}) {
        refuse(refused, Text::PreviewIsOpen);
        // The preview stays, and starts when the event loop comes to it.
        EXPECT_TRUE(device.IsBusy()) << refused.what;
    }

    report.Close();
    for (const Case& refused : {print, exportIt, preview})
        refuse(refused, Text::ReportIsClosed);
}

TEST_F(ToldRuns, ARunStartedWhenTheLastHasEndedIsMade)
{
    // A host that prints, and then exports.
    TsReport report(nullptr, ListFile(), scratch.Path());
    WritingPdfs(report);
    const QString html = scratch.Path("out.html");
    report.TsReportEnded = [&](TsReport& it) {
        ended.push_back(it.PrinterDevice().LastOutcome());
        if (ended.size() == 1)
            it.PrintExport({.target = QString("HTML"), .fileName = html});
    };
    report.Print({.printFile = pdf});
    EXPECT_THAT(ended, ElementsAre(RunOutcome::Delivered, RunOutcome::Delivered));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(QFile::exists(html));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(ToldRuns, AFilterThatLeavesNoRowEndsWithNothingToPrintAndNoWord)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    WritingPdfs(report);
    report.SetFilterExpression("ONE.NAME == 'None'");
    report.Print({.printFile = pdf});
    EXPECT_THAT(ended, ElementsAre(RunOutcome::NothingToPrint));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(ToldRuns, ARunAskedForWhileOneIsGoingIsRefusedAndLeavesThatOnesOutcome)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    PtrDevice& device = WritingPdfs(report);
    // A function of the host's that a variable of the report calls while the report runs.
    int asked = 0;
    // Withdrawn with the test, whose locals it uses.
    const FunctionGroup printingAgain([&] {
        RegisterFunction("PrintAgain", 0, 0, [&](Arguments) {
            ++asked;
            report.Print({.printFile = scratch.Path("again.pdf")});
            return Value("");
        });
    });
    report.SetVarUpdateExpression("Again", "PrintAgain()");
    report.Print({.printFile = pdf});
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Delivered);
    ASSERT_GT(asked, 0);
    EXPECT_THAT(Prompted().Shown(), testing::Each(tsLangString(Text::RunIsGoing)));
    EXPECT_EQ(Prompted().Shown().size(), asked);
    Prompted().messages.clear();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(scratch.Path("again.pdf")));
    // Each refused run ends too, once the run that was going has.
    EXPECT_EQ(ended, std::vector<RunOutcome>(asked + 1, RunOutcome::Delivered));
}

TEST_F(ToldRuns, ExpressionsThatFailOnSomeRowsAreToldInOneMessageAndTheFileIsWhole)
{
    std::vector<Row> rows;
    for (int amount = 1; amount <= 10; ++amount)
        rows.push_back({Value(amount), Value("x")});
    MakeTable(scratch.Path("T.DBF"), "DBFNTX", Structure("AMT N 3, NAME C 8"), rows);
    const QString sometimes = "Iif(T.AMT > 5, T.AMT + T.NAME, T.AMT)";
    const QString filter = "Iif(T.AMT > 8, T.NAME > 1, .T.)";
    const QString update = "Total + " + sometimes;
    ReportDocument built;
    built.cDefaultDataPath = scratch.Path();
    tsSection& section = AddSection(built, "T.DBF");
    AddVariable(section, "Total", "0", update);
    AddField(Band(section, BandType::Body), sometimes, {0, 0, 100, 12}, "999");
    AddField(Band(section, BandType::PostBody), "Total", {0, 0, 100, 12}, "999");
    section.SetFilterExpression(filter);

    // A host like the one that logs every message.
    TsReport report(nullptr, scratch.Write("t.rpt", Saved(built)), scratch.Path());
    const PtrDevice& device = WritingPdfs(report);
    report.Print({.printFile = pdf});

    // Every value prints where it can, and as nothing where it cannot.
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Delivered);
    EXPECT_THAT(Pdf(pdf).Lines(1), ElementsAre("1", "2", "3", "4", "5"));
    ASSERT_EQ(Prompted().messages.size(), 1);
    const RecordingPrompts::Message told = Prompted().messages.front();
    Prompted().messages.clear();
    EXPECT_EQ(told.kind, MessageKind::Information);
    const auto line = [](const QString& expression, int rows, int first) {
        return tsLangString(Text::FailedOnRows)
            .arg(expression, QString::number(rows), QString::number(first), "T");
    };
    EXPECT_THAT(told.text.split(u'\r'),
                UnorderedElementsAre(line(filter, 2, 9), line(sometimes, 3, 6), line(update, 3, 6)));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());

    // The next run is told afresh.
    report.Print({.printFile = pdf});
    EXPECT_EQ(Prompted().messages.size(), 1);
    Prompted().messages.clear();
}

TEST_F(ToldRuns, AVariablesUpdateIsWorkedOutOnceARowAlsoWhereItFails)
{
    std::vector<Row> rows;
    for (int amount = 1; amount <= 6; ++amount)
        rows.push_back({Value(amount), Value("x")});
    MakeTable(scratch.Path("T.DBF"), "DBFNTX", Structure("AMT N 3, NAME C 8"), rows);
    int worked = 0;
    const FunctionGroup counting([&] {
        RegisterFunction("Counted", 1, 1, [&](Arguments a) {
            ++worked;
            return a[0];
        });
    });
    ReportDocument built;
    built.cDefaultDataPath = scratch.Path();
    tsSection& section = AddSection(built, "T.DBF");
    // It fails on the rows past the third, after it has been counted.
    AddVariable(section, "Total", "0", "Total + Counted(T.AMT) + Iif(T.AMT > 3, T.NAME, 0)");
    AddField(Band(section, BandType::Body), "T.AMT", {0, 0, 100, 12}, "999");
    TsReport report(nullptr, scratch.Write("t.rpt", Saved(built)), scratch.Path());
    WritingPdfs(report);
    report.Print({.printFile = pdf});
    EXPECT_THAT(ended, ElementsAre(RunOutcome::Delivered));
    // Once for each row, and twice before the first: as the update is compiled, and as the run tries out
    // the report's expressions.
    EXPECT_EQ(worked, 6 + 2);
    Prompted().messages.clear();
}

TEST_F(ToldRuns, AReportOfExactlyThePagesARunMakesIsWhole)
{
    TsReport report(nullptr, LongFile(openEndedPage), scratch.Path());
    PtrDevice& device = WritingPdfs(report);
    const auto counting = std::make_shared<CountingExport>();
    report.PrintExport({.target = counting});
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Delivered);
    EXPECT_EQ(counting->pages, openEndedPage);
    EXPECT_EQ(counting->finish, "delivered");

    const StandInPreviews previews;
    report.PrintPreview({}, {.modal = false, .window = PreviewWindowKind::MdiChild});
    ASSERT_TRUE(device.StartPreview());
    device.SetNextPageNumber(openEndedPage);
    ASSERT_TRUE(device.CollectPreviewPage());
    EXPECT_EQ(device.CurrentPageNumber(), openEndedPage);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
    report.Close();
}

} // namespace
} // namespace tessaly::test
