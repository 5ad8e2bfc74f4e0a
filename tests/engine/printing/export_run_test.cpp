/*
 * Checks how an export module is accepted and kept loaded, and how PtrDevice drives an export from
 * the first call to the last. The module tests load altered copies of the real test library; most
 * of the run tests use NotingExport instead, which writes each call into one list so that order
 * and arguments can be compared as text. The loaded library is state shared by the whole process,
 * so the fixture releases it before and after each test. ScriptedReport supplies the pages, and
 * its hooks add drawing to them.
 */
#include "engine/printing/ptr_device.h"

#include "engine/printing/export_library.h"
#include "engine/support/language.h"
#include "engine/support/texts/printing.h"
#include "harness/locations.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "harness/scripted_report.h"
#include "platform/runtime/error.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes every call, and refuses the first whose note begins with `refused`.
struct NotingExport : ExportObject, ExportReceiver {
    // The refusal is tested on the finished note with its numbers, so "Page 1" matches "Page 1 0
    // 0". The result has an effect only where the caller passes it on, as the methods returning
    // bool do.
    template <typename... Numbers>
    bool Note(const QString& call, Numbers... numbers)
    {
        notes << QStringList{call, QString::number(numbers)...}.join(' ');
        return refused.isEmpty() || !notes.last().startsWith(refused);
    }

    QString Title() const override { return "Notes"; }
    QString GetFileName(QWidget*) override { return {}; }
    bool HonoursPageRange() const override { return ranged; }
    bool StartDoc(PtrDevice&, int, int) override { return Note("StartDoc"); }
    void StartPage() override { Note("StartPage"); }
    // Serves as its own receiver, so that document calls and drawing calls land in the same list
    // in their true order.
    ExportReceiver& MFStructure() override { return *this; }
    bool EndPage() override { return Note("EndPage"); }
    void AbortDoc() override { Note("AbortDoc"); }
    void ResetDC() override { Note("ResetDC"); }
    void Destroy() override { Note("Destroy"); }

    void EndDoc() override
    {
        // This method returns nothing, so a refusal can reach the device only as an exception.
        if (!Note("EndDoc"))
            throw Error("disk full");
    }

    void SetPen(const Pen& pen) override { Note("Pen", pen.width); }
    void SetBrush(const Brush& brush) override { Note("Brush", brush.color.Red); }
    void SetFont(const Font& font) override { Note("Font " + font.faceName); }
    void SetTextColor(Color color) override { Note("Color", color.Red); }
    void MoveTo(int x, int y) override { Note("MoveTo", x, y); }
    // Notes the x of the current position as well, to show that the state still holds the start of
    // the line when the call arrives.
    void LineTo(const DrawingState& s, int x, int y) override { Note("LineTo", x, y, s.position.x()); }
    bool Rectangle(const DrawingState& s, const Edges& b) override
    {
        // Reads the left edge of the clip directly, so a page that draws a box must have set a
        // clip first.
        return Note("Box", b.right, s.clip->left);
    }
    bool RoundRect(const DrawingState&, const Edges&, int w, int h) override { return Note("Round", w, h); }
    bool Ellipse(const DrawingState& s, const Edges& b) override { return Note("Oval", b.top, s.pen.width); }
    bool Polygon(const DrawingState&, const QList<QPoint>& p) override { return Note("Polygon", p.size()); }
    void StretchDIB(const DrawingState&, const Edges& b, const QImage&) override { Note("Image", b.Width()); }
    void SetAlignment(int alignment) override { Note("Align", alignment); }
    void TextStart(int x, int y, int w, int h) override { Note("TextStart", x, y, w, h); }
    bool TextEnd(const DrawingState&) override { return Note("TextEnd"); }

    bool ExtTextOut(const DrawingState&, int top, int left, const TextOutRecord& piece) override
    {
        // Top comes before left here: text put at {10, 20} is noted as "20 10".
        return Note(piece.text, top, left);
    }

    QStringList notes;
    QString refused;
    bool ranged = false;
};

struct ExportModuleTest : testing::Test {
    ExportModuleTest() { _tsAxittsExportLibrary(); }
    // Runs before the scratch folder is destroyed, so the library is let go while its file still
    // exists.
    ~ExportModuleTest() override { _tsAxittsExportLibrary(); }

    /// A copy of the test module in which one text has been replaced.
    QString Altered(const QByteArray& text, const QByteArray& replacement) const
    {
        // The replacement must be as long as the text, or everything behind it in the binary would
        // shift. It also goes into the file name, which gives each altered copy a path of its own.
        return folder.Write("lib" + replacement + ".so",
                            ReadFile(BuildPath("lib/libtextexport.so")).replace(text, replacement));
    }

    ScratchDirectory folder;
};

TEST_F(ExportModuleTest, OneThatIsMissingOrWrongIsRefusedWithItsMessage)
{
    EXPECT_FALSE(tsCheckExportDLL("nosuchexport.dll"));
    EXPECT_THAT(Prompted().Shown(), ElementsAre(tsLangString(Text::ExportModuleMissing)));

    // A difference in the second or third part of the version is refused, as are another marker
    // and a file that is no library. The fourth part may differ, which the copy with 99 shows
    // further down.
    for (const QString& path : {Altered("2.37.0.12", "2.37.1.12"), Altered("2.37.0.12", "2.36.0.12"),
                                Altered("TSEXPORT26", "TSEXPORT25"), folder.Write("libempty.so")}) {
        EXPECT_FALSE(tsCheckExportDLL(path));
        EXPECT_EQ(Prompted().messages.back().text, tsLangString(Text::ExportModuleRefused) + ": " + path);
    }
    EXPECT_TRUE(tsCheckExportDLL(Altered("2.37.0.12", "2.37.0.99")));
}

TEST_F(ExportModuleTest, StaysLoadedWhileAnythingOfItIsAlive)
{
    const QString path = Altered("2.37.0.12", "2.37.0.13");
    // Held weakly, so that the test itself does not keep the library loaded and expired() tells
    // when the last owner has gone.
    const std::weak_ptr<ExportLibrary> library = tsCheckExportDLL(path);
    EXPECT_EQ(tsCheckExportDLL(), library.lock());

    auto device = std::make_unique<PtrDevice>();
    ASSERT_TRUE(device->ShowExportDlg());
    // Drops the shared reference, after which only the device's export object keeps the library.
    // If it were unloaded here, the next call to Title() would run code that is no longer mapped.
    _tsAxittsExportLibrary();
    EXPECT_EQ(device->ExportObject()->Title(), "Text");
    EXPECT_FALSE(library.expired());

    device.reset();
    EXPECT_TRUE(library.expired());
    EXPECT_TRUE(tsCheckExportDLL(path));
}

struct ExportRunTest : ExportModuleTest {
    ExportRunTest() { tsCheckExportDLL("textexport"); }

    QString Export()
    {
        // With a file name already set, no question is asked.
        target->FileName = "notes";
        // The target is reused by tests that export more than once, so the notes of the run before
        // must go.
        target->notes.clear();
        // True even for a run that is refused halfway; whether it succeeded is read from
        // LastOutcome().
        EXPECT_TRUE(device.PrintExport({.target = target}));
        EXPECT_FALSE(device.InExport() || device.ExportObject());
        return target->notes.join(',');
    }

    // Declared before the device, which keeps a pointer to it, and so destroyed after it.
    ScriptedReport report{2};
    PtrDevice device{nullptr, &report};
    std::shared_ptr<NotingExport> target = std::make_shared<NotingExport>();
};

TEST_F(ExportRunTest, ATypeAndAFileNeedNoQuestion)
{
    // The loaded module offers no type of this name, so the export ends before the report is asked
    // for anything.
    EXPECT_FALSE(device.PrintExport({.target = "WORD", .fileName = folder.Path("out")}));
    EXPECT_FALSE(device.PrintExport({.target = "TEXT"})) << "the question for the file is cancelled";
    EXPECT_THAT(report.calls, IsEmpty());

    // Needed for the total in "of 2".
    device.Support1ofN = true;
    EXPECT_TRUE(device.PrintExport({.target = "TEXT", .fileName = folder.Path("out")}));
    EXPECT_EQ(device.LastOutcome(), RunOutcome::Delivered);
    EXPECT_EQ(folder.Read("out"), "Page 1 of 2\nPage 2 of 2\n");
}

TEST_F(ExportRunTest, EverythingDrawnArrivesInOrderWithTheStateInForce)
{
    report.pageCount = 1;
    report.preparePage = [](PtrDevice& device, int) { device.ResetDC(); };
    report.beforePage = [](PtrDevice& device, int) {
        DeviceContext& page = device.DeviceContext();
        page.SelectPen({.width = 3});
        page.SelectBrush({.color = Colors::Grey});
        // The clip has no call of its own in the receiver. It shows up only through the state
        // passed with the box, as the 7 in "Box 50 7".
        page.IntersectClip({7, 0, 500, 500});
        page.MoveTo(1, 2);
        page.LineTo(3, 4);
        page.Rectangle(0, 0, 50, 60);
        page.RoundRect(0, 0, 50, 60, 8, 9);
        page.Ellipse(0, 5, 50, 60);
        page.Polygon({{0, 0}, {9, 0}, {9, 9}});
        page.DrawImage(QImage(2, 2, QImage::Format_RGB32), 10, 10, 30, 40);
        page.Mark({TextRunMarker::Kind::Start, 2, 10, 20, 100, 30});
        page.SelectFont({.faceName = "Arial"});
        page.SetTextColor(Colors::White);
        page.TextOut({10, 20}, u"Total", {.across = TextAnchor::Top});
        page.Mark({TextRunMarker::Kind::End});
    };
    // ResetDC comes ahead of StartPage because it is made while the page is prepared. "Align 2"
    // and TextStart both stem from the one start mark, and "Page 1 0 0" is the report's own text,
    // drawn after the hook.
    EXPECT_EQ(Export(),
              "StartDoc,ResetDC,StartPage,Pen 3,Brush 128,MoveTo 1 2,LineTo 3 4 1,Box 50 7,Round 8 9,"
              "Oval 5 3,Polygon 3,Image 30,Align 2,TextStart 10 20 100 30,Font Arial,Color 255,"
              "Total 20 10,TextEnd,Page 1 0 0,EndPage,EndDoc,Destroy");
}

TEST_F(ExportRunTest, ARefusalAbortsTheDocumentAndIsReported)
{
    // Whatever is refused, AbortDoc and Destroy follow and nothing else is sent. This holds even
    // for StartDoc, and for EndDoc, which fails by throwing.
    const std::pair<const char*, const char*> cases[] = {
        {"StartDoc", "StartDoc,AbortDoc,Destroy"},
        {"Page 1", "StartDoc,StartPage,Page 1 0 0,AbortDoc,Destroy"},
        {"EndPage", "StartDoc,StartPage,Page 1 0 0,EndPage,AbortDoc,Destroy"},
        {"EndDoc", "StartDoc,StartPage,Page 1 0 0,EndPage,EndDoc,AbortDoc,Destroy"},
    };
    report.pageCount = 1;
    for (const auto& [refused, calls] : cases) {
        target->refused = refused;
        EXPECT_EQ(Export(), calls);
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
        // The report must get its closing call after a failure too.
        EXPECT_EQ(report.calls.last(), "End");
    }
    // One message for each case; the last one carries the text of the exception from EndDoc.
    ASSERT_EQ(Prompted().errors.size(), 4);
    EXPECT_TRUE(Prompted().errors.last().endsWith("disk full"));
}

TEST_F(ExportRunTest, ThePageRangeCountsOnlyForATypeThatAsksForIt)
{
    device.SetPageNums(true);
    device.SetFromPage(2);
    // The range starts at page 2, yet both pages are exported while the target does not honour it.
    EXPECT_EQ(Export().count("EndPage"), 2);
    target->ranged = true;
    EXPECT_EQ(Export(), "StartDoc,StartPage,Page 2 0 0,EndPage,EndDoc,Destroy");
}

} // namespace
} // namespace tessaly::test
