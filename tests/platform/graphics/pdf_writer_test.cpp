/*
 * Writes recorded pages to a PDF file and reads the file back to check its paper, text, fonts and
 * pictures. The tests draw through the context onto one page, hand that page to the writer, and
 * call Finish before they look at the result. Where a test writes several pages, Restart comes
 * before each of them.
 */
#include "platform/graphics/pdf_writer.h"

#include "harness/pdf.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"
#include "platform/runtime/error.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace tessaly {
namespace {

class PdfWriting : public testing::Test {
protected:
    // The order of the members matters: the path needs the folder, the reader and the writer need
    // the path, and the context needs the page.
    QTemporaryDir folder;
    QString path = folder.filePath("out.pdf");
    test::Pdf pdf{path};
    PdfWriter writer{path};
    RecordedPage page;
    DeviceContext context{page};
};

TEST_F(PdfWriting, EachPageHasItsOwnPaperAndMargins)
{
    const QSizeF papers[] = {{8.5, 11}, {11, 8.5}, {4, 6}, {4, 6}};
    for (const QSizeF paper : papers) {
        context.Restart();
        page.geometry = {paper, {1, 0.5}, 48, 192};
        context.SelectPen(NullPen);
        context.SelectBrush({BrushStyle::Solid, Colors::Black});
        // At 48 by 192 units an inch and with no pen, this fills one square inch inside the
        // margins: dots 100 to 200 across and 50 to 150 down at 100 dots an inch. The points
        // probed lie two dots from its edges.
        context.Rectangle(0, 0, 49, 193);
        writer.AddPage(page);
    }
    writer.Finish();

    EXPECT_EQ(pdf.PageSizes(), QList<QSizeF>({{612, 792}, {792, 612}, {288, 432}, {288, 432}}));
    for (int number = 1; number <= 4; ++number) {
        const QImage image = pdf.Render(number, 100);
        for (const QPoint inside : {QPoint(102, 52), QPoint(198, 148)})
            EXPECT_EQ(image.pixelColor(inside), Qt::black) << number;
        for (const QPoint outside : {QPoint(98, 52), QPoint(102, 48), QPoint(202, 148), QPoint(198, 152)})
            EXPECT_EQ(image.pixelColor(outside), Qt::white) << number;
    }
}

TEST_F(PdfWriting, TextIsSearchableInEmbeddedFonts)
{
    const QStringList lines = {"Café Müller, 1,234.50 € (net)", "office fit “quoted” – a-b;",
                               "Привет Ελλάς ✓"};
    double y = 0;
    for (const QString& line : lines) {
        context.SelectFont(
            {.faceName = y == 20 ? "Times New Roman" : "Arial", .bold = y == 0, .underline = true});
        // y grows only here, so the font above still sees the old value: 0, 20, then 40.
        context.TextOut({10, y += 20}, line, {}, 1.5);
    }
    writer.AddPage(page);
    writer.Finish();

    EXPECT_EQ(pdf.Lines(1), lines);
    EXPECT_TRUE(pdf.FontsAreEmbedded());
}

TEST_F(PdfWriting, SymbolsOfAMissingFaceKeepTheirMeaning)
{
    context.SelectFont({"Symbol"});
    // The codes are U+F000 plus the byte in the symbol face, so F0B7 is byte B7, the bullet of
    // Symbol.
    context.TextOut({10, 20}, u"\uF0B7\uF061\uF07E\uF0A3\uF0E5");
    context.SelectFont({"Picture Face"});
    context.TextOut({10, 40}, u"\uF0FC");
    context.SelectFont({"Wingdings"});
    context.TextOut({10, 60}, u"þ o");
    writer.AddPage(page);
    writer.Finish();

    EXPECT_EQ(pdf.Lines(1).join(u'\n').remove(u' '), "•α∼≤∑\n✓\n☑□");
}

TEST_F(PdfWriting, ARepeatedPictureIsStoredOnce)
{
    for (const Qt::GlobalColor color : {Qt::red, Qt::blue, Qt::red, Qt::red}) {
        // Each image is new, so only its content can show that it has been stored before.
        QImage loadedAnew(40, 30, QImage::Format_RGB32);
        loadedAnew.fill(color);
        context.Restart();
        context.DrawImage(loadedAnew, 0, 0, 80, 60);
        writer.AddPage(page);
    }
    writer.Finish();

    EXPECT_EQ(pdf.ImageCount(), 4);
    EXPECT_EQ(pdf.StoredImageCount(), 2);
    EXPECT_EQ(pdf.Render(2).pixelColor(70, 50), Qt::blue);
}

TEST_F(PdfWriting, AFileWithoutPagesIsStillReadable)
{
    writer.Finish();
    EXPECT_EQ(pdf.PageCount(), 1);
}

TEST_F(PdfWriting, WriteFailuresAreRaised)
{
    EXPECT_THROW(PdfWriter(folder.filePath("missing/out.pdf")), Error);

    // The device opens but takes no bytes, and buffering decides which of the two calls notices.
    PdfWriter fullDisk("/dev/full");
    EXPECT_THROW((fullDisk.AddPage(page), fullDisk.Finish()), Error);
}

} // namespace
} // namespace tessaly
