/*
 * Runs a scripted report through PtrDevice and checks the PDF and HTML files that come out,
 * including after a cancel, a failure or an export from the preview. The Export fixture ties the
 * report to one device; tests set hooks on the report, export through To, and then read the
 * outcome and the files in a scratch folder. Hooks must be set before the export begins, because
 * they are called while the pages are made.
 */
#include "engine/printing/ptr_device.h"
#include "harness/controls.h"
#include "harness/dialogs.h"
#include "harness/graphs.h"
#include "harness/html.h"
#include "harness/page_records.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "harness/scripted_report.h"
#include "platform/os/safe_file.h"
#include "ui/prompts/dialog_prompts.h"
#include "ui/prompts/print_msg_dlg.h"

#include <QFileDialog>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Something of every kind that a page can hold.
void DrawEverything(DeviceContext& page)
{
    page.SelectBrush({BrushStyle::DiagonalCross, {0, 90, 200}});
    page.SelectPen({PenStyle::Dash, 2, {200, 0, 0}});
    page.Ellipse(0, 40, 160, 140);
    // This brush stays selected for the next three shapes, so its colour appears nine times over
    // three pages, the count the HTML test expects for #fadc78.
    page.SelectBrush({BrushStyle::Solid, {250, 220, 120}});
    page.SelectPen({PenStyle::Solid, 5});
    page.RoundRect(180, 40, 340, 140, 40, 40);
    page.Rectangle(360, 40, 460, 140);
    page.SelectPen(BlackPen);
    page.Polygon({{480, 140}, {540, 40}, {600, 140}});
    page.MoveTo(0, 160);
    page.LineTo(600, 170);

    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.setPixelColor(0, 0, Qt::red);
    page.DrawImage(picture, 0, 190, 160, 80);

    page.SelectFont({.faceName = "Times New Roman", .height = 24, .bold = true, .underline = true});
    page.SetTextColor({0, 0, 160});
    page.TextOut({180, 220}, u"Set wide apart", {}, 30);
    page.IntersectClip({180, 230, 300, 250});
    page.TextOut({180, 255}, u"Cut off at two sides");
    page.ClearClip();
    page.SetBackground({BackgroundMode::Opaque, Colors::LightGrey});
    // Escapement counts tenths of a degree anticlockwise, so 300 becomes rotate(-30 460 270) in
    // the HTML, where positive angles turn clockwise.
    page.SelectFont({.faceName = "Courier New", .height = 16, .italic = true, .escapement = 300});
    page.TextOut({460, 270}, u"Turned  twice");
}

/// Keeps a copy where the tests' images go, if they are wanted.
void SaveForViewing(const QString& file)
{
    if (const QString images = qEnvironmentVariable("TESSALY_IMAGES"); !images.isEmpty()) {
        EXPECT_TRUE(ReplaceFile(images + '/' + QFileInfo(file).fileName(), ReadFile(file)));
    }
}

// The report is declared before the device, which is given its address, so the device is destroyed
// first.
class Export : public testing::Test {
protected:
    /// Gives each page something of everything, and turns the second one on its side.
    void FillPages()
    {
        report.beforePage = [](PtrDevice& running, int) { DrawEverything(running.DeviceContext()); };
        // The orientation is set for the other pages too, or page 3 would keep the sideways
        // setting of page 2.
        report.preparePage = [](PtrDevice& running, int page) {
            running.SetLandScape(page == 2);
            running.ResetDC();
        };
    }

    RunOutcome To(const QString& type, const QString& path)
    {
        // PrintExport returns true even where the tests expect Failed or Cancelled: it tells that
        // the export was started, and LastOutcome tells how it ended.
        EXPECT_TRUE(device.PrintExport({.target = type, .fileName = path, .title = title}));
        return device.LastOutcome();
    }

    const QString title = "Orders <2024>";
    ScratchDirectory scratch;
    ScriptedReport report{3};
    PtrDevice device{nullptr, &report};
};

TEST_F(Export, MakesThePdfThatPrintingMakes)
{
    FillPages();
    device.PromptForFile = false;
    device.Print({.title = title, .printFile = scratch.Path("printed.pdf")});
    ASSERT_EQ(To("pdf", scratch.Path("exported.pdf")), RunOutcome::Delivered);

    const Pdf exported(scratch.Path("exported.pdf"));
    EXPECT_EQ(exported.Title(), title);
    EXPECT_EQ(Pdf(scratch.Path("printed.pdf")).Title(), title);
    // Sizes are in points, 72 to the inch, so 8.5 by 11 inches gives 612 by 792.
    EXPECT_THAT(exported.PageSizes(), ElementsAre(QSizeF(612, 792), QSizeF(792, 612), QSizeF(612, 792)));
    for (const int page : {1, 2})
        EXPECT_TRUE(exported.Render(page) == Pdf(scratch.Path("printed.pdf")).Render(page)) << page;
    SaveImage(exported.Render(1), "everything");
}

TEST_F(Export, MakesOneHtmlFileWithAllThatWasDrawn)
{
    FillPages();
    ASSERT_EQ(To("HTML", scratch.Path("all.html")), RunOutcome::Delivered);
    EXPECT_THAT(scratch.Entries(), ElementsAre("all.html"));

    const QByteArray html = scratch.Read("all.html");
    // The counts are for three pages. The picture's data stands in the file once and is used three
    // times; two texts in Times New Roman make six; the dashed ellipse, the hatch and the clipped
    // text come once a page. Colours are the drawing's own in hexadecimal, such as 200, 0, 0 as
    // #c80000.
    const std::pair<const char*, int> counts[] = {
        {"width:8.5in;height:11in", 2},
        {"width:11in;height:8.5in", 1},
        {"data:image/png;base64,", 1},
        {"<use ", 3},
        {R"(stroke="#c80000" stroke-width="2" stroke-dasharray="18 6")", 3},
        {R"(stroke="#005ac8" stroke-width="1" clip-path=)", 3},
        {R"(fill="#fadc78")", 9},
        {"<title>Orders &lt;2024&gt;</title>", 1},
        {"font:bold 24px 'Times New Roman'", 6},
        {",serif;", 6},
        {R"(word-spacing="30">Set wide apart<)", 3},
        {"<g clip-path=", 3},
        {"rotate(-30 460 270)\">Turned  twice<", 3},
        {"http", 0},
    };
    for (const auto& [piece, count] : counts)
        EXPECT_EQ(html.count(piece), count) << piece;
    SaveForViewing(scratch.Path("all.html"));
}

TEST_F(Export, CarriesGraphs)
{
    tsGraph graph({}, QSize(360, 240));
    Fill(graph, {{"Sold", "Returned"}, {"North", "South", "West"}, {{30, 4}, {52, 9}, {41, 2}}});
    const RecordedPage drawn = Displayed(graph);
    report.pageCount = 1;
    report.beforePage = [&](PtrDevice& running, int) {
        // Restores what the records select, so that the report's own line, Page 1, is not drawn
        // with the graph's fonts and colours.
        const SavedState saved(running.DeviceContext());
        for (const PageRecord& record : drawn.records)
            running.DeviceContext().Play(record);
    };
    ASSERT_EQ(To("PDF", scratch.Path("graph.pdf")), RunOutcome::Delivered);
    ASSERT_EQ(To("HTML", scratch.Path("graph.html")), RunOutcome::Delivered);

    const QStringList texts = TextsOf(drawn) << "Page 1";
    EXPECT_THAT(texts, testing::Contains("South"));
    // The PDF's texts are joined and passed through Letters on both sides, so how they are split
    // up does not count. The HTML must give them back one by one.
    EXPECT_EQ(Letters(Pdf(scratch.Path("graph.pdf")).PageTexts().value(0)), Letters(texts.join("")));
    EXPECT_THAT(HtmlPageTexts(scratch.Read("graph.html")), ElementsAre(texts));
    EXPECT_GT(scratch.Read("graph.html").count("<path "), 6);
    SaveForViewing(scratch.Path("graph.html"));
}

TEST_F(Export, KeepsDataAndFontNamesFromBecomingMarkup)
{
    // The text includes an ampersand already written as an entity, which has to come back in that
    // spelling and not as a bare ampersand.
    const QString hostile = "</text><script>alert(\"é\")</script>&amp;'";
    report.pageCount = 1;
    report.beforePage = [&](PtrDevice& running, int) {
        // The font name tries to close the quote inside a style and then the attribute around it,
        // so it needs escaping for both.
        running.DeviceContext().SelectFont({.faceName = "x';background:url(//e)\" onload=\"" + hostile});
        WriteLine(running, hostile + QChar(1) + "!", 2);
    };
    ASSERT_EQ(To("HTML", scratch.Path("<script>.html")), RunOutcome::Delivered);

    const QByteArray html = scratch.Read("<script>.html");
    for (const char* piece : {"<script", "url(//", "onload="})
        EXPECT_THAT(html.toStdString(), Not(HasSubstr(piece)));
    EXPECT_THAT(HtmlPageTexts(html), ElementsAre(QStringList{hostile + " !", "Page 1"}));
}

TEST_F(Export, TellsWhyAFileCannotBeWritten)
{
    device.PromptForFile = false;
    for (const char* type : {"PDF", "HTML"}) {
        // The first path fails on opening, as its folder does not exist. /dev/full opens but
        // refuses what is written, so an error that comes late must be reported as well.
        for (const auto& [path, cause] : {std::pair{scratch.Path("nowhere/out"), "No such file or directory"},
                                          {"/dev/full", "No space left"}}) {
            Prompted() = {};
            EXPECT_EQ(To(type, path), RunOutcome::Failed) << type << cause;
            EXPECT_THAT(Prompted().Shown().join(' ').toStdString(), HasSubstr(cause)) << type;
        }
        // Without a name the export does not start, and says so in place of naming an empty file.
        Prompted() = {};
        EXPECT_FALSE(device.PrintExport({.target = QString(type), .fileName = "  "}));
        EXPECT_EQ(device.LastOutcome(), RunOutcome::Failed);
        EXPECT_THAT(Prompted().Shown().join(' ').toStdString(), HasSubstr("No file is named for the output"));
    }
    EXPECT_THAT(scratch.Entries(), IsEmpty());
}

TEST_F(Export, CancelLeavesTheOldFile)
{
    DialogPrompts dialogs;
    const ScopedPrompts shown(dialogs);
    device.Support1ofN = true;
    report.beforePage = [](PtrDevice& running, int page) {
        // Page 3 is the last, so the cancel comes after the earlier pages have been through the
        // export. The hook can also run while InExport is false, and then there is nothing to
        // click.
        if (page != 3 || !running.InExport())
            return;
        auto& box = dynamic_cast<tsPrintMsgDlg&>(*running.PrintWindow());
        EXPECT_EQ(box.TextValue("PageNo"), "Page 3 of 3");
        Click(box, "CancelBtn");
    };
    for (const char* type : {"PDF", "HTML"}) {
        EXPECT_EQ(To(type, scratch.Write("out", "old")), RunOutcome::Cancelled);
        EXPECT_THAT(scratch.Entries(), ElementsAre("out"));
        EXPECT_EQ(scratch.Read("out"), "old");
    }
}

TEST_F(Export, AsksNothingWhenUnattendedAndKnowsOnlyItsTypes)
{
    EXPECT_FALSE(device.PrintExport());
    EXPECT_FALSE(device.PrintExport({.target = QString("PDF")}));
    EXPECT_FALSE(device.PrintExport({.target = QString("RTF"), .fileName = scratch.Path("out")}));
    EXPECT_THAT(report.calls, IsEmpty());
}

/// Opens a preview in the device's owner window, and turns to page 2.
DialogWindow& OpenPreview(PtrDevice& device, const PrintOptions& options = {})
{
    // The owner window must be set by now, as the preview is looked up among its children. Opened
    // modeless, the call returns, and the wait below runs the event loop until MetaHandle is set.
    device.PrintPreview({.print = options, .modal = false});
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.MetaHandle() != nullptr; }));
    auto& preview = dynamic_cast<DialogWindow&>(*device.WindowOwner()->findChild<QDialog*>());
    Click(preview, "NextPageBtn");
    return preview;
}

TEST_F(Export, FromThePreviewAsksForTypeAndFileAndStartsTheReportOnce)
{
    DialogPrompts dialogs;
    const ScopedPrompts shown(dialogs);
    QWidget owner;
    device.SetWindowOwner(&owner);
    DialogWindow& preview = OpenPreview(device);
    // Both handlers must be in place before ExportBtn is clicked, because the dialogs they answer
    // come up during that click.
    const auto typeChosen = Drive([](DialogWindow& dialog) {
        EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
        Choose(dialog, "TypeList", "Web page (HTML)");
        EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
        Click(dialog, "OkBtn");
    });
    const auto fileChosen =
        Drive<QFileDialog>([this](QFileDialog& dialog) { ChooseFile(dialog, scratch.Path("out")); });
    Click(preview, "ExportBtn");

    // The name chosen was just "out", so the extension has come from the type.
    EXPECT_EQ(scratch.Read("out.html").count("<section "), 3);
    // Preview and export share one run of the report; a second Start would mean that it was begun
    // anew.
    EXPECT_EQ(report.calls.count("Start"), 1);
    EXPECT_EQ(report.calls.count("End"), 1);
}

TEST_F(Export, PrintingFromThePreviewStartsTheReportOnceToo)
{
    QWidget owner;
    device.SetWindowOwner(&owner);
    // With both prompts off, printing takes its file from the options that the preview was opened
    // with.
    device.PromptForPrintDlg = device.PromptForFile = false;
    Click(OpenPreview(device, {.printFile = scratch.Path("out.pdf")}), "PrintBtn");

    EXPECT_EQ(Pdf(scratch.Path("out.pdf")).PageCount(), 3);
    EXPECT_EQ(report.calls.count("Start"), 1);
    EXPECT_EQ(report.calls.count("End"), 1);
}

} // namespace
} // namespace tessaly::test
