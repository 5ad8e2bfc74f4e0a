#include "api/tessaly.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/support/language.h"
#include "engine/support/progress_box.h"
#include "engine/support/texts/printing.h"
#include "harness/dbf_writer.h"
#include "harness/designer.h"
#include "harness/expressions.h"
#include "harness/host.h"
#include "harness/name_swapper.h"
#include "harness/page_records.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "harness/stand_in_preview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>

namespace tessaly::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The fixture of the hosted tests. A test usually calls ListFile() first, changes the tables or
// the report, and compares what Printed() returns with the expected lines.
struct HostedReport : testing::Test {
    /// A list of the names in PEOPLE, each after the value of the variable Prefix.
    QString ListFile()
    {
        // The single row makes the source of a printed line visible: "-Stored" comes from this
        // table, while tests with a rival table give it another name. Each call writes PEOPLE.DBF
        // afresh, so a test's own version of it has to be made after this call.
        People("PEOPLE.DBF", {{"Stored", 1}});
        ReportDocument list;
        list.cDefaultDataPath = scratch.Path();
        tsSection& section = AddSection(list, "PEOPLE.DBF");
        // The variable takes an expression and not a text, hence the inner quotes: '-' evaluates
        // to a single dash, and the row "Stored" prints as "-Stored".
        AddVariable(section, "Prefix", "'-'");
        AddField(Band(section, BandType::Body), "Prefix + PEOPLE.NAME");
        return scratch.Write("list.rpt", Saved(list));
    }

    // Makes a table with a name and an age in the scratch directory and returns its path, which
    // tests compare with the paths named in messages.
    QString People(const QString& file, const std::vector<Row>& rows)
    {
        return MakeTable(scratch.Path(file), "DBFNTX", Structure("NAME C 8, AGE N 3"), rows);
    }

    // Prints to the fixture's PDF and returns the text lines of one page. A run that writes no
    // file gives an empty list, so a refusal can be checked with IsEmpty().
    QStringList Printed(TsReport& report, int page = 1)
    {
        // Without this, a run that fails would be judged by the pages that the run before it left
        // behind.
        QFile::remove(pdf);
        // With prompting on, the run would ask for a file instead of taking printFile, and would
        // end as cancelled when no name is given.
        report.PrinterDevice().PromptForFile = false;
        report.Print({.printFile = pdf});
        return QFile::exists(pdf) ? Pdf(pdf).Lines(page) : QStringList();
    }

    // Declared before pdf, whose initializer calls scratch.Path(): members are initialized in the
    // order of declaration.
    ScratchDirectory scratch;
    QString pdf = scratch.Path("out.pdf");
};

// Of the ages 30, 9, 50 and 40 the filter >= 18 drops Cy, and the descending names give Di, Bea,
// Al. The later filter < 35 keeps 30 and 9, and with the sort order emptied Bea and Cy come out in
// the order of the table.
TEST_F(HostedReport, AHostChoosesTheRowsAndPrintsTheSamePagesTwice)
{
    const QString others = People("OTHERS.DBF", {{"Bea", 30}, {"Cy", 9}, {"Di", 50}, {"Al", 40}});
    TsReport report(nullptr, ListFile(), scratch.Path());
    ASSERT_TRUE(report.IsValid());
    // This call matches the alias by exact case, so "people" is refused. The sort order and the
    // variable's name are more lenient: both are accepted in lower case, and the blanks around "
    // prefix " are ignored.
    EXPECT_FALSE(report.SetTableAttributes("people", {{}, others, {}, {}}));
    EXPECT_TRUE(report.SetTableAttributes("PEOPLE", {{}, others, {}, {}}));
    EXPECT_TRUE(report.SetFilterExpression("PEOPLE.AGE >= 18"));
    EXPECT_TRUE(report.SetSortOrder("people.name desc"));
    EXPECT_TRUE(report.SetVariableValue(" prefix ", "Dr "));

    EXPECT_THAT(Printed(report), ElementsAre("Dr Di", "Dr Bea", "Dr Al"));
    // The second run shows that table, filter, sort order and variable value stay with the report
    // and are not used up by printing.
    EXPECT_THAT(Printed(report), ElementsAre("Dr Di", "Dr Bea", "Dr Al"));
    EXPECT_EQ(report.GetSortOrderText(), "PEOPLE.NAME DESC");

    report.SetFilterExpression("PEOPLE.AGE < 35");
    report.SetSortOrder("");
    // An initial value may also be a block, evaluated for the run. It takes the place of the "Dr "
    // that was set as a value before.
    report.SetVarInitExpression("Prefix", Value(Block([] { return Value("Mx "); })));
    EXPECT_THAT(Printed(report), ElementsAre("Mx Bea", "Mx Cy"));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(HostedReport, TablesAreSwappedWhileReadingAndFoundInAPaddedDataPath)
{
    const QString file = ListFile();
    // Written only so that the data folder exists when the table is made in it.
    scratch.Write("data/keep");
    People("data/OTHERS.DBF", {{"Swapped", 1}});
    // Attributes given to the constructor apply while the report is read, and here the alias
    // "people" is matched although the report says PEOPLE. The file has no folder, so it is found
    // through the data path, whose two trailing blanks must be dropped first.
    TsReport report(nullptr, file, scratch.Path("data") + "  ", {{"people", "OTHERS.DBF", {}, {}, {}, {}}});
    EXPECT_THAT(Printed(report), ElementsAre("-Swapped"));
}

TEST_F(HostedReport, AMissingTableEndsTheRunAndIsLookedForAgainByTheNext)
{
    // The report is loaded while its table still exists. The table is removed only afterwards, so
    // it is the run that meets the gap and not the loading.
    TsReport report(nullptr, ListFile(), scratch.Path());
    QFile::remove(scratch.Path("PEOPLE.DBF"));
    EXPECT_THAT(Printed(report), IsEmpty());
    for (const QString& message : Prompted().Shown())
        EXPECT_THAT(message.toStdString(), HasSubstr("PEOPLE.DBF"));

    // The same report object prints once the table is back, so a failed search must not be
    // remembered.
    People("PEOPLE.DBF", {{"Back", 1}});
    EXPECT_THAT(Printed(report), ElementsAre("-Back"));
}

/// The table that the list report reads, with its rows as they are, and a link to it beside it.
struct LinkedTable {
    // Takes the rows as they are at this moment, so it has to be built after ListFile() and before
    // the first save that is tried on the table.
    explicit LinkedTable(const ScratchDirectory& scratch)
        : path(scratch.Path("PEOPLE.DBF")),
          rows(scratch.Read("PEOPLE.DBF")),
          link(scratch.Path("people.link"))
    {
        // A constructor returns nothing, so the link is checked with EXPECT_TRUE: the ASSERT
        // macros return from the function and cannot be used here.
        EXPECT_TRUE(QFile::link(path, link));
    }

    QString path;
    QByteArray rows;
    QString link;
};

/// Saves the report to the target, and answers what the user was told where the save was refused.
std::optional<std::string> RefusedSave(TsReport& report, const QString& target)
{
    // Cleared first, so that the answer holds only what this save told.
    Prompted().errors.clear();
    Prompted().messages.clear();
    if (report.WriteRpt2File(target))
        return std::nullopt;
    // A refusal without a message gives an empty string and not nullopt. Callers can thus tell a
    // silent refusal from a save that went through.
    return Prompted().Shown().join('\n').toStdString();
}

/// A refusal that names the target and the input that the save would have gone over.
auto TellsOfSaveOver(const QString& target, const QString& input)
{
    // Both names are needed, since they differ when the target is a link: the message then names
    // the link as the target and the table as the input.
    return AllOf(HasSubstr("not saved to " + target.toStdString()), HasSubstr(input.toStdString()));
}

TEST_F(HostedReport, ASaveGoesOverReportsButNeverOverWhatTheyRead)
{
    const QString file = ListFile();
    TsReport report(nullptr, file, scratch.Path());
    // The run comes first, so the report has read its table by the time of the saves. A save
    // before any run is a test of its own.
    ASSERT_THAT(Printed(report), ElementsAre("-Stored"));
    const LinkedTable table(scratch);
    // The link has to be refused as well: writing through it would change the table although the
    // name given is another.
    for (const QString& target : {table.path, table.link}) {
        const auto refusal = RefusedSave(report, target);
        ASSERT_TRUE(refusal) << target;
        EXPECT_THAT(*refusal, TellsOfSaveOver(target, table.path));
    }
    EXPECT_EQ(scratch.Read("PEOPLE.DBF"), table.rows);

    // The report's own file, and a copy that it has saved, are reports.
    for (const QString& target : {file, scratch.Path("copy.rpt"), scratch.Path("copy.rpt")})
        EXPECT_TRUE(report.WriteRpt2File(target)) << target;
    // The loop has saved list.rpt too, so both files come from the same writer and must agree byte
    // for byte.
    EXPECT_EQ(scratch.Read("copy.rpt"), scratch.Read("list.rpt"));
    EXPECT_THAT(Printed(report), ElementsAre("-Stored"));
}

// The report's file and a link to its table swap names all the while that the host saves to the report's
// name: each save goes over the report, or is refused for the table, and the table is never replaced.
TEST_F(HostedReport, ASaveFollowsNoLinkThatTakesTheReportsNameAfterTheCheck)
{
    const QString file = ListFile();
    TsReport report(nullptr, file, scratch.Path());
    ASSERT_THAT(Printed(report), ElementsAre("-Stored"));
    const LinkedTable table(scratch);
    QElapsedTimer elapsed;
    elapsed.start();
    // Works until the end of the test. It is declared after the linked table and so is destroyed
    // before it, which ends the swapping while the table's data still exists.
    const NameSwapper swapper(file, table.link);
    // Stops after 400 saves or ten seconds, whichever comes first, so that a slow disk does not
    // hold up the test run.
    for (int save = 0; save < 400 && !elapsed.hasExpired(10'000); ++save) {
        // Either result is right, depending on which file has the name at that moment. A refusal
        // must still be the one for the table and not some other error.
        if (const auto refusal = RefusedSave(report, file)) {
            EXPECT_THAT(*refusal, TellsOfSaveOver(file, table.path));
        }
        // Compared after each save, so that a failure tells how many saves it took. A check made
        // on the name alone would fail here whenever the link took the name between the check and
        // the writing.
        ASSERT_EQ(scratch.Read("PEOPLE.DBF"), table.rows) << "after " << save << " saves";
    }
}

TEST_F(HostedReport, ASaveBeforeAnyRunGoesOverNoTableThatARunWouldRead)
{
    const QString file = ListFile();
    ASSERT_TRUE(QDir().mkdir(scratch.Path("data")));
    // The name is in lower case while the report stores PEOPLE.DBF, so the table is found only by
    // a search that ignores case.
    const QString table = People("data/people.dbf", {{"Data", 2}});
    const QByteArray rows = scratch.Read("data/people.dbf");
    // Nothing is printed before the saves, so the files to protect have to be worked out from
    // where a run would look.
    TsReport report(nullptr, file, scratch.Path("data"));
    // A new PEOPLE.DBF beside it would be found first by the name that the report stores.
    for (const QString& target : {scratch.Path("data/PEOPLE.DBF"), table}) {
        Prompted().errors.clear();
        Prompted().messages.clear();
        EXPECT_FALSE(report.WriteRpt2File(target)) << target;
        EXPECT_THAT(Prompted().Shown().join('\n').toStdString(), HasSubstr(table.toStdString()));
    }
    EXPECT_EQ(scratch.Read("data/people.dbf"), rows);
    // The refused save to PEOPLE.DBF must not leave a new file behind, not even an empty one.
    EXPECT_THAT(scratch.Entries("data"), ElementsAre("people.dbf"));

    // The table beside the report is looked for only after the one in the data folder.
    EXPECT_TRUE(report.WriteRpt2File(scratch.Path("PEOPLE.DBF")));
    // PEOPLE.DBF beside the report now holds a saved report and no rows. That the list still
    // prints "-Data" proves that the data folder is searched first.
    EXPECT_THAT(Printed(report), ElementsAre("-Data"));
}

TEST_F(HostedReport, NoOutputTakesANameThatATableItReadsHasInAnotherCase)
{
    const QString file = ListFile();
    ASSERT_TRUE(QDir().mkdir(scratch.Path("data")));
    const QString table = People("data/people.dbf", {{"Data", 2}});
    const QString beside = scratch.Path("data/PEOPLE.DBF");
    // Nor does a save, before any run has read the table or after.
    const auto refusesToSave = [&](const TsReport& report) {
        Prompted().messages.clear();
        return !report.WriteRpt2File(beside) &&
               Prompted().Shown().join('\n').contains("differs in case only from that of the file " + table);
    };
    // A temporary report that has never run. The same question is put again further down to a
    // report that has printed.
    EXPECT_TRUE(refusesToSave(TsReport(nullptr, file, scratch.Path("data"))));
    TsReport report(nullptr, file, scratch.Path("data"));
    report.PrinterDevice().PromptForFile = false;
    report.Print({.printFile = beside});
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    EXPECT_THAT(Prompted().errors.join('\n').toStdString(),
                AllOf(HasSubstr("The file " + beside.toStdString() + " could not be written"),
                      HasSubstr("differs in case only from that of the file " + table.toStdString())));
    // The failed print leaves the folder as it was, with no PEOPLE.DBF that the next run would
    // find in place of the table.
    EXPECT_THAT(scratch.Entries("data"), ElementsAre("people.dbf"));
    EXPECT_THAT(Printed(report), ElementsAre("-Data"));
    EXPECT_TRUE(refusesToSave(report));
    EXPECT_THAT(scratch.Entries("data"), ElementsAre("people.dbf"));

    // Another case of a file that the report does not read is a file of its own.
    const QString other = scratch.Path("data/PEOPLE.PDF");
    // The first print creates PEOPLE.PDF, which is then renamed to people.pdf. The second print
    // writes PEOPLE.PDF beside it and is delivered, because the report reads neither file.
    report.Print({.printFile = other});
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Delivered);
    ASSERT_TRUE(QFile::rename(other, scratch.Path("data/people.pdf")));
    report.Print({.printFile = other});
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Delivered);
}

TEST_F(HostedReport, ASaveGoesOverNoIndexOfTheReportBeforeARunOrAfter)
{
    const QString table = People("PEOPLE.DBF", {{"Bo", 1}, {"Al", 2}});
    const QString index = MakeIndex(scratch.Path("NAMES.NTX"), "DBFNTX", table, {{"NAMES", "NAME"}});
    ReportDocument list;
    list.cDefaultDataPath = scratch.Path();
    tsSection& section = AddSection(list, "PEOPLE.DBF");
    // Names the index as an input of the report, next to the table. The file is given without a
    // folder and is found in the scratch directory.
    section.DataSource()->oPrimary->cNtx = "NAMES.NTX";
    AddField(Band(section, BandType::Body), "PEOPLE.NAME");
    const QString file = scratch.Write("list.rpt", Saved(list));
    for (const bool afterARun : {false, true}) {
        // Built anew in each pass, so that the first pass has a report with no run behind it.
        TsReport report(nullptr, file, scratch.Path());
        if (afterARun) {
            ASSERT_EQ(Printed(report).size(), 2);
        }
        // Read after the run and just before the save, so that a difference can come only from the
        // save.
        const QByteArray before = ReadFile(index);
        Prompted().errors.clear();
        Prompted().messages.clear();
        EXPECT_FALSE(report.WriteRpt2File(index)) << afterARun;
        EXPECT_THAT(Prompted().Shown().join('\n').toStdString(), HasSubstr(index.toStdString()));
        EXPECT_TRUE(ReadFile(index) == before);
    }
}

TEST_F(HostedReport, ASaveGoesUnderExactlyTheNameButFindsTheCaseOfItsOwnFile)
{
    const QString own = ListFile();
    scratch.Write("OTHER.RPT", "precious");
    const QString calledOther = scratch.Path("other.rpt");
    // Opened under a name in another case than that of list.rpt on disk. The report is valid, so
    // opening looks for the file whatever its case.
    TsReport report(nullptr, scratch.Path("LIST.RPT"), scratch.Path());
    ASSERT_TRUE(report.IsValid());
    const QByteArray saved = scratch.Read("list.rpt");

    // OTHER.RPT is not the report's own file, so no case is matched for it: the save makes a new
    // other.rpt beside it and the old content stays.
    EXPECT_TRUE(report.WriteRpt2File(calledOther));
    EXPECT_EQ(scratch.Read("OTHER.RPT"), "precious");
    EXPECT_EQ(ReadFile(calledOther), saved);

    // Other content is put into the file first, so that the next comparison proves a save was made
    // and not just that the file was never changed.
    scratch.Write("list.rpt", "earlier");
    EXPECT_TRUE(report.WriteRpt2File(scratch.Path("LIST.RPT")));
    EXPECT_EQ(ReadFile(own), saved);
    // The save under LIST.RPT went into list.rpt, so no second file may have appeared under the
    // name in capitals.
    EXPECT_FALSE(QFile::exists(scratch.Path("LIST.RPT")));
}

TEST_F(HostedReport, ASaveGoesOverNoTableOrMemoOfAGraphBeforeARunOrAfter)
{
    // Only the graphs read the products, and their memos with them.
    const QString file = scratch.Write("graphs.rpt", ReadFile(SampleReport("sales-graphs")));
    // The tables are copied because the test tries to save over them, which must not be tried on
    // the shared samples.
    for (const char* name : {"CUSTOMER.DBF", "ORDERS.DBF", "PRODUCTS.DBF", "PRODUCTS.DBT"})
        scratch.Write(QString("data/") + name, ReadFile(SampleData() + '/' + name));
    for (const bool afterARun : {false, true}) {
        TsReport report(nullptr, file, scratch.Path("data"));
        if (afterARun) {
            report.PrinterDevice().PromptForFile = false;
            report.Print({.printFile = pdf});
            // If this run had failed, the second pass would only repeat the first and prove
            // nothing about a report that has read its products.
            ASSERT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Delivered);
        }
        for (const char* name : {"PRODUCTS.DBF", "PRODUCTS.DBT"}) {
            const QString target = scratch.Path(QString("data/") + name);
            const QByteArray before = ReadFile(target);
            Prompted().errors.clear();
            Prompted().messages.clear();
            EXPECT_FALSE(report.WriteRpt2File(target)) << target.toStdString() << afterARun;
            EXPECT_THAT(Prompted().Shown().join('\n').toStdString(), HasSubstr(target.toStdString()));
            EXPECT_EQ(ReadFile(target), before);
        }
    }
}

TEST_F(HostedReport, SectionZeroIsTheFirstAfterTheTitle)
{
    TsReport report(nullptr, SampleReport("stock-valuation"), SampleData());
    // Called without a number, the method uses section zero, which here is Sections()[1], as the
    // title is Sections()[0]. Other numbers count from one, so section 1 is the title itself.
    EXPECT_EQ(report._GetSection(), report.Sections()[1]);
    EXPECT_EQ(report._GetSection(1), report.Sections()[0]);
    // The nearest numbers outside the range on either side. Setters answer false, the count is 0,
    // and the expression builder hands back the expression it was given.
    for (const int missing : {-1, report.SectionCount() + 1}) {
        EXPECT_FALSE(report.SetPaperSize(PaperA4, missing));
        EXPECT_FALSE(report.SetFilterExpression(".T.", missing));
        EXPECT_EQ(report.GetVariableCount(missing), 0);
        EXPECT_EQ(report.ExpressionBuilder(nullptr, {}, "1", {}, missing), "1");
    }

    // Deletes from the back until only the title remains. Section zero then has nothing to stand
    // for and is null, so callers cannot count on a section being there.
    while (report.SectionCount() > 1)
        report.DeleteSection(*report.Sections().back());
    EXPECT_EQ(report._GetSection(), nullptr);
}

TEST_F(HostedReport, AReportThatDidNotLoadDoesNothing)
{
    // Dropping the last 200 bytes leaves a file that begins well and breaks off, so loading fails
    // part of the way and not at the start.
    const QString cutShort = scratch.Write("cut.rpt", ReadFile(SampleReport("stock-valuation")).chopped(200));
    TsReport report(nullptr, cutShort, SampleData());
    EXPECT_FALSE(report.IsValid());
    EXPECT_THAT(Printed(report), IsEmpty());
    report.PrintPreview();
    report.PrintExport();
    EXPECT_FALSE(report.ShowPrintDlg());
    EXPECT_FALSE(report.ShowSetupDlg());
    EXPECT_EQ(report.FilterExpression(), "");
    EXPECT_EQ(report.SQLFrom(), Value(false));
    // Each run that is asked of it is refused aloud.
    const QStringList shown = Prompted().Shown();
    // One message from loading and one each from the print, the preview and the export. The two
    // dialogs and the queries answer false or empty without telling the user.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_THAT(shown.front().toStdString(), testing::HasSubstr("cut.rpt\", the record at byte"));
    EXPECT_THAT(shown.mid(1), testing::Each(tsLangString(Text::ReportIsClosed)));
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    Prompted().messages.clear();
}

TEST_F(HostedReport, ThePaperIsTheOneThatTheHostSet)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    EXPECT_TRUE(report.SetPaperSize(PaperUserDefined) && report.SetPaperWidth(4) && report.SetPaperLength(6));
    Printed(report);
    // Page sizes in a PDF are in points, 72 to the inch: 4 inches give 288 and 6 give 432.
    EXPECT_EQ(Pdf(pdf).PageSizes().value(0).toSize(), QSize(288, 432));
    // A paper size set by the host belongs to its run and is not an edit of the report, so it does
    // not count as a change to be saved.
    EXPECT_FALSE(report.RptUpdated());
}

TEST_F(HostedReport, ThePaperThatTheUserChoseReachesEverySection)
{
    struct User : Prompts {
        // Plays a user who picks landscape and confirms. The block is passed by reference, so the
        // change reaches the caller, and true stands for OK.
        bool EditPrinterSetup(QWidget*, PrintDialogBlock& block) override
        {
            block.devMode.dmOrientation = OrientationLandscape;
            return true;
        }
    } user;
    // Puts the user in force for the rest of the test. It is declared after the object it refers
    // to, so it is gone before that object is.
    const ScopedPrompts inForce(user);

    TsReport report(nullptr, SampleReport("stock-valuation"), SampleData());
    EXPECT_TRUE(report.ShowSetupDlg());
    EXPECT_FALSE(report.RptUpdated());
    Printed(report);
    // Each sheet is checked, because a choice that reached only the first section would leave
    // later pages in portrait.
    for (const QSizeF sheet : Pdf(pdf).PageSizes())
        EXPECT_GT(sheet.width(), sheet.height());
}

TEST_F(HostedReport, CopiesComeOutCollatedAndNot)
{
    TsReport report(nullptr, SampleReport("order-list"), SampleData());
    Printed(report);
    const QStringList p = Pdf(pdf).PageTexts();
    ASSERT_EQ(p.size(), 3);

    // The copies stay set on the device for both runs that follow. Collated, three pages come out
    // as 1 2 3 1 2 3, and otherwise as 1 1 2 2 3 3.
    report.PrinterDevice().SetCopies(2);
    Printed(report);
    EXPECT_EQ(Pdf(pdf).PageTexts(), p + p);
    report.PrinterDevice().SetCollateCopies(false);
    Printed(report);
    EXPECT_THAT(Pdf(pdf).PageTexts(), ElementsAre(p[0], p[0], p[1], p[1], p[2], p[2]));
}

TEST_F(HostedReport, ItMayBeClosedFromTheEndOfItsOwnRun)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    int ends = 0;
    // Closes the report from inside its own run. What the run does after this call must not rely
    // on the sections, which are gone by the time Print() returns.
    report.TsReportEnded = [&](TsReport& ended) {
        ++ends;
        ended.Close();
    };
    EXPECT_THAT(Printed(report), ElementsAre("-Stored"));
    EXPECT_EQ(report.SectionCount(), 0);
    // Expressions elsewhere no longer see the device of a report that is closed.
    EXPECT_EQ(Evaluate("InPrint()"), Value(true));
    // A second Close() on a report already closed has to pass without a message, as the single one
    // expected below shows.
    report.Close();
    // A run asked of it afterwards is refused as others are.
    EXPECT_THAT(Printed(report), IsEmpty());
    // One end for the delivered run and one for the refused run, in which the handler closes the
    // closed report once more.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    EXPECT_THAT(Prompted().Shown(), ElementsAre(tsLangString(Text::ReportIsClosed)));
    Prompted().messages.clear();
}

TEST_F(HostedReport, AWindowOfTheHostsThatGoesFirstOwnsNothingAfterwards)
{
    auto window = std::make_unique<QWidget>();
    // This report goes first, but its device lives on through the report that shares it. That
    // covers a device whose maker can no longer tell it that the window is gone.
    auto owned = std::make_unique<TsReport>(window.get(), ListFile(), scratch.Path());
    TsReport sharing(nullptr, ListFile(), scratch.Path());
    ASSERT_TRUE(sharing.SetPrinterDevice(owned->oPrinter));
    TsReport report(window.get(), ListFile(), scratch.Path());
    owned.reset();

    // The window is destroyed before the reports that name it. The report and both devices must
    // have let go of it, or the prints below would use a dangling pointer.
    window.reset();
    EXPECT_EQ(report.oWindow, nullptr);
    EXPECT_EQ(report.PrinterDevice().WindowOwner(), nullptr);
    EXPECT_EQ(sharing.PrinterDevice().WindowOwner(), nullptr);
    EXPECT_THAT(Printed(report), ElementsAre("-Stored"));
    EXPECT_THAT(Printed(sharing), ElementsAre("-Stored"));
}

TEST_F(HostedReport, ARequestThatStartsNoRunIsNotTakenForTheRunBefore)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    const PtrDevice& device = report.PrinterDevice();
    const ExportOptions delivered{.target = QString("PDF"), .fileName = pdf};
    // As a print does, an export that is refused fails, and one whose file is asked for and not given is
    // cancelled.
    for (const auto& [nothing, outcome] :
         {std::pair{ExportOptions{.target = QString("XLS"), .fileName = pdf}, RunOutcome::Failed},
          std::pair{ExportOptions{.target = QString("PDF"), .fileName = "  "}, RunOutcome::Cancelled}}) {
        // Each pass starts from a delivered run, so an outcome that was merely left over would
        // show as Delivered and fail the check.
        report.PrintExport(delivered);
        ASSERT_EQ(device.LastOutcome(), RunOutcome::Delivered);
        report.PrintExport(nothing);
        EXPECT_EQ(device.LastOutcome(), outcome);
    }
    Prompted().errors.clear();

    // Nor is a run asked of a report without sections that shares the device: that one fails aloud.
    TsReport empty(nullptr, scratch.Path("missing.rpt"), scratch.Path());
    // A file that does not exist gives a report without sections, which can still be given a
    // device.
    ASSERT_FALSE(empty.IsValid());
    Prompted().messages.clear();
    ASSERT_TRUE(empty.SetPrinterDevice(report.oPrinter));
    // Print, export and preview are each tried, as each has its own way in and must set the
    // outcome on the shared device itself.
    for (const auto& request : std::initializer_list<std::function<void()>>{
             [&] { empty.Print({.printFile = pdf}); }, [&] { empty.PrintExport(delivered); },
             [&] { empty.PrintPreview(); }}) {
        report.PrintExport(delivered);
        ASSERT_EQ(device.LastOutcome(), RunOutcome::Delivered);
        request();
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
    }
    EXPECT_THAT(Prompted().Shown(), testing::Each(tsLangString(Text::ReportIsClosed)));
    Prompted().messages.clear();
}

TEST_F(HostedReport, AConditionThatDoesNotCompileFailsEveryKindOfRunAndLeavesTheEarlierFile)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    const PtrDevice& device = report.PrinterDevice();
    report.PrinterDevice().PromptForFile = false;
    // The HTML export goes to the PDF's name as well, so one file is enough to show whether any of
    // the runs has written something.
    const std::vector<std::function<void()>> runs = {
        [&] { report.Print({.printFile = pdf}); },
        [&] { report.PrintExport({.target = QString("PDF"), .fileName = pdf}); },
        [&] { report.PrintExport({.target = QString("HTML"), .fileName = pdf}); }};
    using Setter = bool (TsReport::*)(const QString&, int);
    // The section 0 is passed in the calls below because a call through a pointer to a member
    // cannot use default arguments.
    for (const Setter set : {&TsReport::SetFilterExpression, &TsReport::SetWhileExpression}) {
        // The table has AGE but no AGX. The setter accepts the text all the same, and the mistake
        // comes to light only when a run compiles it.
        ASSERT_TRUE((report.*set)("PEOPLE.AGX > 1", 0));
        for (const auto& run : runs) {
            // Put back before each run, so that every kind of run is tested against a file it
            // could have destroyed.
            scratch.Write("out.pdf", "earlier");
            run();
            EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
            EXPECT_EQ(scratch.Read("out.pdf"), "earlier");
        }
        // An empty expression removes the condition, and the same report prints again, so the
        // failure was not kept.
        ASSERT_TRUE((report.*set)("", 0));
        EXPECT_THAT(Printed(report), ElementsAre("-Stored"));
    }
    Prompted().errors.clear();
}

TEST_F(HostedReport, PaperAndMarginsOfAnySizeStillLayOut)
{
    // Far too large, negative, not a number and infinite. The last two get past simple range
    // checks easily: every ordered comparison with a NaN is false.
    for (const double inches :
         {1e9, -1e9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        TsReport report(nullptr, ListFile(), scratch.Path());
        report.SetPaperSize(PaperUserDefined);
        report.SetPaperWidth(inches);
        report.SetPaperLength(inches);
        for (const auto margin : {&TsReport::SetTopMargin, &TsReport::SetLeftMargin,
                                  &TsReport::SetBottomMargin, &TsReport::SetRightMargin})
            (report.*margin)(inches, 0);
        Printed(report);
        // Any outcome will do except None: the run must come to an end and say how, whether or not
        // such paper can be printed.
        EXPECT_NE(report.PrinterDevice().LastOutcome(), RunOutcome::None) << inches;
    }
}

TEST_F(HostedReport, ACrossTabWhoseLinesOrColumnsDoNotCompilePrintsNothing)
{
    // Every customer's sums would go to one unnamed line, or every quarter's to one unnamed column.
    for (QString tsCrossTabSection::*const key : {&tsCrossTabSection::cRowExp, &tsCrossTabSection::cColExp}) {
        ReportDocument written;
        ASSERT_TRUE(ReadSample(written, "quarterly-sales"));
        const auto found = std::ranges::find_if(written.Sections(), &tsSection::IsCrossTab);
        ASSERT_NE(found, written.Sections().end());
        // The cast is valid because the search above stopped at a section for which IsCrossTab()
        // holds.
        static_cast<tsCrossTabSection&>(**found).*key = "Customer.Nosuchh";
        TsReport report(nullptr, scratch.Write("typo.rpt", Saved(written)), SampleData());
        // Run twice, because the second run has to fail and tell of it again, not print from what
        // the first one left.
        for (int run = 1; run <= 2; ++run) {
            EXPECT_THAT(Printed(report), IsEmpty());
            EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
            const QStringList told = Prompted().Shown();
            Prompted().errors.clear();
            Prompted().messages.clear();
            ASSERT_EQ(told.size(), 1) << "told once in each run: " << told.join('|').toStdString();
            EXPECT_THAT(told.front().toStdString(), HasSubstr("Customer.Nosuchh"));
        }
    }
}

TEST_F(HostedReport, ReportsMayShareADeviceAndOutliveEachOther)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    auto other = std::make_unique<TsReport>(nullptr, SampleReport("order-list"), SampleData());
    EXPECT_TRUE(other->SetPrinterDevice(report.oPrinter));
    EXPECT_THAT(Printed(report), ElementsAre("-Stored"));
    EXPECT_THAT(Printed(*other), Contains("Ardenmoor Trading Company"));
    other.reset();
    // The device outlives the report that printed on it last, so it must drop its pointer to that
    // report. The remaining report can then use it again.
    EXPECT_EQ(report.PrinterDevice().ReportOwner(), nullptr);
    EXPECT_THAT(Printed(report), ElementsAre("-Stored"));
}

TEST_F(HostedReport, ClausesAreThoseOfAQueryAndNothingToATable)
{
    TsReport list(nullptr, ListFile(), scratch.Path());
    // A report on a table accepts the clause without complaint but does not keep it: reading it
    // back gives an empty value.
    EXPECT_TRUE(list.SetSQLOrderBy("1"));
    EXPECT_EQ(list.SQLOrderBy(), Value());
    EXPECT_FALSE(list.SQLAlwaysSelectAll());

    TsReport query(nullptr, SampleReport("sql-orders"));
    // The report on a query keeps the clause and returns it as it was given.
    EXPECT_TRUE(query.SetSQLFilterWhere("1 = 0"));
    EXPECT_EQ(query.SQLFilterWhere(), Value("1 = 0"));
    EXPECT_EQ(query.SQLDistinct(), Value(false));
}

/// A progress box that lets events through while the pages are produced, as the one on screen does.
struct BusyProgress : RecordingPrompts {
    struct Box : ProgressBox {
        // Handles waiting events each time the run asks whether to quit, and answers false, so the
        // run goes on. Timers can thus fire in the middle of a print.
        bool Quit() override
        {
            QCoreApplication::processEvents();
            return false;
        }
    };

    std::unique_ptr<ProgressBox> OpenProgressBox(QWidget*, const QString&, const QString&) override
    {
        return std::make_unique<Box>();
    }
};

TEST(HostedDesigner, AReportThatIsBeingPrintedIsNotReplacedButClosedAfterwards)
{
    DesignerFrame frame;
    TsReport& report = frame.OpenSample("statements");
    report.PrinterDevice().PromptForFile = false;
    const QString pdf = frame.files.Path("out.pdf");
    // A first print without interruption gives the pages that the disturbed print has to match.
    report.Print({.printFile = pdf});
    const QStringList pages = Pdf(pdf).PageTexts();

    BusyProgress busy;
    const ScopedPrompts inForce(busy);
    report.SetYieldAfter(0);
    int tries = 0;
    // A timer of zero waits in the event queue until events are processed. None are before
    // Print(), so it fires from the progress box, while the report is being printed.
    QTimer::singleShot(0, &frame, [&] {
        ++tries;
        // NewRpt() is tried only if LoadRpt() has refused, so a false result means that both did.
        EXPECT_FALSE(report.LoadRpt(SampleReport("order-list")) || report.NewRpt());
        // Close() during a run is only noted: the sections are still there right after it, and are
        // gone once Print() has returned.
        report.Close();
        EXPECT_GT(report.SectionCount(), 0);
    });
    QFile::remove(pdf);
    report.Print({.printFile = pdf});
    // Proves that the timer did fire during the print. Otherwise the checks inside it would have
    // been skipped unseen.
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(Pdf(pdf).PageTexts(), pages);
    EXPECT_EQ(report.SectionCount(), 0);
    EXPECT_EQ(report.Window(), nullptr);
    EXPECT_THAT(busy.Shown(), IsEmpty());
}

TEST_F(HostedReport, TheHostHearsOfTheEndOfEveryRunThatIsRefusedOrCancelledBeforeItStarts)
{
    const QString file = ListFile();
    TsReport report(nullptr, file, scratch.Path());
    PtrDevice& device = report.PrinterDevice();
    std::vector<RunOutcome> ended;
    // Records the outcome as it stands when the host is told, so the device must have set it
    // before the call and not after.
    report.TsReportEnded = [&](TsReport& it) { ended.push_back(it.PrinterDevice().LastOutcome()); };
    struct Case {
        const char* what;
        // Goes into PromptForFile before the run. With it on, the file is asked for and none is
        // given, which is a cancel. With it off, a blank name is a failure.
        bool asking;
        std::function<void()> run;
        RunOutcome outcome;
    };
    // The first two cases name the report's own file as the output, which must be refused. The
    // delivered case comes last and shows that an ordinary run ends just once too.
    const Case cases[] = {
        {"printed over the report", false, [&] { report.Print({.printFile = file}); }, RunOutcome::Failed},
        {"exported over the report", false,
         [&] { report.PrintExport({.target = QString("HTML"), .fileName = file}); }, RunOutcome::Failed},
        {"no print file given", true, [&] { report.Print({.printFile = pdf}); }, RunOutcome::Cancelled},
        {"no export file given", true, [&] { report.PrintExport({.target = QString("PDF")}); },
         RunOutcome::Cancelled},
        {"no export file named", false,
         [&] { report.PrintExport({.target = QString("PDF"), .fileName = "  "}); }, RunOutcome::Failed},
        {"an unknown export type", false,
         [&] { report.PrintExport({.target = QString("XLS"), .fileName = pdf}); }, RunOutcome::Failed},
        {"delivered", false, [&] { report.Print({.printFile = pdf}); }, RunOutcome::Delivered},
    };
    for (const Case& refused : cases) {
        device.PromptForFile = refused.asking;
        ended.clear();
        refused.run();
        EXPECT_EQ(device.LastOutcome(), refused.outcome) << refused.what;
        // Exactly one element: a refusal must be neither silent nor told twice.
        EXPECT_THAT(ended, ElementsAre(refused.outcome)) << refused.what;
    }
    // The report file still holds what the report would save, so neither the print nor the export
    // over it has written anything.
    EXPECT_EQ(scratch.Read("list.rpt"), Saved(report));
    Prompted().errors.clear();
}

TEST_F(HostedReport, AnUnknownExportTypeIsToldAsAMissingExportModuleIs)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    report.PrintExport({.target = QString("XLS"), .fileName = pdf});
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    ASSERT_EQ(Prompted().messages.size(), 1);
    const RecordingPrompts::Message& told = Prompted().messages.front();
    EXPECT_EQ(told.kind, MessageKind::Error);
    EXPECT_EQ(told.caption, tsLangString(Text::ExportErrorCaption));
    EXPECT_THAT(told.text.toStdString(), HasSubstr("\"XLS\""));
    // The type is refused before the file is opened, so not even an empty one is left.
    EXPECT_FALSE(QFile::exists(pdf));
    Prompted().messages.clear();
}

TEST_F(HostedReport, RunsThatTheHostGivesNoNameAreNamedForTheReport)
{
    // Its title, or else its file's name without the extension.
    const QString file = ListFile();
    // With the title "People, listed" that text is expected, and with none the name "list", from
    // list.rpt.
    for (const QString& title : {QString("People, listed"), QString()}) {
        TsReport report(nullptr, file, scratch.Path());
        report.cReportTitle = title;
        const QString expected = title.isEmpty() ? "list" : title;
        report.PrinterDevice().PromptForFile = false;
        report.Print({.printFile = pdf});
        EXPECT_EQ(Pdf(pdf).Title(), expected);
        report.PrintExport({.target = QString("PDF"), .fileName = pdf});
        EXPECT_EQ(Pdf(pdf).Title(), expected);
        report.PrintExport({.target = QString("HTML"), .fileName = scratch.Path("out.html")});
        EXPECT_THAT(scratch.Read("out.html").toStdString(),
                    HasSubstr("<title>" + expected.toHtmlEscaped().toStdString() + "</title>"));

        // A name given by the host goes before the title of the report, in a print as in an
        // export.
        report.Print({.jobName = "Given", .printFile = pdf});
        EXPECT_EQ(Pdf(pdf).Title(), "Given");
        report.PrintExport({.target = QString("PDF"), .fileName = pdf, .title = "Given"});
        EXPECT_EQ(Pdf(pdf).Title(), "Given");
    }
}

/// A preview whose window the test stands in for.
struct PreviewedReport : HostedReport {
    // Opens a preview and starts its run. It is for previews that are expected to start: tests of
    // a failing start make the two calls themselves. An ASSERT here leaves only this function, not
    // the test that calls it.
    static void Open(TsReport& report)
    {
        report.PrintPreview({}, {.window = PreviewWindowKind::MdiChild});
        ASSERT_TRUE(report.PrinterDevice().StartPreview());
    }

    // Asks for a page by its number and returns its texts, or an empty list if no page could be
    // collected.
    static QStringList Page(TsReport& report, int page)
    {
        PtrDevice& device = report.PrinterDevice();
        device.SetNextPageNumber(page);
        return device.CollectPreviewPage() ? TextsOf(*device.MetaHandle()) : QStringList();
    }

    // Stands in for the preview windows as long as the test lives, so that none has to be shown on
    // screen.
    StandInPreviews previews;
};

TEST_F(PreviewedReport, APageIsTheSameHoweverItIsReached)
{
    for (const char* sample :
         {"product-notes", "sales-by-region", "statements", "small-accounts", "order-list"}) {
        SCOPED_TRACE(sample);
        TsReport report(nullptr, SampleReport(sample), SampleData());
        Open(report);
        const PtrDevice& device = report.PrinterDevice();
        QList<QStringList> pages;
        // Reads forward until the last page is reached. An empty page also ends the loop, so a
        // page that cannot be collected does not keep it running for ever.
        while (pages.size() < device.LastPageNumber() && (pages.isEmpty() || !pages.last().isEmpty()))
            pages += Page(report, static_cast<int>(pages.size()) + 1);

        // A number past the end leads to the last page and sets the current number to it, which is
        // where the way back starts.
        EXPECT_EQ(Page(report, 99), pages.last());
        EXPECT_EQ(device.CurrentPageNumber(), pages.size());
        // Going backwards asks for pages that were passed long ago, and they must equal the ones
        // seen on the way forward.
        for (int page = device.CurrentPageNumber(); page >= 1; --page)
            EXPECT_EQ(Page(report, page), pages[page - 1]);
    }
}

TEST_F(PreviewedReport, OneThatCannotRunEndsFailedAndOneThatRunsEndsNone)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    const PtrDevice& device = report.PrinterDevice();
    int endings = 0;
    report.TsReportEnded = [&](TsReport&) { ++endings; };
    // Previews and closes without printing, and returns the outcome that is left: None, since
    // looking at pages delivers nothing.
    const auto preview = [&] {
        Open(report);
        report.Close();
        return device.LastOutcome();
    };
    report.SetFilterExpression("PEOPLE.AGX > 1");
    report.PrintPreview({}, {.window = PreviewWindowKind::MdiChild});
    EXPECT_FALSE(report.PrinterDevice().StartPreview());
    // Closes the preview without going on to print. The start has failed already, and the host
    // must still hear of one end and not two.
    report.PrinterDevice()._QuitPreview(false);
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
    EXPECT_EQ(endings, 1);
    Prompted().errors.clear();

    report.SetFilterExpression("");
    EXPECT_EQ(preview(), RunOutcome::None);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

/// A filter that no row passes leaves nothing to show: the host hears of one end and the user is told why.
TEST_F(PreviewedReport, OneWithNothingToPrintEndsSoAndSaysSo)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    PtrDevice& device = report.PrinterDevice();
    int endings = 0;
    report.TsReportEnded = [&](TsReport&) { ++endings; };
    // The only row has the age 1, so no row passes.
    report.SetFilterExpression("PEOPLE.AGE > 500");
    report.PrintPreview({}, {.window = PreviewWindowKind::MdiChild});
    EXPECT_FALSE(device.StartPreview());
    device._QuitPreview(false);
    EXPECT_EQ(device.LastOutcome(), RunOutcome::NothingToPrint);
    EXPECT_EQ(endings, 1);
    ASSERT_EQ(Prompted().Shown().size(), 1);
    EXPECT_THAT(Prompted().Shown()[0].toStdString(), HasSubstr("nothing to print"));
}

TEST_F(PreviewedReport, APrintHandedOnByItEndsOnceHoweverItEnds)
{
    // The preview has started the report, so its end is the one the host hears of, refused or not.
    const QString file = ListFile();
    TsReport report(nullptr, file, scratch.Path());
    PtrDevice& device = report.PrinterDevice();
    // Both prompts are off, so that the print that follows the preview takes the file given in the
    // request and asks nothing.
    device.PromptForFile = device.PromptForPrintDlg = false;
    int endings = 0;
    report.TsReportEnded = [&](TsReport&) { ++endings; };
    // The report's own file makes the handed-on print fail, and the PDF lets it succeed. The host
    // must hear of one end in both cases.
    const std::pair<QString, RunOutcome> cases[] = {{file, RunOutcome::Failed}, {pdf, RunOutcome::Delivered}};
    for (const auto& [target, outcome] : cases) {
        endings = 0;
        report.PrintPreview({.printFile = target}, {.window = PreviewWindowKind::MdiChild});
        ASSERT_TRUE(device.StartPreview());
        // Here true hands the report on from the preview to the printer, where the other tests
        // pass false to leave it.
        device._QuitPreview(true);
        EXPECT_EQ(device.LastOutcome(), outcome) << target.toStdString();
        EXPECT_EQ(endings, 1) << target.toStdString();
    }
    EXPECT_EQ(scratch.Read("list.rpt"), Saved(report));
    Prompted().errors.clear();
    Prompted().messages.clear();
}

TEST_F(PreviewedReport, WithATableMissingEndsFailed)
{
    const QString file = ListFile();
    // Removed before the report is loaded. Loading does not need the table, so the failure is told
    // once, when the preview starts.
    ASSERT_TRUE(QFile::remove(scratch.Path("PEOPLE.DBF")));
    TsReport report(nullptr, file, scratch.Path());
    report.PrintPreview({}, {.window = PreviewWindowKind::MdiChild});
    EXPECT_FALSE(report.PrinterDevice().StartPreview());
    report.PrinterDevice()._QuitPreview(false);
    EXPECT_EQ(report.PrinterDevice().LastOutcome(), RunOutcome::Failed);
    EXPECT_THAT(Prompted().Shown(), testing::SizeIs(1));
    Prompted().messages.clear();
    Prompted().errors.clear();
}

TEST_F(PreviewedReport, AChangeRestartsThePreviewAndClosingEndsIt)
{
    TsReport report(nullptr, ListFile(), scratch.Path());
    Open(report);
    report.SetVariableValue("Prefix", "+");
    // Marking the report as changed restarts the open preview at once: the page held by the device
    // shows the new prefix without being asked for again.
    report.SetRptUpdated(true);
    EXPECT_TRUE(report.RptUpdated());
    EXPECT_THAT(TextsOf(*report.PrinterDevice().MetaHandle()), ElementsAre("+Stored"));

    // Closing the report must end its preview as well, or the window would go on showing a report
    // that has no sections.
    report.Close();
    EXPECT_FALSE(report.PrinterDevice().InPreview());
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

} // namespace
} // namespace tessaly::test
