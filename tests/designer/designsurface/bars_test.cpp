/*
 * Checks the ruler, band bar and tab bar around the design canvas by sending them mouse input and
 * reading back the report's state or the pixels painted. The fixture's report pointer has to be
 * set, by Open or by the test itself, before a band is dragged. The tests on scrolling check both
 * how little is painted after a step and that the result equals a full repaint.
 */
#include "designer/designsurface/band_bar.h"
#include "designer/designsurface/canvas_scroller.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/in_place_edit.h"
#include "designer/designsurface/ruler_bar.h"
#include "designer/designsurface/section_designer.h"
#include "designer/designsurface/tab_bar.h"
#include "engine/drawobjects/text.h"
#include "harness/controls.h"
#include "harness/designer.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"

#include <QMenu>
#include <QPaintEvent>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

#include <map>
#include <utility>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

struct Bars : testing::Test {
    // The first section gets a data file; further ones get no source and only the body flag. They
    // serve mainly to give the tab bar more tabs.
    ReportWindow& Open(int sections = 1)
    {
        report = &frame.Build([sections](ReportDocument& built) {
            AddSection(built, "ORDERS.DBF");
            for (int i = 1; i < sections; ++i)
                AddSection(built, {}, SectionBandFlags::Body);
        });
        return *report->Window();
    }

    // The button is aimed at 9 rows above nPosition, less the rows scrolled off at the top. With
    // nPosition 100 and 24 rows scrolled away, y is 100 - 9 - 24 = 67.
    static QPoint ButtonOf(const tsBand& band) { return {10, band.nPosition - 9 - band.oOwner.nPixels2Top}; }

    // Positive rows drag downwards and make the band higher, negative ones make it lower. Both
    // points are worked out before the drag starts, so the band's own movement doesn't shift the
    // target.
    void DragButton(const tsBand& band, int rows) const
    {
        DragMouse(report->Window()->BandBar(), ButtonOf(band), ButtonOf(band) + QPoint(0, rows));
    }

    DesignerFrame frame;
    // Null until a test has built or opened a report.
    TsReport* report = nullptr;
};

/// The columns of the ruler's black ticks, up to x = 120.
std::vector<int> TickColumns(QWidget& ruler)
{
    const QImage image = ruler.grab().toImage();
    std::vector<int> columns;
    for (int x = 1; x <= 120; ++x) {
        // A tick counts at its last black column, the one with white to its right, so a tick
        // several pixels wide is still listed once. The last round also reads column 121, so the
        // ruler must be wider than that.
        if (image.pixelColor(x, 18) == Qt::black && image.pixelColor(x + 1, 18) == Qt::white)
            columns.push_back(x);
    }
    return columns;
}

TEST_F(Bars, TheRulerFollowsTheUnitAndTheCanvas)
{
    ReportWindow& window = Open();
    ASSERT_EQ(report->nHPixelsPerInch, 96);
    // At 96 pixels per inch the ticks are 24 columns apart, a quarter of an inch.
    EXPECT_THAT(TickColumns(window.RulerBar()), ElementsAre(19, 43, 67, 91, 115));

    const MenuDriver user([](QMenu& menu) { ChooseItem(menu, "Centimetres"); });
    QTest::mouseClick(&window.RulerBar(), Qt::RightButton);
    // A quarter of a centimetre is 96 / 2.54 / 4 = 9.45 columns, so the gaps alternate between 9
    // and 10.
    EXPECT_THAT(TickColumns(window.RulerBar()), ElementsAre(19, 29, 38, 48, 57, 67, 76, 86, 95, 105, 114));
    // The grid keeps its size and only changes its unit: 0.25 inches * 2.54 = 0.635 centimetres.
    EXPECT_EQ(report->nHGrid, 0.635);

    window.SetMetric(false);
    EXPECT_EQ(report->nVGrid, 0.25);
    // Scrolling by 30 columns moves each tick left by as much: 43 becomes 13 and 67 becomes 37,
    // while the one at 19 drops off the edge.
    report->Section()->nPixels2Left = 30;
    EXPECT_THAT(TickColumns(window.RulerBar()), ElementsAre(13, 37, 61, 85, 109));
}

TEST_F(Bars, DraggingABandsButtonChangesItsHeight)
{
    ReportWindow& window = Open();
    const tsBand& header = Band(*report->Section(), BandType::PageHeader);
    const tsBand& body = Band(*report->Section(), BandType::Body);

    DragButton(header, 30);
    // The header was 48 rows high and gains the 30 of the drag. The body then starts below it and
    // one caption strip.
    EXPECT_EQ(header.nCanvasHeight, 78);
    EXPECT_EQ(body.nCanvasTop, 78 + captionStripHeight);
    EXPECT_TRUE(IsEnabled(window, Command::Undo));

    // A drag of 400 rows goes far beyond either height, and the height stops at 0 instead of
    // turning negative. ButtonOf reads the position afresh for each band, so the header is found
    // wherever it now lies.
    for (const tsBand* band : {&body, &header}) {
        DragButton(*band, -400);
        EXPECT_EQ(band->nCanvasHeight, 0);
    }

    window.SetBackGroundMode(true);
    const tsBand& background = *report->Section()->oBkgndBand;
    const int height = background.nCanvasHeight;
    // The background band has a button position too, but dragging there must leave its height
    // alone.
    DragButton(background, -40);
    EXPECT_EQ(background.nCanvasHeight, height);
}

/// The button comes up elsewhere, as over a question that the window manager's close of the frame brought up
/// meanwhile and that the user cancelled. The bar drops the drag, and the next click is taken for itself.
TEST_F(Bars, ADragWhoseButtonCameUpElsewhereEnds)
{
    ReportWindow& window = Open();
    const tsBand& header = Band(*report->Section(), BandType::PageHeader);
    const int height = header.nCanvasHeight;
    QWidget& bar = window.BandBar();
    QTest::mousePress(&bar, Qt::LeftButton, {}, ButtonOf(header));
    // Built by hand so that it reports no button held, although the bar has seen a press and no
    // release.
    QMouseEvent away(QEvent::MouseMove, ButtonOf(header) + QPoint(0, 30), bar.mapToGlobal(ButtonOf(header)),
                     Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&bar, &away);
    EXPECT_EQ(header.nCanvasHeight, height) << "moved by the bare pointer";

    QStringList items;
    const MenuDriver user([&](QMenu& menu) { items = ItemsOf(menu); });
    QTest::mouseClick(&bar, Qt::RightButton, {}, ButtonOf(header));
    EXPECT_FALSE(items.isEmpty());
    EXPECT_EQ(header.nCanvasHeight, height);
}

TEST_F(Bars, ABandOfLabelsIsOneLabelHighOrNotThere)
{
    report = &frame.OpenSample("mailing-labels");
    tsSection& section = *report->Section();
    section.cColLabelName = "Address labels";
    const tsBand& body = Band(section, BandType::Body);
    const int label = section.TotalLabelHeight();
    ASSERT_EQ(body.nCanvasHeight, label);

    // The pairs run in order, each starting from the height the last one left. From a full label,
    // 18 rows up change nothing and 19 fold the band to 0; from 0, 18 rows down change nothing and
    // 19 bring the whole label back. Dragging 40 rows down from a full label adds nothing, so no
    // height in between occurs.
    for (const auto& [rows, height] : {std::pair{40, label}, {-18, label}, {-19, 0}, {18, 0}, {19, label}}) {
        DragButton(body, rows);
        EXPECT_EQ(body.nCanvasHeight, height) << rows;
    }
}

/// The rows of the whole stack, and with them the positions of the objects in it, stay within what a report
/// file holds, however tall the labels are.
TEST_F(Bars, ABandOfHugeLabelsLeavesTheStackWithinWhatAReportFileHolds)
{
    report = &frame.OpenSample("mailing-labels");
    tsSection& section = *report->Section();
    section.cColLabelName = "Address labels";
    section.nColHeight = 9'999;
    const tsBand& body = Band(section, BandType::Body);
    // Folding the body to 0 first makes the drag back take its height from the huge label.
    DragButton(body, -19);
    ASSERT_EQ(body.nCanvasHeight, 0);
    DragButton(body, 19);
    // The last band's bottom is the end of the whole stack, so this one value covers the bands
    // above it as well.
    EXPECT_EQ(section.aBands.back()->nCanvasBottom, 99'999);
    const ScratchDirectory folder;
    EXPECT_TRUE(report->WriteRpt2File(folder.Path("labels.rpt")));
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

    // Three places give three menus: a band's button offers the band's own entries, the bar beside
    // the band puts the units in front of them, and the bar's last row, below the bands, offers
    // the units alone.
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
    // Sections count from 1 and tabs from 0, so Tabs()[1] belongs to section 2.
    EXPECT_EQ(report->SectionNo(), 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, backgroundButton);
    EXPECT_FALSE(report->lBkgndMode);

    // Five pixels past the last tab there is nothing to hit, so the section stays as it was.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.Tabs()[1].topRight() + QPoint(5, 5));
    EXPECT_EQ(report->SectionNo(), 2);
    // Changing section or background mode is not an edit and must not mark the report as changed.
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
    // The first tab starts at 36 when nothing is scrolled, and the left arrow can't take it any
    // further. One click on the right arrow moves it 25 columns, to 11.
    EXPECT_EQ(bar.Tabs().front().left(), 36);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, right);
    EXPECT_EQ(bar.Tabs().front().left(), 11);
    SaveImage(window, "scrolled_tabs");

    // Sixty clicks are more than the ten tabs need, so this runs into the far end.
    for (int click = 0; click < 60; ++click)
        QTest::mouseClick(&bar, Qt::LeftButton, {}, right);
    // The last 16 columns, where the right arrow sits, don't count as gap. Scrolling stops once
    // the last tab is clear of the arrow, which leaves at most about one step of space.
    const int gap = bar.width() - 16 - bar.Tabs().back().right();
    EXPECT_TRUE(gap > 0 && gap <= 26) << gap;
    EXPECT_EQ(report->SectionNo(), 1);

    report->SetSectionNo(1);
    // Choosing a section brings its tab into view, which undoes the scrolling.
    EXPECT_EQ(bar.Tabs().front().left(), 36);

    // Scrolls again before the sections go. With two left the tabs fit, so the old offset must be
    // dropped and the first tab moves to 20, without the room kept for the left arrow.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, right);
    while (report->SectionCount() > 2)
        report->DeleteSection(*report->Sections().back());
    EXPECT_EQ(bar.Tabs().front().left(), 20);
}

/// Gathers what each widget is asked to paint.
struct PaintedAreas : QObject {
    explicit PaintedAreas(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* widget : widgets) {
            widget->installEventFilter(this);
            areas[widget];
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Regions add up over several paint events until Take empties them. Returning false passes
        // the event on, so the widget still paints itself.
        if (event->type() == QEvent::Paint)
            areas[static_cast<QWidget*>(watched)] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    /// What was painted since the last call.
    QRegion Take(QWidget* widget) { return std::exchange(areas[widget], {}); }

    std::map<QWidget*, QRegion> areas;
};

TEST_F(Bars, AScrollStepPaintsOnlyTheStripThatComesIntoView)
{
    // Wide paper and a body of 3000 rows give both scroll bars somewhere to go. The texts stand 60
    // columns apart and end at 29 * 60 + 50 = 1790, so the strips that come into view have
    // something to show.
    report = &frame.Build([](ReportDocument& built) {
        tsSection& section = AddSection(built, "ORDERS.DBF");
        section.nPaperWidth = 19;
        Band(section, BandType::Body).nCanvasHeight = 3000;
        for (int column = 0; column < 30; ++column)
            AddText(Band(section, BandType::Body), QString("Cell %1").arg(column),
                    {column * 60, 0, 50, 2000});
    });
    ReportWindow& window = *report->Window();
    DesignCanvas& canvas = window.Canvas();
    // Lets the first full paint finish before the areas are gathered, or it would count towards
    // the first step.
    QCoreApplication::processEvents();
    PaintedAreas painted{&canvas, &window.RulerBar(), &window.BandBar(), &window.TabBar()};
    // One scroll step is a quarter of an inch, 24 pixels at 96 per inch.
    const int step = report->nVPixelsPerInch / 4;

    QWidget* const ruler = &window.RulerBar();
    QWidget* const bandBar = &window.BandBar();
    const auto areaOf = [](const QRegion& region) {
        int pixels = 0;
        for (const QRect& rect : region)
            pixels += rect.width() * rect.height();
        return pixels;
    };
    // Across, the caption strips are painted again too: they stay where they are.
    const std::tuple<bool, QScrollBar::SliderAction, QRect> steps[] = {
        {true, QScrollBar::SliderSingleStepAdd, QRect(0, canvas.height() - step, canvas.width(), step)},
        {false, QScrollBar::SliderSingleStepAdd, QRect(canvas.width() - step, 0, step, canvas.height())},
        {true, QScrollBar::SliderSingleStepSub, QRect(0, 0, canvas.width(), step)},
    };
    // Each strip lies on the side the step moves towards: the bottom when going down, the right
    // edge when going across, the top when coming back up. Emptying the areas first keeps one
    // step's painting out of the next.
    for (const auto& [down, action, strip] : steps) {
        for (QWidget* widget : {static_cast<QWidget*>(&canvas), ruler, bandBar})
            painted.Take(widget);
        (down ? canvas.Scroller().VScrollBar() : canvas.Scroller().HScrollBar()).triggerAction(action);
        QCoreApplication::processEvents();
        const QRegion onCanvas = painted.Take(&canvas);
        // The strip must be painted in full, while everything painted together must stay below a
        // fifth of the canvas.
        EXPECT_TRUE(QRegion(strip).subtracted(onCanvas).isEmpty() &&
                    areaOf(onCanvas) * 5 < canvas.width() * canvas.height())
            << down << " " << areaOf(onCanvas);
        // The band bar follows steps up and down, the ruler follows steps across. The one that
        // follows may paint at most one step's width, and the other nothing.
        const QRect followed = painted.Take(down ? bandBar : ruler).boundingRect();
        EXPECT_TRUE(!followed.isEmpty() && (down ? followed.height() : followed.width()) <= step) << down;
        EXPECT_TRUE(painted.Take(down ? ruler : bandBar).isEmpty()) << down;
        EXPECT_TRUE(IsFreshOnScreen(canvas));
    }
    // The steps down and up cancel out, which leaves only the one across.
    EXPECT_EQ(QPoint(report->Section()->nPixels2Left, report->Section()->nPixels2Top), QPoint(step, 0));
    EXPECT_TRUE(painted.Take(&window.TabBar()).isEmpty());
    EXPECT_TRUE(IsFreshOnScreen(window.RulerBar()) && IsFreshOnScreen(window.BandBar()));
    SaveImage(window, "scrolled_canvas");

    // A step ends an edit in place and leaves no trace of it.
    canvas.Current()->StartTextEdit(
        dynamic_cast<tsText&>(*Band(*report->Section(), BandType::Body).aObjList.at(1)));
    canvas.Scroller().VScrollBar().triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_TRUE(canvas.Edit().isHidden());
    EXPECT_TRUE(IsFreshOnScreen(canvas));
}

/// Whether the widget looks on screen as it does once it has been painted again from scratch. Unlike
/// `IsFreshOnScreen`, this compares device pixels, at whatever scale the screen has.
bool LooksRepainted(QWidget& widget)
{
    // Pending paints have to reach the screen before the first picture is taken. After that,
    // repaint() paints at once, so the second picture needs no further round of events.
    QCoreApplication::processEvents();
    QWidget& window = *widget.window();
    const auto shown = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
    const QImage before = shown();
    widget.repaint();
    return before == shown();
}

// Desktops often enlarge by a half or by two, and then a pixel of a widget is not one of the screen. The test
// runs again in a process of its own at each of those scales.
TEST_F(Bars, AScrollStepLeavesNoTraceAtAnyScreenScale)
{
    // Without the variable this process only starts the children and returns; with it, the process
    // runs the checks below. If it is already set from outside, only that scale is tested. Qt
    // reads it at startup, hence the separate processes.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        for (const char* scale : {"1.5", "2"}) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_SCALE_FACTOR", scale);
            child.setProcessEnvironment(environment);
            // The filter spells out this test's name, so a rename has to be repeated here, or the
            // child finds no test to run.
            child.start(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=Bars.AScrollStepLeavesNoTraceAtAnyScreenScale"});
            ASSERT_TRUE(child.waitForFinished(120'000));
            EXPECT_EQ(child.exitCode(), 0) << scale << "\n" << child.readAllStandardOutput().toStdString();
        }
        return;
    }

    ReportWindow& window = Open();
    Band(*report->Section(), BandType::Body).nCanvasHeight = 3000;
    report->Section()->nPaperWidth = 19;
    // The height was set directly on the band, so the positions must be worked out again before
    // the window is repainted.
    report->Section()->CalcBandPosition();
    window.Repaint();
    // Shows that the two pictures agree before anything has scrolled, so a later difference comes
    // from a scroll step.
    ASSERT_TRUE(LooksRepainted(window.RulerBar()));
    for (auto action :
         {QScrollBar::SliderSingleStepAdd, QScrollBar::SliderPageStepAdd, QScrollBar::SliderSingleStepSub}) {
        // Both bars move before anything is compared, so the widgets have to cope with two shifts
        // in a row.
        for (QScrollBar* bar :
             {&window.Canvas().Scroller().HScrollBar(), &window.Canvas().Scroller().VScrollBar()})
            bar->triggerAction(action);
        EXPECT_TRUE(LooksRepainted(window.RulerBar())) << action;
        EXPECT_TRUE(LooksRepainted(window.BandBar())) << action;
        EXPECT_TRUE(LooksRepainted(window.Canvas())) << action;
    }
    // Proves that the canvas did move across; without movement the comparisons above would pass
    // for nothing.
    EXPECT_GT(report->Section()->nPixels2Left, 0);
}

} // namespace
} // namespace tessaly::test
