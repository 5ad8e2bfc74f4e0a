/*
 * Runs the built host program in a process of its own and judges it from outside: by its exit
 * code, its words on standard output and error, and the files it leaves. Many tests take a command
 * from the fixture's Sample or List, add a target such as toPdf, and read the PDF back, often
 * beside that of a full run. A run ends with 0 on success, 1 on an error and 2 on wrong usage.
 * Tests of failure rely on the out.pdf that the fixture writes beforehand, which must keep its
 * content. Environment variables set in the test process reach just the hosts started after that.
 */
#include "api/version.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/drawobjects/picture.h"
#include "harness/dbf_writer.h"
#include "harness/host.h"
#include "harness/locations.h"
#include "harness/pdf.h"
#include "harness/private_print_server.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "platform/spooler/print_dialog_block.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessaly::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct PrintCommand : testing::Test {
    QStringList Sample(const QString& name) const
    {
        return {"print", SampleReport(name), "--data", SampleData()};
    }

    /// A report over a table of its own that prints the expression for each of the names.
    QStringList List(const QString& expression, const std::vector<Row>& names,
                     const std::vector<RecordNumber>& deleted = {})
    {
        // The table goes into the same folder as the report, so the command needs no --data. A
        // second call in one test writes both files anew under the same names.
        MakeTable(input.Path("NAMES.DBF"), "DBFNTX", Structure("NAME C 8"), names, deleted);
        ReportDocument report;
        tsSection& section = AddSection(report, "NAMES.DBF");
        // The printed order is that of the names, not of the records, so expectations on the lines
        // must be given sorted.
        section.SetSortOrder("NAMES.NAME", false);
        AddField(Band(section, BandType::Body), expression);
        return {"print", input.Write("list.rpt", Saved(report))};
    }

    // The failure must leave the output folder exactly as the fixture made it: out.pdf alone,
    // still holding "earlier". A test that has put other entries there, or has already printed to
    // out.pdf, cannot use this check.
    void ExpectFailure(const HostResult& result, const char* cause) const
    {
        EXPECT_EQ(result.exitCode, 1) << cause;
        EXPECT_THAT(result.errors.toStdString(), HasSubstr(cause));
        EXPECT_THAT(output.Entries(), ElementsAre("out.pdf"));
        EXPECT_EQ(output.Read("out.pdf"), "earlier") << cause;
    }

    ScratchDirectory input;
    ScratchDirectory output;
    // Members are initialised in the order of their declaration, so output must stand before pdf,
    // and pdf before toPdf.
    QString pdf = output.Write("out.pdf", "earlier");
    QStringList toPdf = {"--output", pdf};
};

TEST(Host, TellsItsVersionAndItsCommands)
{
    const HostResult version = RunHost({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, QString("tessaly %1\n").arg(Version()));

    const HostResult help = RunHost({"print", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output.toStdString(), HasSubstr("tessaly print REPORT"));
    // What each exit code of a run means.
    const QString codes = help.output.section("The exit codes of print and export:", 1);
    // The line break and the two spaces tie each code to the start of its own line. Without the
    // heading above them, section() gives an empty text and all three checks fail.
    for (const char* code : {"\n  0  Every page", "\n  1  An error", "\n  2  The command line"})
        EXPECT_THAT(codes.toStdString(), HasSubstr(code));
}

TEST_F(PrintCommand, TellsOfAnExpressionThatFailsOnSomeRowsAndSucceeds)
{
    // 'Al' sorts before 'Az', so the first row prints its name. 'Bo' and 'Cy' sort after it and
    // come to NAME + 1, a text plus a number, which fails: 2 rows, the first of them record 2.
    const QString sometimes = "Iif(NAMES.NAME > 'Az', NAMES.NAME + 1, NAMES.NAME)";
    const HostResult result = RunHost(List(sometimes, {{"Al"}, {"Bo"}, {"Cy"}}) + toPdf);
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(Pdf(pdf).Lines(1), QStringList{"Al"});
    EXPECT_THAT(result.errors.toStdString(),
                AllOf(HasSubstr("could not be evaluated on 2 of the rows of NAMES (the first: record 2)"),
                      HasSubstr(sometimes.toStdString())));
}

TEST_F(PrintCommand, APageRangePastTheLastPageThatARunMakesWritesNothing)
{
    // A report that reaches the limit, a row on each page.
    MakeTable(input.Path("LONG.DBF"), "DBFNTX", Structure("NAME C 3"),
              std::vector<Row>(openEndedPage + 1, Row{Value("Row")}));
    ReportDocument report;
    tsSection& section = AddSection(report, "LONG.DBF", SectionBandFlags::Body);
    // Each row is forced onto a page of its own, so the table, with one row more than
    // openEndedPage, asks for more pages than that.
    Band(section, BandType::Body).lForceEject = true;
    AddField(Band(section, BandType::Body), "LONG.NAME", {0, 0, 30, 10});
    const QStringList print = {"print", input.Write("long.rpt", Saved(report))};
    // The single page and the open range must fail alike, and only after the run has made its
    // pages. The earlier file has to survive that long run too.
    for (const char* pages : {"32001", "32001-"})
        ExpectFailure(RunHost(print + toPdf + QStringList{"--pages", pages}), "ends before");
}

TEST_F(PrintCommand, RefusesWrongUsage)
{
    std::vector<QStringList> usages;
    for (const char* words : {"print",
                              "print a b",
                              "print a --pages",
                              "print a --pages 3-2",
                              "print a --pages 0-1",
                              "print a --pages -2",
                              "print a --pages 2-3-4",
                              "print a --pages 0",
                              "print a --copies 0",
                              "print a --copies two",
                              "print a --output b --printer c",
                              "print a --data b --data=c",
                              "print a --password secret",
                              "prnt a",
                              "--colour",
                              "preview",
                              "design --output a",
                              "print ",
                              "export  --type pdf --output b",
                              "design a  b",
                              "print -- "}) {
        // split keeps empty parts, which some of these lines depend on: "print " becomes "print"
        // and an empty report name, and the two blanks in "design a  b" put an empty word between
        // a and b.
        usages.push_back(QString(words).split(' '));
    }
    // Words that are themselves blanks cannot come out of the split above, so these two are put
    // together by hand. A file name of blanks counts as none.
    usages.push_back({"print", "a", "--output", "  "});
    usages.push_back({"export", "a", "--type", "html", "--output= "});
    for (const QStringList& usage : usages) {
        const std::string words = usage.join(' ').toStdString();
        const HostResult result = RunHost(usage);
        EXPECT_EQ(result.exitCode, 2) << words;
        // Said in the program's own words, before Qt has anything to say.
        EXPECT_THAT(result.errors.toStdString(), testing::StartsWith("tessaly: ")) << words;
        EXPECT_THAT(result.errors.toStdString(), HasSubstr("\nUsage:")) << words;
        // One mistake gets one message, not a further one from a later step of the run.
        EXPECT_EQ(result.errors.count("tessaly: "), 1) << words;
        EXPECT_EQ(result.output, "");
    }
}

TEST_F(PrintCommand, TakesOnePageAndARangeToTheEnd)
{
    ASSERT_EQ(RunHost(Sample("product-notes") + toPdf).exitCode, 0);
    const QStringList all = Pdf(pdf).PageTexts();
    ASSERT_GE(all.size(), 3);
    // The list counts from 0 and the pages from 1, so "2-" is mid(1). A range may end beyond the
    // last page, as "1-99999" does, as long as it begins within the report.
    for (const auto& [pages, wanted] :
         {std::pair{"2", all.mid(1, 1)}, {"2-", all.mid(1)}, {"3-", all.mid(2)}, {"1-99999", all}}) {
        ASSERT_EQ(RunHost(Sample("product-notes") + toPdf + QStringList{"--pages", pages}).exitCode, 0)
            << pages;
        EXPECT_EQ(Pdf(pdf).PageTexts(), wanted) << pages;
    }
}

TEST_F(PrintCommand, WarnsOfAFileNameThatSaysAnotherType)
{
    // The extension is compared without regard to case, and a name without one claims no type. The
    // warning changes nothing in the result: each of the files still gets a PDF.
    for (const auto& [name, warned] : {std::pair{"out.html", true},
                                       {"out.txt", true},
                                       {"out.pdf", false},
                                       {"OUT.PDF", false},
                                       {"out", false}}) {
        const QString file = output.Path(name);
        const HostResult result = RunHost(Sample("order-list") + QStringList{"--output", file});
        EXPECT_EQ(result.exitCode, 0) << name;
        EXPECT_EQ(result.errors.contains(file + " gets a PDF document, not what its extension says"), warned)
            << name << ": " << result.errors.toStdString();
        EXPECT_TRUE(output.Read(name).startsWith("%PDF-")) << name;
    }
}

TEST_F(PrintCommand, SortsByTheEntriesThatNameAFieldAndTellsOnceOfTheOthers)
{
    // Each call writes sorted.rpt over the one before, so the command it gives must be run before
    // the next call. The check within is an EXPECT because an ASSERT cannot leave a function that
    // returns a value.
    const auto sortedBy = [this](const QString& sort) {
        ReportDocument report;
        EXPECT_TRUE(ReadSample(report, "order-list"));
        report.Sections().front()->SetSortOrder(sort, false);
        return QStringList{"print", input.Write("sorted.rpt", Saved(report)), "--data", SampleData()} + toPdf;
    };
    ASSERT_EQ(RunHost(sortedBy("")).exitCode, 0);
    const QStringList unsorted = Pdf(pdf).PageTexts();
    ASSERT_EQ(RunHost(sortedBy("Orders.Amount")).exitCode, 0);
    const QStringList byAmount = Pdf(pdf).PageTexts();
    // Without this difference the last comparison would hold even if the run ignored its sort
    // order altogether.
    ASSERT_NE(byAmount, unsorted);

    // The first entry is an expression rather than a field, so it is left out and named in a
    // single line of complaint. The second still sorts, which gives the same pages as sorting by
    // the amount alone.
    const HostResult result = RunHost(sortedBy("Upper(Orders.Custno), Orders.Amount"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.toStdString();
    EXPECT_THAT(result.errors.toStdString(), HasSubstr("UPPER(ORDERS.CUSTNO)"));
    EXPECT_EQ(Pdf(pdf).PageTexts(), byAmount);
}

TEST_F(PrintCommand, ARangeOfGrowingFieldsEqualsThosePagesOfTheFullRun)
{
    ASSERT_EQ(RunHost(Sample("product-notes") + toPdf).exitCode, 0);
    const QStringList wanted = Pdf(pdf).PageTexts().mid(1, 2);
    // Copies come set by set: pages 2 and 3 twice over give 2, 3, 2, 3, not 2, 2, 3, 3. The run
    // replaces out.pdf, so the pages of the full run have to be read before it.
    ASSERT_EQ(RunHost(Sample("product-notes") + toPdf + QStringList{"--pages", "2-3", "--copies=2"}).exitCode,
              0);
    EXPECT_EQ(Pdf(pdf).PageTexts(), wanted + wanted);
}

TEST_F(PrintCommand, SendsAJobToAQueue)
{
    PrivatePrintServer server;
    server.AddQueue("Office");
    // The queue is found although its name is given in another case. There is no default queue on
    // this server yet, so the job can get there by its name alone.
    ASSERT_EQ(RunHost(Sample("large-orders") + QStringList{"--printer", "office"}).exitCode, 0);
    // The next command names neither a queue nor a file, so it has to go to the default.
    server.MakeDefault("Office");
    ASSERT_EQ(RunHost(Sample("credit-limits") + QStringList{"--copies", "2"}).exitCode, 0);

    const auto jobs = server.Jobs("Office");
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0].paper, QSize(21000, 29700));
    EXPECT_EQ(jobs[1].paper, QSize(21590, 27940));
    // The two copies travel as pages of one document. As separate jobs they would have made three
    // in the list instead of two.
    EXPECT_EQ(Pdf(jobs[1].document).PageCount(), 2);
}

TEST_F(PrintCommand, NamesTheCauseOfAFailureAndLeavesTheFileAlone)
{
    // A copy of the report without its tables beside it. Run without --data, it has nowhere to
    // find them.
    const QString alone = input.Write("alone.rpt", ReadFile(SampleReport("order-list")));
    const QStringList list = Sample("order-list");
    ExpectFailure(RunHost(QStringList{"print", "missing.rpt"} + toPdf), "missing.rpt");
    // The lines of a message box become sentences of one line.
    ExpectFailure(RunHost(QStringList{"print", alone} + toPdf),
                  "Cannot open the file ORDERS.DBF. It is in none");
    ExpectFailure(RunHost(Sample("sql-orders") + toPdf), "TessalySamples");
    // The report has fewer than four pages, so each of these ranges begins after its end. A range
    // that begins within the report and merely ends too late is accepted.
    for (const char* pages : {"4-5", "4", "40000-"})
        ExpectFailure(RunHost(list + toPdf + QStringList{"--pages", pages}), "ends before");
    ExpectFailure(RunHost(list + QStringList{"--printer", "Nowhere"}), "Nowhere");
    ExpectFailure(RunHost(list), "--output");
    ExpectFailure(RunHost(list + QStringList{"--output", output.Path("no/out.pdf")}), "no/out.pdf");
    // Opening this device succeeds and each write to it fails for lack of space, so the error
    // comes up only while the output is being written.
    ExpectFailure(RunHost(list + QStringList{"--output", "/dev/full"}), "No space left");

    const auto limitFiles = [] {
        // Both the soft and the hard limit are 8192 bytes, less than the PDF needs. They are set
        // in the new process, so the test itself keeps its own limits.
        const rlimit size{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &size);
    };
    // A write beyond the limit also raises SIGXFSZ, which by default ends a process. Exit code 1
    // with a message therefore shows that the host outlives the signal and reports the failed
    // write.
    ExpectFailure(HostProcess(list + toPdf, limitFiles).Finish(), "File too large");
}

TEST_F(PrintCommand, WritesTheFileOfExactlyThatName)
{
    EXPECT_EQ(RunHost(Sample("order-list") + QStringList{"--output", output.Path("OUT.pdf")}).exitCode, 0);
    EXPECT_EQ(output.Read("out.pdf"), "earlier");

    // Neither a backslash nor the case of a folder is taken for another name's.
    output.Write("Sub/keep");
    // With a folder "a" in place, a backslash read as a separator would find somewhere to write
    // b.pdf. The folder must stay empty for the test to hold.
    ASSERT_TRUE(QDir(output.Path()).mkdir("a"));
    EXPECT_EQ(RunHost(Sample("order-list") + QStringList{"--output", output.Path("a\\b.pdf")}).exitCode, 0);
    // The folder that exists is "Sub". Taking it for "sub" would let this run succeed in a place
    // that nobody named.
    const HostResult result =
        RunHost(Sample("order-list") + QStringList{"--output", output.Path("sub/x.pdf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors.toStdString(), HasSubstr("sub/x.pdf"));
    EXPECT_GT(Pdf(output.Path("a\\b.pdf")).PageCount(), 0);
    // The entries come in the order of their character codes, capitals before small letters.
    // OUT.pdf and out.pdf stand side by side as two files.
    EXPECT_THAT(output.Entries(), ElementsAre("OUT.pdf", "Sub", "a", "a\\b.pdf", "out.pdf"));
    EXPECT_THAT(output.Entries("a"), testing::IsEmpty());
    EXPECT_THAT(output.Entries("Sub"), ElementsAre("keep"));
}

TEST_F(PrintCommand, WritesNothingOverAFileThatTheRunReads)
{
    // Copies, which a faulty run would turn into PDFs.
    for (const char* name : {"PRODUCTS.DBF", "PRODUCTS.DBT", "LOGO.BMP"})
        input.Write(name, ReadFile(SampleData() + "/" + name));
    const QString stock = input.Write("stock.rpt", ReadFile(SampleReport("stock-valuation")));
    const QString notes = input.Write("notes.rpt", ReadFile(SampleReport("product-notes")));
    const QString names =
        MakeTable(input.Path("NAMES.DBF"), "DBFNTX", Structure("NAME C 8"), {{"Bea"}, {"Al"}});
    // The index is made from the finished table, whose path MakeTable returned. The report below
    // names it, which makes it one more file that the run reads.
    MakeIndex(input.Path("NAMES.NTX"), "DBFNTX", names, {{"NAME", "NAME"}});
    ReportDocument indexed;
    tsSection& section = AddSection(indexed);
    UseTable(section, "NAMES.DBF").cNtx = "NAMES.NTX";
    AddField(Band(section, BandType::Body), "NAMES.NAME");
    const QString ordered = input.Write("names.rpt", Saved(indexed));
    const QString link = output.Path("link.rpt");
    ASSERT_TRUE(QFile::link(stock, link));
    // A hard link is a second name for the same file, with no path in it that leads back to the
    // table, so comparing names cannot find it out. It also needs the input and output folders to
    // be on one file system.
    ASSERT_EQ(::link(QFile::encodeName(input.Path("PRODUCTS.DBF")).constData(),
                     QFile::encodeName(output.Path("hard.dbf")).constData()),
              0);
    // Taken once all the input files are written and before the first run. The contents are kept
    // in the order of the entries, so the list of names is checked separately at the end.
    const auto before = [&] {
        QList<QByteArray> contents;
        for (const QString& entry : input.Entries())
            contents += input.Read(entry);
        return contents;
    }();

    // Each case gives the report, the target as it is typed, and the file that the report reads
    // there. The message must name the target in its typed form and that file by its own path, so
    // for link.rpt it has to tell of stock.rpt.
    for (auto [report, target, read] : {std::tuple{stock, stock, "stock.rpt"},
                                        {stock, link, "stock.rpt"},
                                        {stock, input.Path("PRODUCTS.DBF"), "PRODUCTS.DBF"},
                                        {stock, output.Path("hard.dbf"), "PRODUCTS.DBF"},
                                        {notes, input.Path("PRODUCTS.DBT"), "PRODUCTS.DBT"},
                                        {ordered, input.Path("NAMES.NTX"), "NAMES.NTX"},
                                        {stock, input.Path("LOGO.BMP"), "LOGO.BMP"}}) {
        for (const QString& command : {QString("print"), QString("export")}) {
            const QStringList to = command == "print" ? QStringList{"--output", target}
                                                      : QStringList{"--type", "html", "--output", target};
            const HostResult result = RunHost(QStringList{command, report, "--data", input.Path()} + to);
            EXPECT_EQ(result.exitCode, 1) << command << ' ' << target;
            // Once: what is refused gets no warning of its extension first.
            EXPECT_THAT(result.errors.toStdString(),
                        AllOf(HasSubstr("Nothing was written to " + target.toStdString()),
                              HasSubstr(input.Path(read).toStdString()),
                              testing::Not(HasSubstr("not what its extension says"))))
                << command;
            EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.toStdString();
        }
    }
    QList<QByteArray> after;
    for (const QString& entry : input.Entries())
        after += input.Read(entry);
    EXPECT_EQ(after, before);
    EXPECT_THAT(input.Entries(), ElementsAre("LOGO.BMP", "NAMES.DBF", "NAMES.NTX", "PRODUCTS.DBF",
                                             "PRODUCTS.DBT", "names.rpt", "notes.rpt", "stock.rpt"));
    EXPECT_THAT(output.Entries(), ElementsAre("hard.dbf", "link.rpt", "out.pdf"));
}

// However many links lead to a table, output goes over it under none of them.
TEST_F(PrintCommand, WritesNothingOverATableAtTheEndOfAChainOfLinks)
{
    for (const char* name : {"PRODUCTS.DBF", "PRODUCTS.DBT", "LOGO.BMP"})
        input.Write(name, ReadFile(SampleData() + "/" + name));
    const QString stock = input.Write("stock.rpt", ReadFile(SampleReport("stock-valuation")));
    const QByteArray table = input.Read("PRODUCTS.DBF");
    // Linux follows at most 40 symbolic links while it resolves a path. With 40 the table is
    // reached and recognised; with 41 or 128 the system itself refuses the path, and the message
    // is a different one.
    for (const int links : {40, 41, 128}) {
        QString next = input.Path("PRODUCTS.DBF");
        // Each link points to the one made before it and the first to the table, so opening the
        // last of them passes through exactly as many links as are counted here.
        for (int link = 1; link <= links; ++link) {
            const QString path = output.Path(QString("chain%1-%2").arg(links).arg(link));
            ASSERT_TRUE(QFile::link(next, path));
            next = path;
        }
        for (const QStringList& to : {QStringList{"print"}, QStringList{"export", "--type", "html"}}) {
            // The first word is the command and the rest are its options. For print there are
            // none, and mid(1) is empty.
            const QStringList command = QStringList{to.front(), stock, "--data", input.Path()} + to.mid(1) +
                                        QStringList{"--output", next};
            const HostResult result = RunHost(command);
            EXPECT_EQ(result.exitCode, 1) << links << ' ' << to.front().toStdString();
            EXPECT_THAT(result.errors.toStdString(),
                        HasSubstr(links == 40
                                      ? "Nothing was written to " + next.toStdString() + ": it is the file " +
                                            input.Path("PRODUCTS.DBF").toStdString()
                                      : "could not be written: Too many levels of symbolic links"))
                << links;
        }
    }
    EXPECT_EQ(input.Read("PRODUCTS.DBF"), table);
}

// Another user's link in a folder that everyone may write to, as the system's protection of such links has
// it.
TEST_F(PrintCommand, FollowsNoLinkOfAnotherUserInASharedFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a link of another user";
    const QString shared = output.Path("shared");
    ASSERT_TRUE(QDir(output.Path()).mkdir("shared"));
    // Open to everyone and with the sticky bit set, like the system's folder for temporary files.
    // The protection of links applies to folders of this kind.
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString planted = shared + "/out.pdf";
    ASSERT_TRUE(QFile::link(pdf, planted));
    // lchown changes the owner of the link itself, where chown would change that of out.pdf. The
    // new owner is neither the writer nor the owner of the folder, and so the link is not
    // followed, not even for the superuser.
    ASSERT_EQ(lchown(QFile::encodeName(planted).constData(), 4321, 4321), 0);
    const HostResult result = RunHost(Sample("order-list") + QStringList{"--output", planted});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors.toStdString(), HasSubstr("link " + planted.toStdString()));
    EXPECT_EQ(output.Read("out.pdf"), "earlier");

    // The writer's own link is followed.
    ASSERT_EQ(lchown(QFile::encodeName(planted).constData(), 0, 0), 0);
    EXPECT_EQ(RunHost(Sample("order-list") + QStringList{"--output", planted}).exitCode, 0);
    EXPECT_GT(Pdf(pdf).PageCount(), 0);
}

TEST_F(PrintCommand, FailsForAnExpressionThatDoesNotCompile)
{
    // The table has the one field NAME, so the expression names a field that does not exist. That
    // ends the run with 1, while an expression that fails on some of the rows still ends with 0.
    const HostResult result = RunHost(List("NAMES.AGE", {{"Al"}}) + toPdf);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors.toStdString(), HasSubstr("NAMES.AGE"));
}

TEST_F(PrintCommand, RefusesAReportWhoseConditionOrIndexCannotBeUsed)
{
    // Each of them would print other rows, or in another order, than the report asks for.
    const auto broken = [this](const std::function<void(tsSection&)>& spoil) {
        // The table is whole and the report would print as it stands, until spoil changes one
        // thing just before it is saved. What fails is then due to that change.
        MakeTable(input.Path("NAMES.DBF"), "DBFNTX", Structure("NAME C 8"), {{"Al"}, {"Bo"}});
        ReportDocument report;
        tsSection& section = AddSection(report, "NAMES.DBF");
        AddField(Band(section, BandType::Body), "NAMES.NAME");
        spoil(section);
        return input.Write("broken.rpt", Saved(report));
    };
    const std::vector<std::pair<std::function<void(tsSection&)>, const char*>> faults = {
        {[](tsSection& s) { s.SetFilterExpression("NAMES.NAMX = 'Al'"); }, "NAMES.NAMX = 'Al'"},
        {[](tsSection& s) { s.SetWhileExpression("NAMES.NAMX = 'Al'"); }, "NAMES.NAMX = 'Al'"},
        {[](tsSection& s) { s.DataSource()->oPrimary->cNtx = "MISSING.NTX"; }, "MISSING.NTX"},
    };
    for (const auto& [spoil, cause] : faults) {
        const QString report = broken(spoil);
        ExpectFailure(RunHost(QStringList{"print", report} + toPdf), cause);
        for (const char* type : {"pdf", "html"})
            ExpectFailure(RunHost(QStringList{"export", report, "--type", type} + toPdf), cause);
    }
}

TEST_F(PrintCommand, SaysSoWhenThereIsNothingToPrint)
{
    const QStringList list = List("NAMES.NAME", {});
    for (const QStringList& to :
         {toPdf, QStringList{"--type", "pdf"} + toPdf, QStringList{"--type", "html"} + toPdf}) {
        QStringList command = list + to;
        // The words of toPdf alone are two, and with a type before them four. So the length tells
        // which of the commands has to become an export.
        if (to.size() > 2)
            command[0] = "export";
        const HostResult result = RunHost(command);
        EXPECT_EQ(result.exitCode, 0) << command.join(' ').toStdString();
        EXPECT_THAT(result.errors.toStdString(), HasSubstr("nothing to print"));
        EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.toStdString();
        EXPECT_EQ(output.Read("out.pdf"), "earlier");
    }
}

TEST_F(PrintCommand, NamesAMissingTableOnce)
{
    const QStringList list = List("NAMES.NAME", {{"Al"}});
    // The table was there while the report was made, and goes only now. The report itself is
    // sound, and the missing file is the one cause of the failure.
    ASSERT_TRUE(QFile::remove(input.Path("NAMES.DBF")));
    for (const QStringList& command :
         {list + toPdf, QStringList{"export", list[1], "--type", "html"} + toPdf}) {
        const HostResult result = RunHost(command);
        ExpectFailure(result, "NAMES.DBF");
        EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.toStdString();
    }
}

TEST_F(PrintCommand, AppliesTheDefaultSettings)
{
    // Record 2 is marked as deleted and is left out. The sort ignores case: by character codes
    // "Bea" would come before "al".
    ASSERT_EQ(RunHost(List("NAMES.NAME", {{"Bea"}, {"Gone"}, {"al"}}, {2}) + toPdf).exitCode, 0);
    EXPECT_THAT(Pdf(pdf).Lines(1), ElementsAre("al", "Bea"));
}

TEST_F(PrintCommand, TellsOfARefusedLanguageModuleWithoutWaitingForAnAnswer)
{
    // The host reads the settings beside itself, so this runs a copy of it.
    const ScratchDirectory copy;
    // libm.so.6 is a real library that the system can load, but no language module. It is refused
    // for what it contains, not because it is missing.
    copy.Write("bin/DADOV.INI", "[Environment]\r\nLanguageDLL32=libm.so.6\r\n");
    ASSERT_TRUE(QFile::copy(BuildPath("bin/tessaly"), copy.Path("bin/tessaly")));
    // The copied program finds the build's libraries in a lib folder next to its bin, as in the
    // build.
    ASSERT_TRUE(QFile::link(BuildPath("lib"), copy.Path("lib")));

    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without any of these the host has no screen on which to ask. A question would leave it
    // waiting until the time below runs out.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    host.setProcessEnvironment(environment);
    host.start(copy.Path("bin/tessaly"), Sample("order-list") + toPdf);
    const bool ended = host.waitForFinished(60'000);
    // The host has to be ended before the assertion, which leaves the test at once if it fails.
    if (!ended)
        host.kill();
    ASSERT_TRUE(ended) << "the host waits for an answer that nobody can give";
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_THAT(host.readAllStandardError().toStdString(),
                HasSubstr("File is not an TS 2.6 Language File: libm.so.6"));
    EXPECT_GT(Pdf(pdf).PageCount(), 0);
}

/// The host, given words as the system's bytes, which need not be UTF-8.
HostResult RunHostWithBytes(std::vector<QByteArray> words)
{
    // Kept in a variable because the list below points into its bytes. They must last until the
    // new process has started the host.
    const QByteArray program = QFile::encodeName(BuildPath("bin/tessaly"));
    std::vector<char*> arguments{const_cast<char*>(program.constData())};
    // Taken by reference, so that the pointers lead into the words themselves. Those of a copy
    // would be gone after each turn of the loop.
    for (QByteArray& word : words)
        arguments.push_back(word.data());
    // execv finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);
    // QProcess passes its words on as UTF-8, so the new process starts the host by itself.
    return HostProcess({}, [&] { execv(arguments[0], arguments.data()); }).Finish();
}

// Uses the system's own calls, as the target may have a name that is no UTF-8. An ASSERT that
// fails here leaves only this function, and the calling test goes on.
void CopyTo(const QString& from, const QByteArray& to)
{
    const QByteArray content = ReadFile(from);
    const int file = open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0) << to.constData();
    EXPECT_EQ(write(file, content.constData(), content.size()), content.size());
    close(file);
}

/// Which Qt cannot do for a name that is no UTF-8.
QByteArray ReadBytes(const QByteArray& path)
{
    QFile file;
    // A file that cannot be opened gives empty bytes, not an error, so callers see it as a wrong
    // content. Once opened, the descriptor belongs to the QFile, which closes it when the function
    // returns.
    const int handle = open(path.constData(), O_RDONLY);
    if (handle < 0 || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    return file.readAll();
}

TEST_F(PrintCommand, TakesFileNamesThatAreNoUtf8)
{
    // A folder and a report named in Latin-1, with the report's tables and memos beside it.
    const QByteArray folder = QFile::encodeName(input.Path()) + "D\xe9p\xf4t/";
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    const QByteArray report = folder + "Notes \xe9t\xe9.rpt";
    CopyTo(SampleReport("product-notes"), report);
    for (const char* table : {"PRODUCTS.DBF", "PRODUCTS.DBT"})
        CopyTo(SampleData() + "/" + table, folder + table);

    ASSERT_EQ(
        RunHost({"print", SampleReport("product-notes"), "--data", SampleData(), "--output", pdf}).exitCode,
        0);
    const QStringList wanted = Pdf(pdf).PageTexts();
    const QByteArray printed = folder + "\xe9t\xe9.pdf";
    const HostResult result = RunHostWithBytes({"print", report, "--output", printed});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    // Pdf takes its path as a QString, which cannot carry these bytes, so the document is read
    // from a copy with a plain name.
    output.Write("copy.pdf", ReadBytes(printed));
    EXPECT_EQ(Pdf(output.Path("copy.pdf")).PageTexts(), wanted);

    const QByteArray exported = folder + "\xe9t\xe9.html";
    EXPECT_EQ(RunHostWithBytes({"export", report, "--type", "html", "--output", exported}).exitCode, 0);
    EXPECT_TRUE(ReadBytes(exported).contains("<html"));

    // Its own words name the file with each byte that is no UTF-8 as the system writes it.
    const QByteArray text = folder + "\xe9t\xe9.txt";
    const HostResult mistyped = RunHostWithBytes({"print", report, "--output", text});
    EXPECT_EQ(mistyped.exitCode, 0);
    // The bytes appear as octal escapes: 0xE9 is 351 and 0xF4 is 364, so the folder D\xe9p\xf4t is
    // written D\351p\364t.
    EXPECT_THAT(mistyped.errors.toStdString(),
                HasSubstr("D\\351p\\364t/\\351t\\351.txt gets a PDF document"));

    // A missing one is named as it was given, rather than taken for another.
    const HostResult missing =
        RunHostWithBytes({"print", folder + "Notes \xe8t\xe8.rpt", "--output", printed});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.errors.toStdString(), HasSubstr("No such file"));
    const HostResult unwritable = RunHostWithBytes({"print", report, "--output", folder + "n\xe9/x.pdf"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_THAT(unwritable.errors.toStdString(), HasSubstr("n\\351/x.pdf could not be written"));
    EXPECT_EQ(unwritable.errors.count(QRegularExpression("[\r\n]")), 1) << "on one line";

    for (const QByteArray& file :
         {report, printed, exported, text, folder + "PRODUCTS.DBF", folder + "PRODUCTS.DBT"})
        EXPECT_EQ(unlink(file.constData()), 0) << file.constData();
    // rmdir removes only an empty folder. With the six known files gone, it succeeds just when
    // nothing else was left there.
    EXPECT_EQ(rmdir(folder.constData()), 0) << "the host left files of its own";
}

TEST_F(PrintCommand, GuardsAndNamesAReportWhoseNameIsNoUtf8)
{
    const QByteArray folder = QFile::encodeName(input.Path());
    const QByteArray report = folder + "rep\xe9.rpt";
    CopyTo(SampleReport("order-list"), report);
    const QByteArray stored = ReadBytes(report);
    for (const char* command : {"print", "export"}) {
        std::vector<QByteArray> words{command, report, "--data", QFile::encodeName(SampleData())};
        if (QByteArray(command) == "export")
            words.insert(words.end(), {"--type", "html"});
        // The target is the report itself, so the run has to recognise its own input by a name
        // that is no UTF-8.
        words.insert(words.end(), {"--output", report});
        const HostResult result = RunHostWithBytes(words);
        EXPECT_EQ(result.exitCode, 1) << command;
        EXPECT_THAT(result.errors.toStdString(), HasSubstr("which the report reads")) << command;
        EXPECT_TRUE(ReadBytes(report) == stored) << command;
    }

    // Damage is told of the file by its name.
    const int file = open(report.constData(), O_WRONLY | O_TRUNC);
    ASSERT_GE(file, 0);
    // Only the first half is written back, into the file just emptied, which leaves a report that
    // breaks off in the middle.
    EXPECT_EQ(write(file, stored.constData(), stored.size() / 2), stored.size() / 2);
    close(file);
    const HostResult damaged = RunHostWithBytes({"print", report, "--output", folder + "out.pdf"});
    EXPECT_EQ(damaged.exitCode, 1);
    // The text compared stops before the byte 0xE9, so the check does not depend on how the
    // message writes that byte.
    EXPECT_THAT(damaged.errors.toStdString(), HasSubstr("Report \"" + input.Path("rep").toStdString()));
    EXPECT_EQ(unlink(report.constData()), 0);
}

/// Puts the temporary files of the hosts that a test starts into a folder of its own.
struct TemporaryFolder {
    // The variable is set in the test process and inherited by the hosts it starts, so this object
    // must exist before the first of them.
    TemporaryFolder() { qputenv("TMPDIR", folder.Path().toUtf8()); }
    ~TemporaryFolder() { qputenv("TMPDIR", outer); }

    /// What the hosts left of their own.
    QStringList Left() const
    {
        // Gives the name of an empty folder as it is, and otherwise the folder, a slash and its
        // files parted by commas. Entries that do not begin with Ts2 are passed over, as they are
        // not the host's.
        QStringList left;
        for (const QString& entry : folder.Entries()) {
            if (entry.startsWith("Ts2"))
                left +=
                    folder.Entries(entry).isEmpty() ? entry : entry + "/" + folder.Entries(entry).join(',');
        }
        return left;
    }

    // Initialised before the body of the constructor runs, so it holds the value from before the
    // change.
    const QByteArray outer = qgetenv("TMPDIR");
    ScratchDirectory folder;
};

TEST_F(PrintCommand, ASignalCancelsTheRunAndLeavesNoTemporaryFile)
{
    const TemporaryFolder temporary;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // The complaint about the expression tells that the run has begun.
        HostProcess host(List("Unknown", std::vector<Row>(500, {"Al"})) + toPdf +
                         QStringList{"--copies", "9999"});
        // waitForReadyRead heeds the current channel only, which is standard output unless set
        // otherwise. The complaint comes on standard error.
        host.setReadChannel(QProcess::StandardError);
        ASSERT_TRUE(host.waitForReadyRead(-1));
        kill(static_cast<pid_t>(host.processId()), signal);
        // The host must end by itself with code 1 and a message, not die of the signal. With 500
        // rows and 9999 copies the run is still far from its end when the signal comes.
        ExpectFailure(host.Finish(), "cancelled");
        EXPECT_THAT(temporary.Left(), testing::IsEmpty()) << signal;
    }
}

// The grace after a request to stop is the host's own alarm; one sent from outside ends it as usual.
TEST_F(PrintCommand, AnAlarmThatNoRequestToStopPrecededEndsTheProgram)
{
    HostProcess host(List("Unknown", std::vector<Row>(500, {"Al"})) + toPdf +
                     QStringList{"--copies", "9999"});
    host.setReadChannel(QProcess::StandardError);
    ASSERT_TRUE(host.waitForReadyRead(-1));
    kill(static_cast<pid_t>(host.processId()), SIGALRM);
    const bool ended = host.waitForFinished(10'000);
    if (!ended)
        host.kill();
    ASSERT_TRUE(ended) << "the run went on after the alarm";
    // Ended by the signal rather than by an exit of its own. QProcess then gives the number of the
    // signal as the exit code.
    EXPECT_EQ(host.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(host.exitCode(), SIGALRM);
    EXPECT_EQ(output.Read("out.pdf"), "earlier");
}

TEST_F(PrintCommand, RefusesAReportThatIsAPipeAtOnce)
{
    // Opening a pipe that nobody writes would wait for ever.
    const QString report = input.Path("slow.rpt");
    // No one ever opens the other end of this pipe, so the host must find out what it is without
    // an ordinary open.
    ASSERT_EQ(mkfifo(QFile::encodeName(report).constData(), S_IRUSR | S_IWUSR), 0);
    HostProcess host({"print", report, "--output", pdf});
    const bool ended = host.waitForFinished(5'000);
    if (!ended)
        host.kill();
    ASSERT_TRUE(ended) << "the run waits for the pipe";
    ExpectFailure(host.Finish(), "It is a pipe, not a file that can be read");
}

TEST_F(PrintCommand, SaysWhatStandsWhereTheReportShouldBe)
{
    QDir().mkdir(input.Path("folder.rpt"));
    for (const auto& [report, kind] :
         {std::pair{input.Path("folder.rpt"), "a folder"}, {QString("/dev/null"), "a device"}}) {
        const HostResult result = RunHost({"print", report, "--output", pdf});
        // The text is put together for this call and lives until the end of the statement, long
        // enough for the pointer to its characters.
        ExpectFailure(result, ("It is " + std::string(kind) + ", not a file that can be read").c_str());
    }
}

TEST_F(PrintCommand, EndsWithinMomentsOfOneSignalWhileItWaitsToWriteItsOutput)
{
    const TemporaryFolder temporary;
    // A pipe that is open for reading but never read: the run waits once it is full.
    const QString output = input.Path("out.pdf");
    // In this test output is the path of the pipe and hides the fixture's folder of the same name.
    ASSERT_EQ(mkfifo(QFile::encodeName(output).constData(), S_IRUSR | S_IWUSR), 0);
    // O_NONBLOCK lets the open return although nobody writes yet. With this end open, the host's
    // own open for writing does not wait either, and it gets as far as filling the pipe.
    const int reader = open(QFile::encodeName(output).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The copies make the document larger than what a pipe holds, so that the run cannot finish
    // without a reader.
    HostProcess host(Sample("order-list") + QStringList{"--output", output, "--copies", "50"});
    const QString waiting = QString("/proc/%1/wchan").arg(host.processId());
    QElapsedTimer waited;
    waited.start();
    // The file names the kernel function in which the process sleeps, so the signal is sent only
    // once the host is really stuck in its write. endsWith also accepts a longer name with that
    // ending.
    while (!ReadFile(waiting).endsWith("pipe_write") && !waited.hasExpired(60'000))
        QThread::msleep(20);
    ASSERT_TRUE(ReadFile(waiting).endsWith("pipe_write")) << ReadFile(waiting).toStdString();

    kill(static_cast<pid_t>(host.processId()), SIGTERM);
    const bool ended = host.waitForFinished(5'000);
    if (!ended)
        host.kill();
    // Closed only after the host has ended. Closing it sooner would make the waiting write fail,
    // and the run would end for that reason instead of the signal.
    close(reader);
    ASSERT_TRUE(ended) << "one request to terminate was not enough";
    // Stuck in the write, the host cannot end in the ordinary way with code 1 and a message, so it
    // ends by a signal. Its temporary files must be gone all the same.
    EXPECT_EQ(host.exitStatus(), QProcess::CrashExit);
    EXPECT_THAT(temporary.Left(), testing::IsEmpty());
}

TEST_F(PrintCommand, KeepsTheToolkitsMessagesOffStandardErrorAndInTheDebugLog)
{
    // A picture that no reader takes makes each of Qt's readers say so.
    ReportDocument report;
    tsSection& section = AddSection(report, {});
    // Begins with the two letters that mark a BMP file, but no valid header follows them.
    const QString damaged = input.Write("damaged.bmp", "BM and no more");
    AddObject<tsPicture>(Band(section, BandType::Body), {0, 0, 100, 50}).cSource = damaged;
    const QString log = input.Path("debug.log");
    // Without this variable Qt has a complaint of its own to make, one more message that must not
    // reach standard error.
    HostProcess host({"print", input.Write("picture.rpt", Saved(report)), "--output", pdf},
                     [] { unsetenv("XDG_RUNTIME_DIR"); });
    const HostResult result = host.Finish();
    EXPECT_THAT(result.errors.toStdString(), HasSubstr("damaged.bmp"));
    EXPECT_THAT(result.errors.toStdString(), testing::Not(HasSubstr("QTgaHandler")));
    EXPECT_THAT(result.errors.toStdString(), testing::Not(HasSubstr("XDG_RUNTIME_DIR")));
    EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.toStdString();

    // Set only for the second run of the same report, so the first shows what is kept from the
    // user and this one where it goes. It is unset at once, as later hosts would inherit it.
    qputenv("TESSALY_DEBUG_LOG", log.toUtf8());
    RunHost({"print", input.Path("picture.rpt"), "--output", pdf});
    qunsetenv("TESSALY_DEBUG_LOG");
    EXPECT_THAT(ReadFile(log).toStdString(), HasSubstr("QTgaHandler"));
}

TEST_F(PrintCommand, TheNextOutputRemovesTheCopyOfOneKilledWhileMovingItIntoPlace)
{
    // The tracer kills the host at its first rename, the one that would have moved the whole copy into place.
    const QString tracer = QStandardPaths::findExecutable("strace");
    if (tracer.isEmpty())
        GTEST_SKIP() << "strace is needed to kill the host at that moment";
    const QString calls = "rename,renameat,renameat2";
    // The trace itself goes to /dev/null, so what is captured comes from the host. All three forms
    // of the call are named, since which one is used depends on the library beneath, and -f
    // includes the host's threads and child processes.
    HostResult killed =
        RunProgram(tracer, QStringList{"-f", "-qq", "-o", "/dev/null", "-e", "trace=" + calls, "-e",
                                       "inject=" + calls + ":signal=SIGKILL", BuildPath("bin/tessaly")} +
                               Sample("order-list") + toPdf);
    EXPECT_NE(killed.exitCode, 0);
    EXPECT_EQ(output.Read("out.pdf"), "earlier");
    // The old file and the unfinished copy that the killed run could not remove.
    EXPECT_EQ(output.Entries().size(), 2) << output.Entries().join(' ').toStdString();

    EXPECT_EQ(RunHost(Sample("order-list") + toPdf).exitCode, 0);
    EXPECT_THAT(output.Entries(), ElementsAre("out.pdf"));
}

// Unlocked, the new copy would look to the next save like one that a killed run left, and be removed. A file
// system without locks lets no other save lock the copy to remove it either, so there the copy is written
// unlocked.
TEST_F(PrintCommand, ReplacesNoFileWithACopyThatItCannotLock)
{
    const QString tracer = QStandardPaths::findExecutable("strace");
    if (tracer.isEmpty())
        GTEST_SKIP() << "strace is needed to refuse the lock";
    // A folder for temporary files of its own, so that no folder of another run comes between the locks
    // counted.
    const TemporaryFolder temporary;
    // The leak checker of a sanitized build cannot work under a tracer, and would fail every run.
    const QByteArray sanitizerOptions = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", "detect_leaks=0:" + sanitizerOptions);
    // Puts the options back however the test is left, also after a failed assertion.
    const auto restore = qScopeGuard([&] { qputenv("ASAN_OPTIONS", sanitizerOptions); });
    // The first lock is the one on the folder for temporary files, the second the one on the new copy.
    const auto runWhenTheLockFails = [&](const char* cause) {
        // when=2 lets the first lock succeed and makes the second fail, so the count holds only
        // while the host takes its locks in this order.
        return RunProgram(tracer, QStringList{"-f", "-qq", "-o", "/dev/null", "-e", "trace=flock", "-e",
                                              QString("inject=flock:error=%1:when=2").arg(cause),
                                              BuildPath("bin/tessaly")} +
                                      Sample("order-list") + toPdf);
    };
    // Must come before the runs below, which succeed and replace the content that this check
    // expects in out.pdf.
    ExpectFailure(runWhenTheLockFails("ENOMEM"), "Cannot allocate memory");
    // These two errors say that there are no locks to be had, and the run goes on without one. A
    // lack of memory says nothing of the kind, and so it ends the run.
    for (const char* noLocks : {"ENOLCK", "EOPNOTSUPP"})
        EXPECT_EQ(runWhenTheLockFails(noLocks).exitCode, 0) << noLocks;
}

TEST_F(PrintCommand, TheNextRunRemovesWhatAKilledOneLeft)
{
    const TemporaryFolder temporary;
    HostProcess killed(List("Unknown", std::vector<Row>(500, {"Al"})) + toPdf +
                       QStringList{"--copies", "9999"});
    QElapsedTimer waited;
    waited.start();
    // Waits until the unfinished PDF is in the host's temporary folder, as a run killed sooner
    // might leave nothing to remove. After 30 seconds the test goes on, and the checks below fail.
    while (!temporary.Left().join(' ').contains(".PDF") && !waited.hasExpired(30'000))
        QThread::msleep(20);
    // Sends SIGKILL, which a process can neither catch nor ignore, so the host has no chance to
    // clean up after itself.
    killed.kill();
    killed.Finish();
    ASSERT_EQ(temporary.Left().size(), 1);
    EXPECT_TRUE(temporary.Left().front().endsWith(".PDF")) << temporary.Left().front();

    // An ordinary run for another report, with the same folder for temporary files. It must remove
    // its own files and also those of the dead run.
    EXPECT_EQ(RunHost(Sample("order-list") + toPdf).exitCode, 0);
    EXPECT_THAT(temporary.Left(), testing::IsEmpty());
}

} // namespace
} // namespace tessaly::test
