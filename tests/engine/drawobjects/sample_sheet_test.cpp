// One page with every look that an object can have. To see it as an image, as a PDF and as the design view
// shows it, run this with TESSALY_IMAGES set to a directory.

#include "engine/drawobjects/ellipse.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/line.h"
#include "engine/drawobjects/object_fixtures.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/text.h"
#include "harness/dialogs.h"
#include "harness/page_records.h"
#include "harness/pdf.h"
#include "harness/scratch.h"
#include "platform/graphics/pdf_writer.h"
#include "platform/graphics/play_page.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

constexpr Color blue{30, 70, 160};
constexpr Color red{190, 40, 40};
constexpr Color sand{250, 235, 190};

const QString paragraph = "Every quarter the depots count their stock, compare it with the books and explain "
                          "whatever differs by more than two per cent.";

class SampleSheet : public testing::Test {
protected:
    SampleSheet()
    {
        AddBorders();
        AddFills();
        AddLines();
        AddTexts();
        AddRichText();
        AddPictures();
    }

    template <class Object>
    Object& Add(int x, int y, int width, int height)
    {
        objects.push_back(std::make_unique<Object>(QPoint(x, y), QSize(width, height)));
        return static_cast<Object&>(*objects.back());
    }

    tsText& AddText(const QString& value, int x, int y, int width, int height)
    {
        auto& text = Add<tsText>(x, y, width, height);
        text.TextValue = value;
        text.SetThickness(1);
        return text;
    }

    void AddBorders()
    {
        for (int style = 0; style < 5; ++style) {
            const LineSettings side{1, static_cast<PenStyle>(style), blue};
            Add<tsRectangle>(style * 90, 0, 80, 40)._SetBorder({side, side, side, side});
            Add<tsRectangle>(style * 90, 50, 80, 40)._SetBorder({.left = side, .rounded = true});
        }
        Add<tsRectangle>(450, 0, 80, 90)._SetBorder({{6, {}, red}, {2, {}, blue}, {0}, {4}});
        for (const bool rounded : {false, true}) {
            auto& shadowed = Add<tsRectangle>(rounded ? 635 : 545, 0, 75, 85);
            shadowed._SetBorder({.rounded = rounded, .ellipseWidth = 40});
            shadowed._SetBackground({sand, BrushStyle::Solid});
            shadowed._SetShadow({5, 5, Colors::Grey, BrushStyle::Solid});
        }
    }

    void AddFills()
    {
        for (int style = -2; style <= 5; ++style) {
            const int x = (style + 2) * 90;
            for (tsRectangle* shape : std::initializer_list<tsRectangle*>{&Add<tsRectangle>(x, 110, 75, 50),
                                                                          &Add<tsEllipse>(x, 175, 75, 50)}) {
                shape->_SetBackground({red, static_cast<BrushStyle>(style)});
                shape->_SetShadow({5, 5, Colors::LightGrey, BrushStyle::Solid});
            }
        }
    }

    void AddLines()
    {
        for (int style = 0; style < 5; ++style)
            Add<tsLine>(0, 250 + style * 10, 350, 1)._SetLineStyle({1, static_cast<PenStyle>(style)});
        Add<tsLine>(400, 250, 300, 45)._SetLineStyle({4, {}, blue});
        Add<tsLine>(400, 294, 300, -45)._SetLineStyle({1, {}, red});
    }

    void AddTexts()
    {
        using enum TextAlignment;
        int x = 0;
        for (const TextAlignment alignment : {Left, Center, Right, Justify})
            AddText(paragraph, std::exchange(x, x + 180), 315, 170, 105).Alignment = alignment;

        AddText("Code\tDepot\tQuantity\r\nA1\tNorth\t12\r\nB22\tWest\t7", 0, 435, 260, 100);
        for (const int degrees : {90, 180, 270})
            AddText(QString("Turned\r\n%1").arg(degrees), 180 + degrees, 435, 80, 100).FontRotation = degrees;
        AddText("Styled", 540, 435, 170, 100).SetFont({"Times New Roman", 40, true, true, true, true, red});
    }

    void AddRichText()
    {
        auto& memo = Add<tsField>(0, 550, 710, 110);
        memo.Expression = "Products.Leaflet";
        memo.ExpBlk = [] {
            return Value(R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}})"
                         R"({\colortbl\red0\green0\blue0;\red30\green70\blue160;})"
                         R"(\pard\qc\f0\fs32\b\cf1 Stocktaking\b0\cf0\par\pard\li720\fi-360\f1\fs24 )" +
                         paragraph + R"( {\i Italic}, {\ul underlined} and {\b bold} words follow.\par})");
        };
        memo.RTFStream = memo.VertShrink = true;
        memo.SetThickness(1);
        memo._SetBackground({sand, BrushStyle::Solid});
    }

    void AddPictures()
    {
        int thickness = 0;
        for (const char* format : {"BMP", "PNG", "JPEG"}) {
            QImage image = PlainImage(240, 160, sand.ToQColor());
            QPainter painter(&image);
            painter.setBrush(blue.ToQColor());
            painter.drawEllipse(20 + thickness * 20, 30, 100, 100);
            painter.end();

            auto& picture = Add<tsPicture>(thickness * 120, 680, 210, 140);
            EXPECT_TRUE(picture.SetPictureFile(nullptr, folder.Write(format, ImageFile(image, format))));
            picture.SetThickness(thickness);
            thickness += 2;
        }
    }

    ScratchDirectory folder;
    std::vector<std::unique_ptr<tsRectangle>> objects;
};

/// The largest difference in brightness between squares of a quarter inch.
int LargestDifference(const QImage& a, const QImage& b)
{
    const auto coarse = [&](const QImage& image) {
        return image.scaled(a.size() / 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage first = coarse(a), second = coarse(b);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            largest = std::max(largest, std::abs(qGray(first.pixel(x, y)) - qGray(second.pixel(x, y))));
    }
    return largest;
}

TEST_F(SampleSheet, LooksAlikeOnScreenInAPdfAndInTheDesignView)
{
    Sheet sheet;
    sheet.page.geometry.marginInches = {0.5, 0.5};
    for (const auto& object : objects) {
        object->PrintInit();
        EXPECT_GT(object->Print(sheet.Output()), 0);
    }
    PdfWriter writer(folder.Path("sheet.pdf"));
    writer.AddPage(sheet.page);
    writer.Finish();

    const Pdf pdf(folder.Path("sheet.pdf"));
    const QImage screen = RenderPage(sheet.page, 144);
    const QImage paper = pdf.Render(1, 144);
    SaveImage(screen, "sample-sheet-screen");
    SaveImage(paper, "sample-sheet-pdf");
    EXPECT_LT(LargestDifference(screen, paper), 40);
    EXPECT_EQ(pdf.ImageCount(), 3);

    // The four paragraphs stand side by side, so each of their lines is found four times in one of the PDF.
    QStringList lines;
    for (const QString& line : TextsOf(sheet.page)) {
        if (lines.join(u' ') == paragraph)
            break;
        lines << line;
        EXPECT_TRUE(pdf.Lines(1).contains(QStringList(4, line).join(u' '))) << qPrintable(line);
    }

    RecordedPage design;
    DeviceContext designContext(design);
    QImage canvas = PlainImage(740, 850, Qt::white);
    QPainter painter(&canvas);
    painter.translate(10, 10);
    DeviceContext canvasContext(painter);
    objects.back()->Select(true);
    for (const auto& object : objects) {
        object->Paint(designContext);
        object->Paint(canvasContext, {.guides = true});
    }
    SaveImage(canvas, "sample-sheet-design");
    EXPECT_EQ(TextsOf(design).first(lines.size()), lines);
}

} // namespace
} // namespace tessaly::test
