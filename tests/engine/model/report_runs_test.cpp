/*
 * Runs small built reports and stored samples through printing, export, preview and the paper
 * dialogs, and checks the outcome, the files on disk, the texts shown to the user and the state
 * that the report keeps. A test builds or loads a report, picks the built-in printer or sets its
 * prompting where the case needs it, runs it, and then reads LastOutcome and the scratch folder.
 * Errors and messages gather in the object behind Prompted() across runs, so a test that counts
 * them per run has to empty the lists in between. The two report fixtures put a file with known
 * content at the target first, which shows whether a run has written there.
 */
#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/drawobjects/picture.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/texts/datasources.h"
#include "engine/support/texts/expressions.h"
#include "engine/support/texts/model.h"
#include "harness/dbf_writer.h"
#include "harness/expectations.h"
#include "harness/pdf.h"
#include "harness/put_bytes.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "harness/stand_in_preview.h"
#include "platform/spooler/paper.h"
#include "platform/spooler/printers.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gmock/gmock.h>
#include <tuple>
#include <utility>
#include <vector>

namespace tessaly::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Answers the question for a print file with what it offers, as a user who agrees would.
struct AgreeingUser : RecordingPrompts {
    // Notes the suggestion before handing it back, so a test can see both that the question was
    // asked and which name it carried.
    QString GetPrintFileName(QWidget*, const QString& suggestion) override
    {
        offered += suggestion;
        return suggestion;
    }

    // One entry for each question, in the order asked; a run that does not ask adds nothing.
    QStringList offered;
};

/// A report whose file names where its output goes, over a file that is there already.
struct StoredPrintFile : testing::Test {
    // The members are initialised before this body, so the scratch folder, the stored name and the
    // earlier file exist by the time the report is written.
    StoredPrintFile()
    {
        // The stored name passes through this folder and out again, so the folder has to exist
        // wherever the system resolves a path part by part.
        QDir().mkdir(folder.Path("pwned"));
        ReportDocument written;
        AddText(Band(AddSection(written), BandType::Body), "Confidential");
        // The name is set on one document and reaches the other through its saved bytes. Assigning
        // it to the loaded report directly would make it a name given by the host, which the tests
        // treat differently.
        written.cPrintFile = stored;
        Load(report, Saved(written));
        report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        // With the question switched off nobody can agree to the stored name, so the run has to
        // decide without an answer.
        report.oPrinter->PromptForFile = false;
    }

    bool Untouched() const { return folder.Read("pwned.out") == "earlier"; }
    RunOutcome Outcome() const { return report.oPrinter->LastOutcome(); }

    // Has to stay the first member, because the initialisers of the two names below call it.
    ScratchDirectory folder;
    // Leads to pwned.out beside the folder, the same file as earlier, but is spelled differently;
    // the tests can therefore tell whether a message or a question repeats the name as it was
    // stored.
    const QString stored = folder.Path("pwned/../pwned.out");
    const QString earlier = folder.Write("pwned.out", "earlier");
    ReportDocument report;
};

TEST_F(StoredPrintFile, IsNotWrittenUnasked)
{
    // No file is passed here, which leaves the name from the report's own file as the only
    // candidate.
    report.Print();
    EXPECT_EQ(Outcome(), RunOutcome::Failed);
    report.PrintExport({.target = QString("PDF")});
    EXPECT_TRUE(Untouched());
    // One error from the print and one from the export. The count also keeps the loop below from
    // passing over an empty list.
    ASSERT_EQ(Prompted().errors.size(), 2);
    for (const QString& error : Prompted().errors)
        EXPECT_THAT(error.toStdString(), HasSubstr(stored.toStdString()));
}

TEST_F(StoredPrintFile, IsOfferedToTheUserAndWrittenWhereTheHostSays)
{
    // Declared before the object that installs it, so it is still alive when that one goes out of
    // scope.
    AgreeingUser user;
    const ScopedPrompts asking(user);
    // The same stored name that is refused without a question is accepted once the user has been
    // asked and has agreed.
    report.oPrinter->PromptForFile = true;
    report.Print();
    EXPECT_EQ(Outcome(), RunOutcome::Delivered);
    // Asked exactly once, with the name as stored, the detour through the folder included.
    EXPECT_THAT(user.offered, ElementsAre(stored));
    EXPECT_TRUE(folder.Read("pwned.out").startsWith("%PDF"));

    // From here on no question is asked; the name counts because the host gives it, as an argument
    // or by setting the property after loading.
    report.oPrinter->PromptForFile = false;
    for (const QString& name : {QString("by-argument.pdf"), QString("by-property.pdf")}) {
        // The file exists before the run, so the check for a PDF proves that a name from the host
        // may replace a file.
        folder.Write(name, "earlier");
        // The argument comes first and the property second. The export after the loop depends on
        // this order, as it takes its file from the property that the second pass leaves behind.
        if (name.startsWith("by-argument"))
            report.Print({.printFile = folder.Path(name)});
        else
            report.cPrintFile = folder.Path(name), report.Print();
        EXPECT_EQ(Outcome(), RunOutcome::Delivered) << name;
        EXPECT_TRUE(folder.Read(name).startsWith("%PDF")) << name;
    }
    // Without a file name of its own the export falls back on cPrintFile, so the PDF just written
    // there turns into HTML.
    report.PrintExport({.target = QString("HTML")});
    EXPECT_TRUE(folder.Read("by-property.pdf").startsWith("<!DOCTYPE"))
        << folder.Read("by-property.pdf").left(40).constData();
    EXPECT_THAT(user.errors, testing::IsEmpty());
}

TEST(StoredPrintFiles, OfBlanksNameNoFileForAnExport)
{
    // Nor are they a name that spares the user the question.
    const ScratchDirectory folder;
    // A relative name would be written to the current folder. Making that the empty scratch folder
    // lets the check of its entries catch such a file; the old folder is put back at the end for
    // the tests that follow.
    const QString outer = QDir::currentPath();
    QDir::setCurrent(folder.Path());
    ReportDocument written;
    AddText(Band(AddSection(written), BandType::Body), "Confidential");
    written.cPrintFile = "   ";
    ReportDocument report;
    Load(report, Saved(written));
    // The first pass may ask for a name and the second may not; neither may deliver anything.
    for (const bool prompt : {true, false}) {
        report.oPrinter->PromptForFile = prompt;
        report.PrintExport({.target = QString("PDF")});
        EXPECT_NE(report.oPrinter->LastOutcome(), RunOutcome::Delivered) << prompt;
    }
    EXPECT_THAT(folder.Entries(), testing::IsEmpty());
    // Of the two exports just one ends in an error. Taking the list with exchange leaves it empty
    // for whatever runs next.
    EXPECT_EQ(std::exchange(Prompted().errors, {}).size(), 1);
    QDir::setCurrent(outer);
}

TEST(StoredPrintFiles, KeepTheFolderTheyMeanWhenTheHostHandsThemOn)
{
    // The name comes from another system; any name of the host's own is written exactly as given.
    const ScratchDirectory folder;
    // Creates the folder as Out, while the report below stores it as OUT, so the stored name fits
    // only when case is ignored.
    folder.Write("Out/keep");
    ReportDocument written;
    AddText(Band(AddSection(written), BandType::Body), "Confidential");
    // Mixes the scratch path with a backslash and a folder in another case. Handed on by the host,
    // it has to end up as Stored.pdf inside Out.
    written.cPrintFile = folder.Path("OUT") + "\\Stored.pdf";
    ReportDocument report;
    Load(report, Saved(written));
    report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
    report.oPrinter->PromptForFile = false;

    // The argument equals the stored name, so it is still read as a name from the other system,
    // although the host passes it.
    report.Print({.printFile = report.cPrintFile});
    EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
    EXPECT_TRUE(folder.Read("Out/Stored.pdf").startsWith("%PDF"));
    // An export has to find the same file by the same rule; the change from PDF to HTML shows that
    // it was written anew.
    report.PrintExport({.target = QString("HTML"), .fileName = report.cPrintFile});
    EXPECT_TRUE(folder.Read("Out/Stored.pdf").startsWith("<!DOCTYPE"));
    // This name differs from the stored one, so it is taken literally. There is no folder called
    // OUT where case counts, and the run fails instead of falling back on Out.
    report.Print({.printFile = folder.Path("OUT/Given.pdf")});
    EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Failed);
    // Nothing called Given.pdf may appear here, and the file that was in the folder stays.
    EXPECT_THAT(folder.Entries("Out"), ElementsAre("Stored.pdf", "keep"));
    EXPECT_THAT(std::exchange(Prompted().errors, {}).join('|').toStdString(), HasSubstr("OUT/Given.pdf"));
}

TEST(ReportRuns, WriteNothingOverTheirReportOrTheSettings)
{
    const ScratchSettings settings("[Environment]\r\n");
    ReportDocument written;
    AddText(Band(AddSection(written), BandType::Body), "Confidential");
    const QString file = settings.Write("own.rpt", Saved(written));
    ReportDocument report;
    // ReadReport takes the file from this property, so it has to be set first; it is also how the
    // report comes to know which file is its own.
    report.cRptFile = file;
    ASSERT_TRUE(report.ReadReport());
    report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
    report.oPrinter->PromptForFile = false;

    // Both files are read before the first run and compared as one string after the last, so a
    // change to either shows.
    const QByteArray before = settings.Read("DADOV.INI") + settings.Read("own.rpt");
    // Each of the two files is tried as the target of a print and of an export, which makes four
    // refused runs.
    for (const QString& target : {file, settings.Path("DADOV.INI")}) {
        report.Print({.printFile = target});
        EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Failed) << target;
        report.PrintExport({.target = QString("PDF"), .fileName = target});
        EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Failed) << target;
        const QStringList told = std::exchange(Prompted().errors, {});
        // The loop below reads both entries by index, so the test has to stop here when there are
        // fewer.
        ASSERT_EQ(told.size(), 2) << told.join('|').toStdString();
        // The errors stand in the order of the runs: the print's first, then the export's. The
        // target is expected twice in a text, as the name asked for and as the file it turned out
        // to be.
        for (auto [error, doing] : {std::pair{told[0], "printing"}, {told[1], "exporting"}})
            EXPECT_THAT(error.toStdString(),
                        AllOf(StartsWith(std::string("An error occurred while ") + doing + " the report"),
                              HasSubstr(("Nothing was written to " + target + ": it is the file " + target)
                                            .toStdString())));
    }
    EXPECT_EQ(settings.Read("DADOV.INI") + settings.Read("own.rpt"), before);
    // A refused run may not leave a partly written or temporary file beside the two either.
    EXPECT_THAT(settings.Entries(), ElementsAre("DADOV.INI", "own.rpt"));

    // Saving puts a new file in the old one's place, and under another name makes that the report's.
    const QString other = settings.Path("other.rpt");
    // The first pass saves over the file that was read, the second under a new name. In both, the
    // file just saved has to be recognised as the report's own.
    for (const QString& saved : {file, other}) {
        ASSERT_TRUE(report.WriteRpt2File(saved));
        const QByteArray kept = ReadFile(saved);
        report.Print({.printFile = saved});
        EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Failed) << saved;
        EXPECT_THAT(std::exchange(Prompted().errors, {}).join('|').toStdString(),
                    HasSubstr("Nothing was written to " + saved.toStdString()));
        // Compared as a plain condition, so a failure prints the name instead of the bytes of the
        // whole report.
        EXPECT_TRUE(ReadFile(saved) == kept) << saved;
    }
}

TEST(ReportRuns, TellOfAMissingPictureOnceEach)
{
    // The file is linked in the page header and in an embedded section that prints once for each card.
    const ScratchDirectory folder;
    ReportDocument report;
    ASSERT_TRUE(ReadSample(report, "order-cards"));
    for (tsBand* band : {&Band(*report.Sections().front(), BandType::PageHeader),
                         &Band(*report.Sections().back(), BandType::Body)})
        AddObject<tsPicture>(*band, {0, 0, 10, 10}).cSource = folder.Path("gone.bmp");
    report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
    report.oPrinter->PromptForFile = false;
    // The errors are left to add up, so their number equals the number of the run: one after the
    // first and two after the second, although the picture is linked in two places.
    for (int run = 1; run <= 2; ++run) {
        report.Print({.printFile = folder.Path("cards.pdf")});
        // A missing picture is reported but does not stop the run.
        EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
        EXPECT_EQ(Prompted().errors.size(), run);
    }
    for (const QString& error : std::exchange(Prompted().errors, {}))
        EXPECT_THAT(error.toStdString(), HasSubstr(folder.Path("gone.bmp").toStdString()));
}

TEST(ReportRuns, TellOnceEachOfTheFieldsThatTheyNameAndDoNotRead)
{
    // Fields NAME C 4, QTY I 4 and the system field of nullable columns, of which only the name is read.
    QByteArray table(32 + 3 * 32 + 1, '\0');
    // The header is 32 bytes, followed by three descriptors of 32 and one closing byte: 129 in
    // all, the size stored at offset 8. A record takes 10 bytes, stored at offset 10: the deletion
    // mark, then 4, 4 and 1 for the fields.
    PutLittle(table, 0, 1, 0x30);
    PutLittle(table, 4, 4, 1);
    PutLittle(table, 8, 2, table.size());
    PutLittle(table, 10, 2, 10);
    for (const auto& [at, name, type, length] :
         {std::tuple{32, "NAME", 'C', 4}, {64, "QTY", 'I', 4}, {96, "_NullFlags", '0', 1}}) {
        // Replaces as many bytes as the name has, so the array keeps its size and the zeros behind
        // the name stay as its padding.
        table.replace(at, qstrlen(name), name);
        table[at + 11] = type;
        PutLittle(table, at + 16, 1, length);
    }
    // 32 + 3 * 32 = 128 is the last byte of the header, where the list of fields has to end.
    table[128] = '\r';
    // Five bytes for the deletion mark and the name, then five for the other two fields. The
    // explicit length is needed because the text would otherwise end at its first zero.
    table += QByteArray(" Ann ") + QByteArray("\x07\0\0\0\0", 5);

    const ScratchDirectory folder;
    const QString file = folder.Write("stock.dbf", table);
    // What the body prints, and the section's filter; the message, if any.
    for (const auto& [printed, filter, told] : {std::tuple{"Stock.Name", "", ""},
                                                {"Stock.Name", "Stock._nullflags <> 'x'", ""},
                                                {"Stock.Qty", "", "stock.dbf: QTY (I)"},
                                                {"Stock.Name", "empty(Stock.Qty)", "stock.dbf: QTY (I)"},
                                                {"Stock.Name", "empty(QTY)", "stock.dbf: QTY (I)"}}) {
        SCOPED_TRACE(std::string(printed) + " " + filter);
        ReportDocument report;
        tsSection& section = AddSection(report, file);
        AddField(Band(section, BandType::Body), printed);
        // Set on the data source before any run, so the filter is first compiled when the run
        // connects the tables.
        section.DataSource()->cFilterExp = filter;
        report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        report.oPrinter->PromptForFile = false;
        for (int run = 1; run <= 2; ++run) {
            report.Print({.printFile = folder.Path("stock.pdf")});
            EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
            // The notice about an unread field comes as a message and not as an error, and the run
            // still delivers.
            EXPECT_THAT(Prompted().errors, testing::IsEmpty());
            if (QString(told).isEmpty()) {
                EXPECT_THAT(Prompted().Shown(), testing::IsEmpty());
            } else {
                ASSERT_EQ(Prompted().Shown().size(), 1) << Prompted().Shown().join("|").toStdString();
                EXPECT_THAT(Prompted().Shown().front().toStdString(), HasSubstr(told));
            }
            // Emptied after each run, so the second run has to give its notice again to reach a
            // count of one.
            Prompted().messages.clear();
            Prompted().errors.clear();
        }
    }
}

/// The sample list of orders, printed over the output of an earlier run.
struct RefusedRun : testing::Test {
    // Uses EXPECT because the fatal assertions return from their function, which a constructor
    // does not allow.
    RefusedRun()
    {
        EXPECT_TRUE(ReadSample(report, "order-list"));
        report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        report.oPrinter->PromptForFile = false;
    }

    /// The errors that the run showed, after asserting that it printed nothing and failed.
    std::vector<std::string> Refused()
    {
        report.Print({.printFile = earlier});
        EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Failed);
        // The earlier content has to survive, so a run must find its reason to refuse before it
        // opens the output.
        EXPECT_TRUE(folder.Read("out.pdf") == "earlier");
        std::vector<std::string> shown;
        // The texts are copied out first, because clearing the two lists below empties what
        // Shown() reports.
        for (const QString& text : Prompted().Shown())
            shown.push_back(text.toStdString());
        Prompted().errors.clear();
        Prompted().messages.clear();
        return shown;
    }

    // Prints without any error or message, then puts the earlier text back. Without that last step
    // the next call of Refused() would find a PDF and fail.
    void Delivered()
    {
        report.Print({.printFile = earlier});
        EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
        EXPECT_THAT(Prompted().Shown(), testing::IsEmpty());
        folder.Write("out.pdf", "earlier");
    }

    tsSection& Orders() { return *report.Sections().front(); }

    ScratchDirectory folder;
    // Initialised after the folder that it is written to. It holds the path that the runs print
    // to, not the content.
    const QString earlier = folder.Write("out.pdf", "earlier");
    ReportDocument report;
};

TEST_F(RefusedRun, WhenTheIndexCannotBeOpened)
{
    Orders().DataSource()->oPrimary->cNtx = "MISSING.NTX";
    // The first run tells of the file that could not be opened and of the refusal; the second run
    // tells only of the refusal.
    EXPECT_THAT(Refused(),
                testing::UnorderedElementsAre(HasSubstr("open the file"), HasSubstr("Orders (MISSING.NTX)")));
    EXPECT_THAT(Refused(), ElementsAre(HasSubstr("Orders (MISSING.NTX)"))) << "every run tells why";
    // Taking the index away makes the same report printable again, so a refusal leaves no lasting
    // mark on it.
    ASSERT_TRUE(Orders().SetIndex("", ""));
    Delivered();
}

TEST(ReportRuns, RefuseAMissingIndexOnlyWhereItDecidesTheRowsOrTheirOrder)
{
    // Customers sorted by region and company, with their orders through a relation.
    struct Case {
        const char* what;
        // Decides which table gets the missing index: the first child of the primary table, or the
        // primary table itself.
        bool child;
        // Seek, condition and start record go to the primary table, whichever table has the index.
        const char* seek;
        const char* condition;
        int start;
        bool sorted;
        bool refused;
    };
    // A sort settles the order of the rows, so a sorted root can do without its index unless a
    // seek, a while condition or a start record picks the rows. Without a sort the index alone
    // gives the order, and the run is refused.
    for (const Case& each :
         {Case{"a child, which follows its relation", true, "", "", 0, true, false},
          {"a root whose rows are sorted", false, "", "", 0, true, false},
          {"a root whose rows are not", false, "", "", 0, false, true},
          {"a sorted root with a seek", false, "'E'", "", 0, true, true},
          {"a sorted root with a while condition", false, "", "!Empty(Customer.Company)", 0, true, true},
          {"a sorted root with a start record", false, "", "", 2, true, true}}) {
        SCOPED_TRACE(each.what);
        const ScratchDirectory folder;
        ReportDocument report;
        ASSERT_TRUE(ReadSample(report, "sales-by-region"));
        tsDataSource& source = *report.Sections().front()->DataSource();
        tsRDDTable& table = each.child ? *source.oPrimary->aChildTables.front() : *source.oPrimary;
        const QString index = each.child ? "ORD.NTX" : "CUST.NTX";
        table.cNtx = index;
        source.oPrimary->cSeekExp = each.seek;
        source.oPrimary->cWhileExp = each.condition;
        source.oPrimary->nStartRec = each.start;
        // An empty sort order removes the sample's own sort, which leaves the order of the rows to
        // the index.
        if (!each.sorted)
            source.SetSortOrder("", false);
        report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        report.oPrinter->PromptForFile = false;

        const QString printed = folder.Path("sales.pdf");
        report.Print({.printFile = printed});
        // Copied before the lists are emptied; the checks in both branches work on this copy.
        const QStringList shown = Prompted().Shown();
        Prompted().errors.clear();
        Prompted().messages.clear();
        // The form in which a refusal names the table, for example the table's name followed by
        // (CUST.NTX). A run that delivers mentions the index too, but not in this form, and that
        // tells the two notices apart.
        const QString refusal = table.cAbsName + " (" + index + ")";
        if (each.refused) {
            EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Failed);
            EXPECT_FALSE(QFile::exists(printed));
            EXPECT_TRUE(shown.join('|').contains(refusal)) << shown.join('|').toStdString();
        } else {
            EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
            // Delivering is not enough: the pages have to match the sample, which shows that rows
            // and order did not change without the index.
            ExpectPrintOfSample(printed, "sales-by-region");
            // Told of the file, as it is missing, and of nothing else.
            ASSERT_FALSE(shown.isEmpty());
            for (const QString& text : shown) {
                EXPECT_TRUE(text.contains(index)) << text.toStdString();
                EXPECT_FALSE(text.contains(refusal)) << text.toStdString();
            }
        }
    }
}

TEST_F(RefusedRun, WhenAFilterOrAWhileConditionDoesNotCompile)
{
    using Setter = bool (tsSection::*)(const QString&);
    const std::string typo = "Orders.Amont > 1000";
    // This run connects the tables. Without it the setters below would have nothing to compile
    // against, and the error would come from the first run instead.
    Delivered();
    // Both setters have the same signature, so one loop covers the filter and the while condition.
    for (const Setter set : {&tsSection::SetFilterExpression, &tsSection::SetWhileExpression}) {
        // Once the tables are connected, the condition is compiled, and told of, as it is set; that counts
        // for the next run.
        EXPECT_TRUE((Orders().*set)(QString::fromStdString(typo)));
        // Takes the error raised by the setter, so that the next call of Refused() sees only what
        // the run itself adds.
        const QStringList told = std::exchange(Prompted().errors, {});
        ASSERT_EQ(told.size(), 1);
        EXPECT_THAT(told.front().toStdString(), HasSubstr(typo));
        // The error given while setting stands for this first run, which is refused without a
        // word; the two runs after it tell again, once each.
        EXPECT_THAT(Refused(), testing::IsEmpty()) << "told once in each run";
        EXPECT_THAT(Refused(), ElementsAre(HasSubstr(typo)));
        EXPECT_THAT(Refused(), ElementsAre(HasSubstr(typo)));
        // An empty expression removes the condition, so the second setter starts from a report
        // that prints.
        EXPECT_TRUE((Orders().*set)(""));
        Delivered();
    }
}

TEST_F(RefusedRun, WhenTwoConditionsDoNotCompileTheRunThatTheSecondAloneRefusesTellsOfIt)
{
    // The filter is looked at first, and while it refuses the while condition is not looked at; yet the run
    // that the while condition alone keeps from starting says why.
    const std::string filter = "Orders.Amont > 1000";
    const std::string condition = "Orders.Amout > 0";
    // The filter and the condition misspell the field in different ways, so a text shows which of
    // the two it is about.
    const auto setBoth = [&] {
        EXPECT_TRUE(Orders().SetFilterExpression(QString::fromStdString(filter)));
        EXPECT_TRUE(Orders().SetWhileExpression(QString::fromStdString(condition)));
    };
    // Expects both conditions set and their first errors already taken. It goes from a refusal by
    // the filter to one by the while condition and then to a delivery, which leaves the report
    // ready for the next round.
    const auto refusedByTheWhileConditionAlone = [&] {
        EXPECT_THAT(Refused(), ElementsAre(HasSubstr(filter)));
        EXPECT_TRUE(Orders().SetFilterExpression(""));
        // The while condition was told of earlier, when it was compiled. This run has to name it
        // again, since it is now the only reason for the refusal.
        EXPECT_THAT(Refused(), ElementsAre(HasSubstr(condition)));
        EXPECT_TRUE(Orders().SetWhileExpression(""));
        Delivered();
    };

    // Compiled as the first run connects the tables, and told of there.
    setBoth();
    // Connecting the tables compiles both expressions, so this one run shows both errors although
    // the filter alone would stop it.
    EXPECT_THAT(Refused(), testing::UnorderedElementsAre(HasSubstr(filter), HasSubstr(condition)));
    refusedByTheWhileConditionAlone();

    // Compiled, and told of, as they are set.
    setBoth();
    // The tables are connected by now, so each setter gives its own error at once and the run
    // after them has nothing new to tell.
    EXPECT_EQ(std::exchange(Prompted().errors, {}).size(), 2);
    EXPECT_THAT(Refused(), testing::IsEmpty());
    refusedByTheWhileConditionAlone();
}

TEST(ReportRuns, RefuseKeysThatDoNotCompileAsTheyRefuseTheFilter)
{
    // Customers sorted by region and company, in groups by region, with their orders through a relation.
    using Change = std::function<void(tsSection&)>;
    // Each case pairs a change to the first section with the text that a refused run has to show;
    // the changes are stored as functions so that they can be applied to a freshly read sample.
    const std::tuple<const char*, Change, QString> cases[] = {
        {"seek", [](tsSection& section) { section.DataSource()->oPrimary->cSeekExp = "Customer.Regoin"; },
         tsLangString(Text::InvalidSeek) + "Customer.Regoin"},
        {"relation",
         [](tsSection& section) {
             // The relation expression belongs to the child table. The expected text goes on with
             // Customer and does not quote the faulty expression.
             section.DataSource()->oPrimary->aChildTables.front()->cRelationExp = "Orders.Custon";
         },
         tsLangString(Text::InvalidRelation) + "Customer"},
        {"group key", [](tsSection& section) { section.aGroups.front().cExp = "Customer.Regoin"; },
         tsLangString(Text::BadGroupExpression) + "Customer.Regoin"},
        {"sort, of which no name is a field's",
         [](tsSection& section) {
             // Neither part is the plain name of a field: one is misspelled and the other is a
             // function call. The message lists both in capitals, without the sort direction.
             section.DataSource()->SetSortOrder("Customer.Regoin ASC, Upper(Customer.Company)", false);
         },
         tsLangString(Text::SortingRows) + ": \r\r" + tsLangString(Text::UnknownSortFields) +
             "CUSTOMER.REGOIN, UPPER(CUSTOMER.COMPANY)"},
    };
    for (const auto& [what, change, message] : cases) {
        SCOPED_TRACE(what);
        const ScratchDirectory folder;
        ReportDocument report;
        ASSERT_TRUE(ReadSample(report, "sales-by-region"));
        // The group key case changes the first group, so there has to be one.
        ASSERT_FALSE(report.Sections().front()->aGroups.empty());
        change(*report.Sections().front());
        report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        report.oPrinter->PromptForFile = false;
        // The second run has to refuse and tell just as the first did; an error that was told of
        // once does not count as settled.
        for (int run = 1; run <= 2; ++run) {
            report.Print({.printFile = folder.Path("sales.pdf")});
            EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Failed);
            // Nothing was at this path before, so a refused run may not even create the file.
            EXPECT_FALSE(QFile::exists(folder.Path("sales.pdf")));
            // The errors are among what was shown; clearing them in the same expression may come first or
            // not.
            const QStringList told = Prompted().Shown();
            Prompted().errors.clear();
            Prompted().messages.clear();
            EXPECT_EQ(told.size(), 1) << "told once in each run: " << told.join('|').toStdString();
            EXPECT_TRUE(told.join('|').contains(message)) << told.join('|').toStdString();
        }
    }
}

TEST(ReportRuns, TellOnceOfAConditionOrKeyThatFailsOnSomeRows)
{
    // Each of these adds a text to a number: from the third row on, or on the first row that prints, which
    // is not the one that the expression is tried on when it compiles.
    const ScratchDirectory folder;
    // Five rows with the values 1 to 5, so that a row's number and its value are the same in the
    // expectations below.
    const QString file =
        MakeTable(folder.Path("T.DBF"), "DBFNTX", Structure("V N 3"), {{1}, {2}, {3}, {4}, {5}});
    enum class Kind { Filter, While, GroupKey };
    // How the expression is used, the rows printed, and the rows on which it fails: how many and the first.
    struct Case {
        Kind kind;
        // Has to compile and work on the first row of the table, or the run would be refused
        // instead of meeting failures on the way.
        const char* expression;
        const char* printed;
        int rows;
        int first;
        // Used by the group key case that must skip the first row; the other cases leave it empty.
        const char* filter = "";
    };
    // The filter fails on rows 3, 4 and 5 and drops them, so three are counted. The while
    // condition ends the run at row 3, so one is counted. A failing group key drops no row: all
    // five print. In the last case the filter removes row 1, so the failure on row 2 comes with
    // the first printed row.
    for (const auto& [kind, expression, printed, rows, first, filter] :
         {Case{Kind::Filter, "iif(T.V < 3, .T., T.V + 'x' = 'x')", "1 2", 3, 3},
          {Kind::While, "iif(T.V < 3, .T., T.V + 'x' = 'x')", "1 2", 1, 3},
          {Kind::GroupKey, "iif(T.V < 3, T.V, T.V + 'x')", "1 2 3 4 5", 3, 3},
          {Kind::GroupKey, "iif(T.V <> 2, T.V, T.V + 'x')", "2 3 4 5", 1, 2, "T.V > 1"}}) {
        SCOPED_TRACE(expression);
        ReportDocument report;
        tsSection& section = AddSection(report, file);
        AddField(Band(section, BandType::Body), "T.V");
        section.DataSource()->cFilterExp = filter;
        // For the filter case this replaces the empty filter set just above; the other two kinds
        // keep theirs.
        if (kind == Kind::Filter)
            section.DataSource()->cFilterExp = expression;
        else if (kind == Kind::While)
            section.DataSource()->oPrimary->cWhileExp = expression;
        else
            AddGroup(section, "Key", expression);
        report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
        report.oPrinter->PromptForFile = false;
        // The whole text is rebuilt here: the expression, how many rows failed, the first of them
        // and the table. It is compared in full, so a wrong count fails the test.
        const QString told = tsLangString(Text::FailedOnRows)
                                 .arg(expression, QString::number(rows), QString::number(first), "T");
        for (int run = 1; run <= 2; ++run) {
            report.Print({.printFile = folder.Path("t.pdf")});
            EXPECT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
            // The printed values are joined with single blanks, which makes the result independent
            // of the spacing on the page.
            EXPECT_EQ(Pdf(folder.Path("t.pdf")).Lines(1).join(' ').simplified(), printed);
            EXPECT_THAT(Prompted().Shown(), ElementsAre(told)) << "once in each run";
            Prompted().messages.clear();
            Prompted().errors.clear();
        }
    }
}

/// A report whose section has other margins and paper than its printer block, which a run or a dialog takes
/// them into: A4 in landscape from bin 4, where the printer has Letter in portrait.
QByteArray OtherPaperThanThePrinter()
{
    ReportDocument written;
    tsSection& section = AddSection(written);
    // None of these is 1.000, the margin that the printer block is saved with, so a mix-up of
    // section and printer shows in the saved bytes.
    section.aMargins = {0.75, 0.5, 0.25, 0.75};
    section.nPaperSize = PaperA4;
    section.lLandscape = true;
    section.nPaperBin = 4;
    AddText(Band(section, BandType::Body), "Margins");
    written.oPrinter->SetPrinterByName(BuiltInPrinter().name);
    written.oPrinter->SetPaperSize(PaperLetter);
    written.oPrinter->SetLandScape(false);
    return Saved(written);
}

TEST(ReportRuns, LeaveWhatIsSavedAsItWas)
{
    const ScratchDirectory folder;
    ReportDocument report;
    Load(report, OtherPaperThanThePrinter());
    // If the printer block already had the section's paper, the run would change nothing and the
    // comparison below would prove nothing.
    ASSERT_EQ(report.oPrinter->PaperSize(), PaperLetter);
    ASSERT_FALSE(report.oPrinter->LandScape());
    const QByteArray before = Saved(report);
    report.oPrinter->PromptForFile = false;
    report.Print({.printFile = folder.Path("run.pdf")});
    ASSERT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
    // After the run the device works with the section's margins, paper, orientation and bin, while
    // saving still writes the block as it was read. The two are kept apart.
    EXPECT_EQ(report.oPrinter->TopMargin(), 0.75);
    EXPECT_EQ(report.oPrinter->PaperSize(), PaperA4);
    EXPECT_TRUE(report.oPrinter->LandScape());
    EXPECT_EQ(report.oPrinter->DefaultPaperSource(), 4);
    EXPECT_EQ(Saved(report), before) << "after a print";
    // Guards the comparison itself: the saved bytes hold the printer's own four margins and not
    // those of the section.
    EXPECT_EQ(before.count("     1.000"), 4) << "the margins of the printer";

    {
        const StandInPreviews previews;
        report.PrintPreview({}, {.window = PreviewWindowKind::MdiChild});
        EXPECT_TRUE(report.oPrinter->StartPreview());
        EXPECT_TRUE(report.oPrinter->InPreview());
        report.oPrinter->_QuitPreview(false);
    }
    EXPECT_EQ(Saved(report), before) << "after a preview";

    // What the host sets outside a run is saved as it stands, the run's paper with it.
    report.oPrinter->SetCopies(2);
    const QByteArray set = Saved(report);
    EXPECT_NE(set, before);
    ReportDocument reread;
    Load(reread, set);
    EXPECT_EQ(reread.oPrinter->PaperSize(), PaperA4);
    EXPECT_EQ(reread.oPrinter->Copies(), 2);
}

/// Cancels or confirms the print and setup dialogs, and notes the paper that they open on.
struct PaperDialogUser : RecordingPrompts {
    bool EditPrinterSetup(QWidget*, PrintDialogBlock& block) override
    {
        // Notes the paper before answering, so that a cancelled dialog leaves its entry as well.
        openedOn.push_back(block.devMode.dmPaperSize);
        return confirms;
    }

    // Starts with cancelling; a test sets it to true for the dialog that it wants confirmed.
    bool confirms = false;
    std::vector<int> openedOn;
};

TEST(ReportRuns, ACancelledPaperDialogLeavesTheReportAsItWas)
{
    // Before and after a run, which keeps the printer block as it was read.
    const ScratchDirectory folder;
    // Two dialogs, each before and after a run, give four rounds, and each round loads its own
    // report.
    for (const auto dialog : {&ReportDocument::ShowPrintDlg, &ReportDocument::ShowSetupDlg}) {
        for (const bool afterRun : {false, true}) {
            SCOPED_TRACE(afterRun ? "after a run" : "before a run");
            ReportDocument report;
            Load(report, OtherPaperThanThePrinter());
            const QByteArray before = Saved(report);
            if (afterRun) {
                report.oPrinter->PromptForFile = false;
                report.Print({.printFile = folder.Path("run.pdf")});
                ASSERT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);
            }
            PtrDevice& device = *report.oPrinter;
            // What the device shows at this point depends on the round: the paper of the printer
            // block before a run, that of the section after one. Cancelling has to bring back
            // whichever it was.
            const std::tuple shown{device.PaperSize(), device.LandScape(), device.DefaultPaperSource(),
                                   device.aMargins};
            // Taken as a number to compare with, because loading or running may already have
            // announced changes.
            const int announced = report.AnnouncedChanges();
            PaperDialogUser user;
            const ScopedPrompts answering(user);

            EXPECT_FALSE((report.*dialog)());
            // In the rounds before a run the device still has Letter, so A4 shows that the dialog
            // is filled from the section.
            EXPECT_THAT(user.openedOn, ElementsAre(PaperA4)) << "the dialog starts from the section's paper";
            EXPECT_EQ(Saved(report), before);
            EXPECT_EQ(std::tuple(device.PaperSize(), device.LandScape(), device.DefaultPaperSource(),
                                 device.aMargins),
                      shown);
            // Neither the mark for unsaved changes nor the count of announced changes may move,
            // although the device took the section's paper in between.
            EXPECT_FALSE(report.RptUpdated());
            EXPECT_EQ(report.AnnouncedChanges(), announced);

            // A confirmed dialog puts the paper that it showed into the printer block; the section has it.
            user.confirms = true;
            EXPECT_TRUE((report.*dialog)());
            EXPECT_EQ(device.PaperSize(), PaperA4);
            EXPECT_TRUE(device.LandScape());
            // Read back from the saved bytes, since the device alone would not show that the
            // confirmed paper is kept.
            ReportDocument reread;
            Load(reread, Saved(report));
            EXPECT_EQ(reread.oPrinter->PaperSize(), PaperA4);
            EXPECT_EQ(reread.oPrinter->DefaultPaperSource(), 4);
            // Confirming changes what is saved but does not mark the report as updated.
            EXPECT_FALSE(report.RptUpdated());
        }
    }
}

TEST(ReportRuns, SortsInScratchSpacePrintAsThoseInMemory)
{
    // The samples' own sorts, and each turned round and made unique, with every sort left to the data
    // source: with its rows in memory, and with each row going to scratch space on its own.
    const ScratchDirectory folder;
    for (const char* name : {"large-orders", "mailing-labels", "payment-status", "product-leaflets",
                             "sales-by-region", "small-accounts"}) {
        for (const bool turned : {false, true}) {
            QStringList printed;
            // A limit of one byte is smaller than any row, which drives the rows out of memory;
            // the default limit gives the print to compare with.
            for (const std::size_t memory : {ForeignSortTable::defaultMemoryBytes, std::size_t{1}}) {
                ReportDocument report;
                ASSERT_TRUE(ReadSample(report, name));
                // Covers embedded sections as well, since a sample may sort in more than the first
                // one.
                for (tsSection* section : report.Sections()) {
                    tsDataSource& source = *section->DataSource();
                    source.lOptimizeSort = false;
                    source.sortMemoryBytes = memory;
                    if (turned) {
                        // A unique sort has to keep the same row among equal keys in both passes,
                        // or the printed texts would differ.
                        source.lUniqueSort = true;
                        for (tsSortOrder& entry : source.aSortOrder)
                            entry.lDescending = !entry.lDescending;
                    }
                }
                report.oPrinter->SetPrinterByName(BuiltInPrinter().name);
                report.oPrinter->PromptForFile = false;
                report.Print({.printFile = folder.Path("sorted.pdf")});
                ASSERT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered) << name;
                // Each pass adds one string with its pages joined by form feeds, so a row that
                // moves to another page counts as a difference. The first string is from the sort
                // in memory, the last from scratch space.
                printed += Pdf(folder.Path("sorted.pdf")).PageTexts().join('\f');
            }
            EXPECT_EQ(printed.front(), printed.back()) << name << (turned ? ", turned round" : "");
        }
    }
    // Checked once for all the runs above: using scratch space may not produce an error or a
    // message.
    EXPECT_THAT(Prompted().Shown(), testing::IsEmpty());
}

} // namespace
} // namespace tessaly::test
