#include "engine/printing/ptr_device.h"

#include "engine/support/language.h"
#include "engine/support/progress_box.h"
#include "engine/support/temp_files.h"
#include "engine/support/texts/printing.h"
#include "harness/pdf.h"
#include "harness/private_print_server.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "harness/scripted_report.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The pages of a PDF, such as "Page 1|Page 2".
QString PagesOf(const QString& path)
{
    QStringList pages;
    for (const QString& text : Pdf(path).PageTexts())
        pages << text.simplified();
    return pages.join('|');
}

/// Prompts whose box notes the pages that it is shown, and can be cancelled.
struct WatchingPrompts : RecordingPrompts {
    struct Box : ProgressBox {
        explicit Box(WatchingPrompts& user) : user(user) {}
        bool Quit() override { return user.cancelled; }
        void SetPageNo(int page) override { user.pagesShown.push_back(page); }
        WatchingPrompts& user;
    };

    std::unique_ptr<ProgressBox> OpenProgressBox(QWidget*, const QString&, const QString&) override
    {
        return std::make_unique<Box>(*this);
    }

    QString GetPrintFileName(QWidget*, const QString& suggestion) override
    {
        suggested = suggestion;
        return chosenFile;
    }

    bool UserTypedPrintFile(const QString& file) const override { return typed && file == chosenFile; }

    bool cancelled = false;
    bool typed = false; ///< as in the dialog of the designer's Print to File
    std::vector<int> pagesShown;
    QString suggested;
    QString chosenFile;
};

struct PrintRunTest : testing::Test {
    PrintRunTest() { device.PromptForFile = false; }

    /// No run leaves a temporary file behind, however it ends.
    ~PrintRunTest() override
    {
        EXPECT_THAT(QDir(DirectoryOf(TempFile("x"))).entryList(QDir::Files), IsEmpty());
    }

    RunOutcome Print(PrintOptions options = {})
    {
        if (options.printFile.isEmpty())
            options.printFile = output;
        EXPECT_TRUE(device.Print(options));
        EXPECT_FALSE(device.InPrint() || device.InPreview() || device.PrintWindow());
        return device.LastOutcome();
    }

    ScratchDirectory temporary;
    ScratchSettings settings{"[Environment]\nTempPath=" + temporary.Path().toUtf8()};
    ScratchDirectory folder;
    const QString output = folder.Path("out.pdf");
    WatchingPrompts user;
    const ScopedPrompts prompts{user};
    ScriptedReport report{3};
    PtrDevice device{nullptr, &report};
};

TEST_F(PrintRunTest, DrivesTheOwnerPageByPage)
{
    EXPECT_EQ(Print(), RunOutcome::Delivered);
    EXPECT_EQ(report.calls.join(','), "Start,Seek 1,Body 1,Seek 2,Body 2,Seek 3,Body 3,End");
    EXPECT_EQ(PagesOf(output), "Page 1|Page 2|Page 3");
    EXPECT_THAT(user.Shown(), IsEmpty());
}

TEST_F(PrintRunTest, RangesAndCopies)
{
    const struct {
        int from, to, copies;
        bool collate;
        const char* pages;
    } cases[] = {
        {2, 0, 1, true, "Page 2|Page 3"},
        {0, 1, 1, true, "Page 1"},
        {3, 40, 1, true, "Page 3"},
        {2, 3, 2, true, "Page 2|Page 3|Page 2|Page 3"},
        {1, 2, 2, false, "Page 1|Page 1|Page 2|Page 2"},
        {1, 1, 0, true, "Page 1"},
    };
    device.SetPageNums(true);
    for (const auto& [from, to, copies, collate, pages] : cases) {
        device.SetFromPage(from);
        device.SetToPage(to);
        device.SetCopies(copies);
        device.SetCollateCopies(collate);
        EXPECT_EQ(Print(), RunOutcome::Delivered) << pages;
        EXPECT_EQ(PagesOf(output), pages);
    }
}

TEST_F(PrintRunTest, ARangeBeyondTheReportIsToldAndPrintsNothing)
{
    // No report reaches a page past the limit, and the limit is reached only by a report that long.
    device.SetPageNums(true);
    for (const auto& [from, calls] : {std::pair{40000, "Start,Seek 1,End"},
                                      {32001, "Start,Seek 1,End"},
                                      {32000, "Start,Seek 1,Seek 32000,End"}}) {
        report.calls.clear();
        device.SetFromPage(from);
        EXPECT_EQ(Print(), RunOutcome::Failed) << from;
        EXPECT_EQ(report.calls.join(','), calls);
        EXPECT_THAT(user.Shown(), ElementsAre(tsLangString(Text::RangeBeyondReport)));
        EXPECT_THAT(folder.Entries(), IsEmpty());
        user.messages.clear();
    }
}

TEST_F(PrintRunTest, PagesAreCountedFirstAsInAPreview)
{
    QString kinds;
    report.beforePage = [&](PtrDevice&, int) {
        kinds += device.InPreview() ? 'c' : device.InPrint() ? 'p' : '?';
    };
    device.Support1ofN = true;
    EXPECT_EQ(Print(), RunOutcome::Delivered);
    EXPECT_EQ(kinds, "cccppp");
    EXPECT_EQ(PagesOf(output), "Page 1 of 3|Page 2 of 3|Page 3 of 3");
    EXPECT_THAT(user.pagesShown, ElementsAre(RunWindow::CountingPages, 1, 2, 3));
}

TEST_F(PrintRunTest, AFailedCountEndsTheRun)
{
    report.beforePage = [](PtrDevice& device, int) {
        if (device.InPreview())
            throw Error("no such field");
    };
    device.Support1ofN = true;
    EXPECT_EQ(Print(), RunOutcome::Failed);
    EXPECT_EQ(device.TotalPageCount(), 0);
    EXPECT_EQ(report.calls.join(','), "Start,Seek 1,Seek 32000,End");
}

TEST_F(PrintRunTest, AnErrorOrCancelLeavesTheOldFileAlone)
{
    folder.Write("out.pdf", "old");
    report.beforePage = [](PtrDevice&, int page) {
        if (page == 2)
            throw Error("no such field");
    };
    EXPECT_EQ(Print(), RunOutcome::Failed);
    ASSERT_EQ(user.errors.size(), 1);
    EXPECT_TRUE(user.errors[0].endsWith("no such field"));

    report.beforePage = [this](PtrDevice&, int page) { user.cancelled = page == 2; };
    EXPECT_EQ(Print(), RunOutcome::Cancelled);
    EXPECT_EQ(user.errors.size(), 1);
    EXPECT_EQ(report.calls.join(','),
              "Start,Seek 1,Body 1,Seek 2,Body 2,End,Start,Seek 1,Body 1,Seek 2,Body 2,End");
    EXPECT_THAT(folder.Entries(), ElementsAre("out.pdf"));
    EXPECT_EQ(folder.Read("out.pdf"), "old");
}

TEST_F(PrintRunTest, AReportWithoutPagesMakesNoFileAndNoFuss)
{
    report.pageCount = 0;
    for (const bool counted : {false, true}) {
        device.Support1ofN = counted;
        EXPECT_EQ(Print(), RunOutcome::NothingToPrint);
    }
    EXPECT_THAT(folder.Entries(), IsEmpty());
    EXPECT_THAT(user.Shown(), IsEmpty());
}

TEST_F(PrintRunTest, AFileThatCannotBeWrittenIsReportedWithItsCause)
{
    for (const auto& [path, cause] :
         {std::pair{folder.Path("missing/out.pdf"), "No such file"}, {"/dev/full", "No space left"}}) {
        user.errors.clear();
        EXPECT_EQ(Print({.printFile = path}), RunOutcome::Failed);
        ASSERT_EQ(user.errors.size(), 1);
        EXPECT_THAT(user.errors[0].toStdString(), AllOf(HasSubstr(path.toStdString()), HasSubstr(cause)));
        EXPECT_EQ(report.calls.last(), "End");
    }
}

TEST_F(PrintRunTest, TheFileIsAskedForBeforeTheOwnerHearsOfTheRun)
{
    device.PromptForFile = true;
    EXPECT_EQ(Print({.printFile = " "}), RunOutcome::Cancelled);
    EXPECT_EQ(user.suggested, "PRINT.PRN");
    EXPECT_THAT(report.calls, IsEmpty());

    user.chosenFile = folder.Path("chosen.pdf");
    EXPECT_EQ(Print(), RunOutcome::Delivered);
    EXPECT_THAT(folder.Entries(), ElementsAre("chosen.pdf"));
}

TEST_F(PrintRunTest, AFileNameTypedForAnotherTypeIsWrittenAndToldOf)
{
    // As by the designer's Print to File, where the user types the name. A host that answers with a name of
    // its own, or gives one, knows what it asked for.
    device.PromptForFile = true;
    for (const auto& [name, typed, told] : {std::tuple{"chosen.html", true, true},
                                            {"chosen.PRN", true, true},
                                            {"chosen.pdf", true, false},
                                            {"CHOSEN.PDF", true, false},
                                            {"chosen", true, false},
                                            {"job.tmp", false, false}}) {
        user.chosenFile = folder.Path(name);
        user.typed = typed;
        user.messages.clear();
        EXPECT_EQ(Print(), RunOutcome::Delivered) << name;
        EXPECT_TRUE(folder.Read(name).startsWith("%PDF-")) << name;
        if (!told) {
            EXPECT_THAT(user.Shown(), IsEmpty()) << name;
            continue;
        }
        ASSERT_EQ(user.messages.size(), 1) << name;
        EXPECT_EQ(user.messages[0].kind, MessageKind::Information);
        EXPECT_EQ(user.messages[0].text,
                  user.chosenFile + " gets a PDF document, not what its extension says.");
    }

    device.PromptForFile = false;
    user.typed = true;
    EXPECT_EQ(Print({.printFile = user.chosenFile}), RunOutcome::Delivered);
    EXPECT_THAT(user.Shown(), IsEmpty());
}

TEST_F(PrintRunTest, NothingElseStartsDuringARunAndOtherWorkWaitsForItsEnd)
{
    report.beforePage = [this](PtrDevice&, int page) {
        EXPECT_FALSE(device.Print() || device.PrintPreview() || device.PrintExport());
        EXPECT_FALSE(device.SetPrinterByName("Tessaly PDF"));
        if (page == 1)
            device.WhenIdle([this] { report.calls << "Idle"; });
    };
    EXPECT_EQ(Print(), RunOutcome::Delivered);
    EXPECT_TRUE(report.calls.join(',').endsWith("Body 3,End,Idle"));
}

TEST_F(PrintRunTest, PreBodyAndPostBodyAddTheirPages)
{
    struct Owner : ReportOwnerProtocol {
        PrintAnswer Write(PtrDevice& device, const char* text, int line, PrintAnswer answer = PrintGoOn)
        {
            WriteLine(device, text, line);
            return answer;
        }
        bool HasPrintPreBody() const override { return true; }
        PrintAnswer PrintPreBody(PtrDevice& d, bool) override { return Write(d, "cover", 0); }
        PrintAnswer PrintPageHeader(PtrDevice& d, bool) override { return Write(d, "head", 0); }
        PrintAnswer PrintPageBody(PtrDevice& d, bool) override { return Write(d, "body", 1, PrintEnded); }
        PrintAnswer PrintPageFooter(PtrDevice& d, bool) override { return Write(d, "foot", 3); }
        PrintAnswer PrintPostBody(PtrDevice& d, bool) override
        {
            return Write(d, "post", 2, d.CurrentPageNumber() < 3 ? PrintGoOn : PrintEnded);
        }
    } owner;
    device.SetReportOwner(&owner);

    Print();
    EXPECT_EQ(PagesOf(output), "head body foot");
    Print({.preBody = true, .postBody = true});
    EXPECT_EQ(PagesOf(output), "cover|head body post foot|head body post foot");

    device.SetPageNums(true);
    device.SetToPage(2);
    Print({.preBody = true, .postBody = true});
    EXPECT_EQ(PagesOf(output), "cover|head body post foot");
}

TEST_F(PrintRunTest, AReportThatOutrunsThePageNumbersFailsAndDeliversNothing)
{
    report.pageCount = 40000;
    device.SetPageNums(true);
    for (const int from : {31999, 32000}) {
        device.SetFromPage(from);
        EXPECT_EQ(Print(), RunOutcome::Failed) << from;
        ASSERT_EQ(user.errors.size(), 1);
        EXPECT_TRUE(user.errors[0].endsWith(tsLangString(Text::TooManyPages)))
            << user.errors[0].toStdString();
        EXPECT_THAT(folder.Entries(), IsEmpty());
        user.errors.clear();
    }
    // One that ends on the last page that can be numbered is whole.
    report.pageCount = 32000;
    EXPECT_EQ(Print(), RunOutcome::Delivered);
    EXPECT_EQ(PagesOf(output), "Page 32000");
    EXPECT_THAT(user.Shown(), IsEmpty());
}

TEST_F(PrintRunTest, AnOwnerCannotThrowAwayAPrintedPage)
{
    std::vector<bool> cleared;
    report.pageCount = 2;
    report.beforePage = [&](PtrDevice& device, int) {
        WriteLine(device, "kept", 1);
        cleared.push_back(device.ClearDC());
    };
    Print();
    EXPECT_EQ(PagesOf(output), "Page 1 kept|Page 2 kept");
    EXPECT_THAT(cleared, ElementsAre(false, false));
}

void TurnSecondPage(PtrDevice& device, int page)
{
    device.SetPaperSize(page < 3 ? PaperA4 : PaperLetter);
    device.SetLandScape(page == 2);
    device.SetDefaultPaperSource(page < 3 ? BinManual : BinAuto);
    device.ResetDC();
}

TEST_F(PrintRunTest, PapersMixInOneFile)
{
    report.preparePage = TurnSecondPage;
    Print();
    QList<QSize> sizes;
    for (const QSizeF& size : Pdf(output).PageSizes())
        sizes << size.toSize();
    EXPECT_THAT(sizes, ElementsAre(QSize(595, 842), QSize(842, 595), QSize(612, 792)));
}

struct QueueTest : PrintRunTest {
    QueueTest()
    {
        server.AddQueue("Office");
        EXPECT_TRUE(device.SetPrinterByName("Office"));
    }

    PrivatePrintServer server;
};

TEST_F(QueueTest, EachRunOfEqualPaperAndBinIsOneJob)
{
    report.preparePage = TurnSecondPage;
    device.SetDuplex(DuplexLongEdge);
    device.SetCopies(2);
    device.SetCollateCopies(false);
    EXPECT_EQ(Print({.title = "Orders\n"}), RunOutcome::Delivered);

    const auto jobs = server.Jobs("Office");
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0].name, "Orders");
    EXPECT_EQ(jobs[0].paper, QSize(21000, 29700));
    EXPECT_EQ(jobs[0].bin, "manual");
    EXPECT_EQ(jobs[0].sides, "two-sided-long-edge");
    EXPECT_EQ(jobs[0].copies, 2);
    EXPECT_EQ(PagesOf(jobs[0].document), "Page 1|Page 2");
    EXPECT_EQ(jobs[1].paper, QSize(21590, 27940));
    EXPECT_EQ(jobs[1].bin, "");
    EXPECT_EQ(PagesOf(jobs[1].document), "Page 3");
    EXPECT_THAT(folder.Entries(), IsEmpty());
}

TEST_F(QueueTest, CollatedCopiesAreOneDocumentPrintedOnce)
{
    report.pageCount = 2;
    device.SetCopies(2);
    Print();
    const auto jobs = server.Jobs("Office");
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs[0].copies, 1);
    EXPECT_EQ(PagesOf(jobs[0].document), "Page 1|Page 2|Page 1|Page 2");
}

TEST_F(QueueTest, ACancelledRunAndOneForAFileSendNothing)
{
    device.SetPrint2File(true);
    EXPECT_EQ(Print(), RunOutcome::Delivered);
    EXPECT_EQ(PagesOf(output), "Page 1|Page 2|Page 3");

    device.SetPrint2File(false);
    report.beforePage = [this](PtrDevice&, int page) { user.cancelled = page == 3; };
    EXPECT_EQ(Print(), RunOutcome::Cancelled);
    EXPECT_THAT(server.Jobs("Office"), IsEmpty());
}

TEST_F(QueueTest, AJobThatIsRefusedHalfWayIsWithdrawnAndReported)
{
    report.pageCount = 2 * PrivatePrintServer::jobsPerQueue;
    report.preparePage = [](PtrDevice& device, int page) {
        device.SetPaperSize(page % 2 ? PaperA4 : PaperLetter);
    };
    EXPECT_EQ(Print(), RunOutcome::Failed);
    ASSERT_EQ(user.errors.size(), 1);
    EXPECT_THAT(user.errors[0].toStdString(), HasSubstr("printer Office: "));
    EXPECT_THAT(server.Jobs("Office"), IsEmpty());
}

} // namespace
} // namespace tessaly::test
