#include "designer/designsurface/band_bar.h"
#include "designer/designsurface/ruler_bar.h"
#include "designer/designsurface/tab_bar.h"
#include "harness/controls.h"
#include "harness/designer.h"
#include "harness/report_builder.h"

#include <QMenu>
#include <QTest>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

struct Bars : testing::Test {
    ReportWindow& Open(int sections = 1)
    {
        report = &frame.Build([sections](ReportDocument& built) {
            AddSection(built, "ORDERS.DBF");
            for (int i = 1; i < sections; ++i)
                AddSection(built, {}, SectionBandFlags::Body);
        });
        return *report->Window();
    }

    static QPoint ButtonOf(const tsBand& band) { return {10, band.nPosition - 9 - band.oOwner.nPixels2Top}; }

    void DragButton(const tsBand& band, int rows) const
    {
        DragMouse(report->Window()->BandBar(), ButtonOf(band), ButtonOf(band) + QPoint(0, rows));
    }

    DesignerFrame frame;
    TsReport* report = nullptr;
};

/// The columns of the ruler's black ticks, up to x = 120.
std::vector<int> TickColumns(QWidget& ruler)
{
    const QImage image = ruler.grab().toImage();
    std::vector<int> columns;
    for (int x = 1; x <= 120; ++x) {
        if (image.pixelColor(x, 18) == Qt::black && image.pixelColor(x + 1, 18) == Qt::white)
            columns.push_back(x);
    }
    return columns;
}

TEST_F(Bars, TheRulerFollowsTheUnitAndTheCanvas)
{
    ReportWindow& window = Open();
    ASSERT_EQ(report->nHPixelsPerInch, 96);
    EXPECT_THAT(TickColumns(window.RulerBar()), ElementsAre(19, 43, 67, 91, 115));

    const MenuDriver user([](QMenu& menu) { ChooseItem(menu, "Centimetres"); });
    QTest::mouseClick(&window.RulerBar(), Qt::RightButton);
    EXPECT_THAT(TickColumns(window.RulerBar()), ElementsAre(19, 29, 38, 48, 57, 67, 76, 86, 95, 105, 114));
    EXPECT_EQ(report->nHGrid, 0.635);

    window.SetMetric(false);
    EXPECT_EQ(report->nVGrid, 0.25);
    report->Section()->nPixels2Left = 30;
    EXPECT_THAT(TickColumns(window.RulerBar()), ElementsAre(13, 37, 61, 85, 109));
}

TEST_F(Bars, DraggingABandsButtonChangesItsHeight)
{
    ReportWindow& window = Open();
    const tsBand& header = Band(*report->Section(), BandType::PageHeader);
    const tsBand& body = Band(*report->Section(), BandType::Body);

    DragButton(header, 30);
    EXPECT_EQ(header.nCanvasHeight, 78);
    EXPECT_EQ(body.nCanvasTop, 78 + captionStripHeight);
    EXPECT_TRUE(IsEnabled(window, Command::Undo));

    for (const tsBand* band : {&body, &header}) {
        DragButton(*band, -400);
        EXPECT_EQ(band->nCanvasHeight, 0);
    }

    window.SetBackGroundMode(true);
    const tsBand& background = *report->Section()->oBkgndBand;
    const int height = background.nCanvasHeight;
    DragButton(background, -40);
    EXPECT_EQ(background.nCanvasHeight, height);
}

TEST_F(Bars, ABandOfLabelsIsOneLabelHighOrNotThere)
{
    report = &frame.OpenSample("mailing-labels");
    tsSection& section = *report->Section();
    section.cColLabelName = "Address labels";
    const tsBand& body = Band(section, BandType::Body);
    const int label = section.TotalLabelHeight();
    ASSERT_EQ(body.nCanvasHeight, label);

    for (const auto& [rows, height] : {std::pair{40, label}, {-18, label}, {-19, 0}, {18, 0}, {19, label}}) {
        DragButton(body, rows);
        EXPECT_EQ(body.nCanvasHeight, height) << rows;
    }
}

TEST_F(Bars, TheBandBarsPopupDependsOnWhatIsBesideThePointer)
{
    ReportWindow& window = Open();
    const auto popupAt = [&](QPoint point) {
        QStringList items;
        const MenuDriver user([&](QMenu& menu) { items = ItemsOf(menu); });
        QTest::mouseClick(&window.BandBar(), Qt::RightButton, {}, point);
        return items;
    };
    const tsBand& body = Band(*report->Section(), BandType::Body);

    const QStringList own = popupAt(ButtonOf(body));
    EXPECT_FALSE(own.contains("Inches"));
    EXPECT_EQ(popupAt({10, body.nCanvasTop}), QStringList({"Centimetres", "Inches", "-"}) + own);
    EXPECT_THAT(popupAt({10, window.BandBar().height() - 1}), ElementsAre("Centimetres", "Inches"));
}

TEST_F(Bars, TabsSwitchSectionsAndTheButtonTheBackground)
{
    tsTabBar& bar = Open(2).TabBar();
    const QPoint backgroundButton(8, 8);
    EXPECT_FALSE(bar.HasScrollArrows());

    QTest::mouseClick(&bar, Qt::LeftButton, {}, backgroundButton);
    EXPECT_TRUE(report->lBkgndMode);

    // The second section has no page of its own.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.Tabs()[1].center());
    EXPECT_EQ(report->SectionNo(), 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, backgroundButton);
    EXPECT_FALSE(report->lBkgndMode);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.Tabs()[1].topRight() + QPoint(5, 5));
    EXPECT_EQ(report->SectionNo(), 2);
    EXPECT_FALSE(report->RptUpdated());
}

TEST_F(Bars, TabsThatDoNotFitAreScrolled)
{
    ReportWindow& window = Open(10);
    tsTabBar& bar = window.TabBar();
    const QPoint left(28, 8);
    const QPoint right(bar.width() - 8, 8);
    ASSERT_TRUE(bar.HasScrollArrows());

    QTest::mouseClick(&bar, Qt::LeftButton, {}, left);
    EXPECT_EQ(bar.Tabs().front().left(), 36);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, right);
    EXPECT_EQ(bar.Tabs().front().left(), 11);
    SaveImage(window, "scrolled_tabs");

    for (int click = 0; click < 60; ++click)
        QTest::mouseClick(&bar, Qt::LeftButton, {}, right);
    const int gap = bar.width() - 16 - bar.Tabs().back().right();
    EXPECT_TRUE(gap > 0 && gap <= 26) << gap;
    EXPECT_EQ(report->SectionNo(), 1);

    report->SetSectionNo(1);
    EXPECT_EQ(bar.Tabs().front().left(), 36);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, right);
    while (report->SectionCount() > 2)
        report->DeleteSection(*report->Sections().back());
    EXPECT_EQ(bar.Tabs().front().left(), 20);
}

} // namespace
} // namespace tessaly::test
