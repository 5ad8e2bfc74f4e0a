/*
 * Drives whole report windows and checks two effects that reach past the canvas: text still being
 * typed is stored when another report window comes forward, and a single undo reverts an entire
 * drag. Commands go through the report window, while mouse and key input goes straight to the
 * canvas or to the editor it shows. Each test opens its own frame, so the two share no state.
 */
#include "designer/designsurface/in_place_edit.h"
#include "designer/designsurface/section_designer.h"
#include "harness/designer.h"
#include "harness/dialogs.h"
#include "harness/report_builder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// The canvas inside a real designer window, with its menus, its undo and its neighbours.

namespace tessaly::test {
namespace {

TEST(CanvasInWindow, ATextThatIsBeingTypedIsKeptWhenAnotherReportComesForward)
{
    DesignerFrame frame;
    TsReport& other = frame.OpenSample("order-list");
    TsReport& report = frame.OpenSample("order-list");
    ReportWindow& window = *report.Window();
    DesignCanvas& canvas = window.Canvas();
    const tsBand& band = *report.Section()->aBands.front();

    RunCommand(window, Command::ToolText);
    const QPoint start = canvas.Current()->XlateObjPoint2CV({480, band.nCanvasTop + 2});
    // The drag draws the frame of a new text and opens the editor on it; the text becomes the last
    // object of its band.
    DragMouse(canvas, start, start + QPoint(120, 20));
    ASSERT_EQ(QApplication::focusWidget(), &canvas.Edit());
    QTest::keyClicks(&canvas.Edit(), "Draft copy");
    SaveImage(frame, "canvas-typing");

    other.Window()->ShowActive();
    EXPECT_EQ(dynamic_cast<tsText&>(*band.aObjList.back()).TextValue, "Draft copy");
    window.ShowActive();
    EXPECT_TRUE(canvas.hasFocus());
}

TEST(CanvasInWindow, OneUndoTakesBackAWholeDrag)
{
    DesignerFrame frame;
    TsReport& report = frame.OpenSample("order-list");
    ReportWindow& window = *report.Window();
    DesignCanvas& canvas = window.Canvas();
    // Looks the field up at each call, so the check after the undo does not depend on the object
    // from before it.
    const auto firstField = [&] { return Band(*report.Section(), BandType::Body).aObjList.front().get(); };
    const QPoint origin = firstField()->Origin();

    RunCommand(window, Command::SelectAll);
    const QPoint grip = canvas.Current()->XlateObjPoint2CV(origin + QPoint(12, 8));
    DragMouse(canvas, grip, grip + QPoint(24, 0));
    SaveImage(frame, "canvas-moved");
    EXPECT_GT(firstField()->AbsLeft(), origin.x());

    RunCommand(window, Command::Undo);
    EXPECT_EQ(firstField()->Origin(), origin);
    EXPECT_FALSE(IsEnabled(window, Command::Delete));
}

} // namespace
} // namespace tessaly::test
