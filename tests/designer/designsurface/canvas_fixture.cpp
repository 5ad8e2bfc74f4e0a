/*
 * Sets up a one-section report on a canvas inside a shell window and turns points on the section
 * into mouse and key events. Points pass through InWindow, which also remembers the last one, so a
 * release happens where the pointer last went. Events go to the shell's window instead of the
 * canvas, which leaves it to Qt to find the widget that receives them.
 */
#include "canvas_fixture.h"

#include "designer/objectediting/clipboard.h"
#include "harness/designer.h"
#include "harness/dialogs.h"

#include <QStatusBar>
#include <QTest>
#include <QWindow>

namespace tessaly::test {

namespace {

tsSection& AddLetterSection(ReportDocument& report)
{
    report.nHPixelsPerInch = report.nVPixelsPerInch = 96;
    // With grid and snapping off, a drag lands on the exact pixel a test names.
    report.lGridOn = report.lSnapOn = false;
    tsSection& section = AddSection(report, "ORDERS.DBF");
    section.nPaperWidth = 8.5;
    section.nPaperLength = 11;
    // Margins of 1 on paper 8.5 wide leave 6.5, or 624 pixels at 96 per inch.
    section.aMargins.fill(1);
    Band(section, BandType::Body).nCanvasHeight = 96;
    Band(section, BandType::PostBody).nCanvasHeight = 40;
    section.CalcBandPosition();
    return section;
}

} // namespace

CanvasTest::CanvasTest()
    : section(AddLetterSection(report)),
      header(Band(section, BandType::PageHeader)),
      body(Band(section, BandType::Body)),
      footer(Band(section, BandType::PageFooter)),
      last(Band(section, BandType::PostBody))
{
    // The clipboard outlives a fixture, so whatever an earlier test copied is cleared first.
    SetClipBoard({}, EditActionCode::Copy);
    EXPECT_TRUE(report.Connect2Source());

    shell.statusBar();
    shell.resize(1100, 600);
    frame->setGeometry(0, 0, 890, 440);
    canvas->setGeometry(20, 20, 850, 400);
    across->setGeometry(20, 422, 850, 16);
    down->setGeometry(872, 20, 16, 400);
    // The observer comes before the choice of section, so that the fixture is already listening
    // when it is made.
    report.SetObserver(this);
    report.SetSectionNo(1);
    Open(shell);
    canvas->setFocus();
}

CanvasTest::~CanvasTest()
{
    // A prompt that a test brought up and didn't account for fails that test here.
    EXPECT_THAT(Prompted().Shown(), testing::IsEmpty());
    // Detached first, so that the report can't call a fixture that is being destroyed.
    report.SetObserver(nullptr);
    delete frame;
}

std::vector<tsRectangle*> CanvasTest::ObjectsOf(const tsBand& band)
{
    std::vector<tsRectangle*> objects;
    for (const auto& object : band.aObjList)
        objects.push_back(object.get());
    return objects;
}

void CanvasTest::SnapTo(int pixels)
{
    report.lSnapOn = true;
    // Makes the grid count in pixels, so SnapTo(8) means steps of 8 pixels both ways.
    report.lGridInches = false;
    report.nHGrid = report.nVGrid = pixels;
}

void CanvasTest::Shrink(QSize size)
{
    canvas->resize(size);
}

void CanvasTest::SetBackGroundMode(bool background)
{
    // The mode changes between leaving and entering, so the canvas leaves the section in the old
    // mode and enters it in the new one.
    canvas->SectionLeft(*report.Section());
    report.lBkgndMode = background;
    canvas->SectionEntered(*report.Section());
}

QPoint CanvasTest::InWindow(QPoint point)
{
    return pointer_ = canvas->mapTo(&shell, Designer().XlateObjPoint2CV(point));
}

void CanvasTest::PressAt(QPoint point, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(shell.windowHandle(), Qt::LeftButton, modifiers, InWindow(point));
}

void CanvasTest::MoveTo(QPoint point)
{
    QTest::mouseMove(shell.windowHandle(), InWindow(point));
}

void CanvasTest::Release()
{
    // Needs an earlier press or move, which sets the point used here.
    QTest::mouseRelease(shell.windowHandle(), Qt::LeftButton, {}, pointer_);
}

void CanvasTest::ClickAt(QPoint point, Qt::KeyboardModifiers modifiers)
{
    PressAt(point, modifiers);
    Release();
}

void CanvasTest::RightClickAt(QPoint point)
{
    QTest::mouseClick(shell.windowHandle(), Qt::RightButton, {}, InWindow(point));
}

void CanvasTest::DoubleClickAt(QPoint point)
{
    QTest::mouseDClick(shell.windowHandle(), Qt::LeftButton, {}, InWindow(point));
}

void CanvasTest::Drag(QPoint from, QPoint to)
{
    PressAt(from);
    // Passes through the midpoint, so the canvas sees a movement under way before the last one:
    // from (0, 0) to (100, 40) by way of (50, 20).
    MoveTo((from + to) / 2);
    MoveTo(to);
    Release();
}

void CanvasTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(shell.windowHandle(), key, modifiers);
}

QColor CanvasTest::ColorAt(QPoint point)
{
    // Grabbing renders the canvas anew, so this tells what it would paint; ScreenIsFresh is the
    // check on what is on screen.
    return canvas->grab().toImage().pixelColor(Designer().XlateObjPoint2CV(point));
}

bool CanvasTest::ScreenIsFresh()
{
    return IsFreshOnScreen(*canvas);
}

} // namespace tessaly::test
