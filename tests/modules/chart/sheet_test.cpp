/*
 * Lays charts out in a grid on one recorded page, writes it to a PDF and reads that back. Each
 * test fills a new graph per cell, sets its kind and look, and hands it to `Sheet::Add`, which
 * titles and paints it. `Check` comes last and looks for every title in the PDF's text. How the
 * charts look is left to whoever views the rendered image.
 */
#include "harness/dialogs.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "modules/chart/chart_cases.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/pdf_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Sheets of charts, through a PDF. With TESSALY_IMAGES set they are kept, to be looked at.

namespace tessaly::test {
namespace {

class Sheet {
public:
    // At 96 units to the inch, four cells of 360 make the paper 15 inches wide. Nothing holds
    // `Add` to the given rows, so a test that gains a graph may need more of them: the twelve
    // settings just fill three rows.
    explicit Sheet(int rows)
    {
        page_.geometry.paperInches = QSizeF(columns * cell.width(), rows * cell.height()) / 96;
    }

    void Add(tsGraph& graph, const QString& title)
    {
        const int index = static_cast<int>(titles_.size());
        graph.SetTitle(title);
        // The sixth graph has index 5, so column 1 and row 1, and starts at 364, 264. The margin
        // of 4 on each side leaves 8 between neighbours.
        graph.SetBoundingBox({QPoint(index % columns * cell.width() + 4, index / columns * cell.height() + 4),
                              cell - QSize(8, 8)});
        graph.LeftColor = graph.TopColor = graph.RightColor = graph.BottomColor = Colors::LightGrey;
        graph.Paint(context_);
        titles_ << title;
    }

    void Check(const QString& name) const
    {
        // Declared first, so that the directory outlives the writer and the reader.
        const ScratchDirectory scratch;
        PdfWriter writer(scratch.Path("sheet.pdf"));
        writer.AddPage(page_);
        writer.Finish();

        const Pdf pdf(scratch.Path("sheet.pdf"));
        const QString text = pdf.Lines(1).join(' ');
        for (const QString& title : titles_)
            EXPECT_TRUE(text.contains(title)) << title.toStdString();
        // The charts must reach the PDF as drawing, not as pictures.
        EXPECT_EQ(pdf.ImageCount(), 0);
        EXPECT_THAT(Prompted().Shown(), testing::IsEmpty());
        SaveImage(pdf.Render(1, 132), "charts " + name);
    }

private:
    static constexpr int columns = 4;
    static constexpr QSize cell{360, 260};

    RecordedPage page_;
    // Built from `page_`, which must therefore be declared before it.
    DeviceContext context_{page_};
    QStringList titles_;
};

} // namespace

TEST(ChartSheets, ShowEveryKindFlatAndSolid)
{
    for (const bool values : {false, true}) {
        Sheet sheet(4);
        for (const auto& [name, type] : allKinds) {
            for (const bool solid : {false, true}) {
                tsGraph graph;
                Fill(graph, UsualRows(type));
                MakeStraight(graph, type);
                graph.SetEffect3d(solid);
                graph.SetDisplayValues(values);
                sheet.Add(graph, name + QString(solid ? " in 3-D" : ""));
            }
        }
        sheet.Check(values ? "kinds with values" : "kinds");
    }
}

TEST(ChartSheets, ShowAwkwardData)
{
    for (const auto& [kind, type] : allKinds) {
        Sheet sheet(3);
        for (const auto& [name, rows] : AwkwardRows()) {
            tsGraph graph;
            Fill(graph, rows);
            // Stock bars of single values are plain bars, so their sheets show the other arrangement.
            MakeStraight(graph, type);
            // The usual rows of the stock kinds have a depth of 4, so for them the comparison
            // turns the arrangement round; for the other kinds it leaves what `MakeStraight`
            // chose.
            graph.SetSkipperRotate(graph.SkipperRotate() != (UsualRows(type).depth > 1));
            graph.SetEffect3d(type == GraphType::Stacked);
            graph.SetDisplayValues(true);
            sheet.Add(graph, name);
        }
        sheet.Check(QString("awkward ") + kind);
    }
}

TEST(ChartSheets, ShowTheSettings)
{
    for (const bool solid : {false, true}) {
        Sheet sheet(3);
        for (const auto& [name, apply] : Variations()) {
            tsGraph graph;
            Fill(graph, Quarters());
            MakeStraight(graph, GraphType::Bar);
            graph.SetEffect3d(solid);
            apply(graph);
            sheet.Add(graph, name);
        }
        sheet.Check(solid ? "settings in 3-D" : "settings");
    }
}

} // namespace tessaly::test
