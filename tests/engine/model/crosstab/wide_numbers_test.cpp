#include "engine/printing/ptr_device.h"
#include "harness/cross_tab_builder.h"
#include "harness/dbf_writer.h"
#include "harness/dialogs.h"
#include "harness/html.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "platform/graphics/font_metrics.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

#include <cmath>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int cellWidth = 40;

/// How many asterisks go between 3 units inside a box's left edge and 3 inside its right, both taken in, with
/// borders of `border` in between too.
int AsterisksInside(const tsField& field, int border)
{
    const int room = cellWidth - 2 * (3 + border) + 1;
    const FontMetrics metrics(field.ToFont());
    int count = 0;
    while (std::round(metrics.Width(QString(count + 1, u'*'))) <= room)
        ++count;
    return count;
}

/// A figure in a box too narrow for it is printed as asterisks across the box, never as nothing, and never as
/// a part of itself: a plain field, and the cells, line totals, column totals and grand total of a cross-tab
/// narrowed as the help advises for columns that do not fit.
class WideNumbers : public testing::Test {
protected:
    WideNumbers()
    {
        report.cDefaultDataPath = scratch.Path();
        tsSection& plain = AddSection(report);
        tsBand& body = Band(plain, BandType::Body);
        total = &AddField(body, "123456", {0, 0, cellWidth, 20}, "999,999");
        AddField(body, "7", {cellWidth + 10, 0, cellWidth, 20}, "999,999");

        MakeTable(scratch.Path("T.DBF"), "DBFNTX", Structure("R C 1, C C 1, V N 6"),
                  {{"A", "X", 120000}, {"A", "Y", 5}, {"B", "X", 7}, {"B", "Y", 8}});
        const tsCrossTabSection& matrix =
            AddCrossTab(report, {"T.DBF", "T.R", "T.C", "T.V", SumFunction::Sum, "999,999"});
        for (const auto& band : matrix.aBands) {
            for (const auto& object : band->aObjList) {
                if (object->AbsLeft() > 0) {
                    object->SetWidth(cellWidth);
                    cell = dynamic_cast<tsField*>(object.get());
                }
            }
        }
        EXPECT_NE(cell, nullptr);
    }

    /// Each run of asterisks is one "*", after checking that it is as long as its box has room for. The first
    /// line is the plain field's, the others the cross-tab's.
    QStringList Shortened(QStringList lines) const
    {
        const QRegularExpression asterisks("\\*+");
        for (QString& line : lines) {
            const int room = &line == &lines.front() ? AsterisksInside(*total, 0) : AsterisksInside(*cell, 1);
            for (const auto& match : asterisks.globalMatch(line))
                EXPECT_EQ(match.capturedLength(), room) << line.toStdString();
            line.replace(asterisks, "*");
        }
        return lines;
    }

    ScratchDirectory scratch;
    ReportDocument report;
    tsField* total = nullptr;
    tsField* cell = nullptr;
    const QStringList expected{"* 7", "X Y Sum", "A * 5 *", "B 7 8 15", "Sum * 13 *"};
};

TEST_F(WideNumbers, PrintAsAsterisksAcrossTheirBoxesInThePdf)
{
    PtrDevice& device = *report.oPrinter;
    device.SetPrint2File(true);
    device.PromptForFile = false;
    report.Print({.printFile = scratch.Path("printed.pdf")});
    ASSERT_EQ(device.LastOutcome(), RunOutcome::Delivered);

    const Pdf pdf(scratch.Path("printed.pdf"));
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_EQ(Shortened(pdf.Lines(1) + pdf.Lines(2)), expected);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());

    // On paper, the plain field's asterisks run from its left inset nearly to its right one, and no further.
    const QImage page = pdf.Render(1, report.nHPixelsPerInch);
    SaveImage(page, "wide numbers");
    SaveImage(pdf.Render(2, report.nHPixelsPerInch), "wide numbers in a cross-tab");
    const tsSection& section = *report.Sections().front();
    const int left = report.HPixels(section.LeftMargin());
    int top = -1;
    int inkLeft = page.width();
    int inkRight = -1;
    for (int y = report.VPixels(section.TopMargin()); y < page.height() && (top < 0 || y < top + 20); ++y) {
        for (int x = left; x < left + cellWidth + 10; ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                top = top < 0 ? y : top;
                inkLeft = std::min(inkLeft, x - left);
                inkRight = std::max(inkRight, x - left);
            }
        }
    }
    ASSERT_GE(top, 0) << "the plain field printed nothing";
    const double asterisk = FontMetrics(total->ToFont()).Width(u"*");
    EXPECT_GE(inkLeft, 3);
    EXPECT_LE(inkRight, cellWidth - 3);
    EXPECT_GE(inkRight - inkLeft + 1, cellWidth - 2 * 3 - 2 * asterisk);
}

TEST_F(WideNumbers, PrintAsAsterisksAcrossTheirBoxesInHtml)
{
    report.PrintExport({.target = QString("HTML"), .fileName = scratch.Path("exported.html")});
    ASSERT_EQ(report.oPrinter->LastOutcome(), RunOutcome::Delivered);

    const QList<QStringList> pages = HtmlPageTexts(ReadFile(scratch.Path("exported.html")));
    ASSERT_EQ(pages.size(), 2);
    QStringList pieces;
    for (const QStringList& page : pages) {
        for (const QString& piece : page)
            pieces << piece.trimmed();
    }
    EXPECT_EQ(Shortened(pieces).join(u' '), expected.join(u' '));
}

} // namespace
} // namespace tessaly::test
