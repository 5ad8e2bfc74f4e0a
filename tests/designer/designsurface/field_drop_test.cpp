/*
 * Checks fields that are dragged onto the canvas from outside. Enter, move, drop and leave events
 * are sent to the shell's window in that order, as a drag would deliver them, and the tests look
 * at the field that results or at the lack of one. The data dragged is one FieldDrag made from the
 * fixture's report, shared by the steps of a test. A drag starts on the ruler, so the canvas first
 * hears of it when a move reaches it.
 */
#include "canvas_fixture.h"
#include "designer/objectediting/field_drag.h"

#include <QDropEvent>
#include <QWindow>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DroppingFields : public CanvasTest {
protected:
    /// Sends the event to the window, which picks the widget as it does in a real drag.
    template <class Event>
    bool Send(QPoint point, const QMimeData& data)
    {
        // The event goes to the window, so the point is taken from object to canvas coordinates
        // and then on to the shell's.
        Event event(canvas->mapTo(&shell, Designer().XlateObjPoint2CV(point)), Qt::CopyAction, &data,
                    Qt::LeftButton, {});
        QCoreApplication::sendEvent(shell.windowHandle(), &event);
        return event.isAccepted();
    }

    void DragThrough(std::initializer_list<QPoint> way)
    {
        EXPECT_TRUE(Send<QDragEnterEvent>(onRuler, drag));
        for (const QPoint point : way)
            Send<QDragMoveEvent>(point, drag);
    }

    void DropAt(QPoint point)
    {
        DragThrough({point});
        Send<QDropEvent>(point, drag);
    }

    const FieldDrag drag{report, {"'Sample'", section.ExpBlk("'Sample'")}};
    // A negative row lies above the canvas, whose first row is 0 while it is not scrolled.
    const QPoint onRuler{200, -10};
};

TEST_F(DroppingFields, TheFieldHangsBelowThePointerAndEndsUpInABand)
{
    // The pointer's row becomes the top of the field, and the band is chosen by where the field
    // then hangs. From row 47, the header's last, it already belongs to the body and moves down to
    // 66. Row 300 is on the last strip, so the top is brought back to 285.
    const struct {
        int row;
        int top;
        tsBand* band;
    } cases[] = {{100, 100, &body},   {40, 40, &header}, {47, 66, &body},  {60, 66, &body},
                 {170, 180, &footer}, {285, 285, &last}, {300, 285, &last}};
    for (const auto& [row, top, band] : cases) {
        DropAt({200, row});
        ASSERT_EQ(band->aObjList.size(), 1U) << row;
        auto& field = dynamic_cast<tsField&>(*band->aObjList[0]);
        EXPECT_EQ(field.Origin(), QPoint(200 - field.AbsWidth() / 2, top)) << row;
        EXPECT_EQ(field.Expression, "'Sample'");
        EXPECT_EQ(field.ExpBlk().AsText(), "Sample");
        EXPECT_THAT(Designer().SelectedObjects(), ElementsAre(&field));
        Designer().Menu_DeleteSelectedObjects();
    }
}

/// The field hangs below the pointer, but where that would carry it past the right margin it ends on the
/// margin; one that starts beyond the margin stays there.
TEST_F(DroppingFields, TheFieldGoesNoFurtherThanTheRightMarginUnlessItStartsBeyond)
{
    const int printWidth = section.HPrintAreaExtent();
    for (const int x : {printWidth - 10, printWidth + 40}) {
        DropAt({x, 100});
        ASSERT_EQ(body.aObjList.size(), 1U) << x;
        const BoundingBox& box = body.aObjList[0]->oBoundingBox;
        const int left = x - box.AbsWidth() / 2;
        // The left edge decides, not the pointer. A field 60 wide dropped 40 columns beyond the
        // margin starts 10 beyond it and stays there; one that starts before the margin is shifted
        // to end on it.
        EXPECT_EQ(box.WinLeft(), left < printWidth ? printWidth - box.AbsWidth() : left) << x;
        EXPECT_EQ(box.WinTop(), 100) << x;
        Designer().Menu_DeleteSelectedObjects();
    }
}

TEST_F(DroppingFields, ADropOnABarCountsWhereTheFieldLeftTheCanvas)
{
    DragThrough({{300, 100}, {200, 20}, onRuler});
    EXPECT_TRUE(ScreenIsFresh());
    // The same drop yields nothing in the next test, where the drag has not been over the canvas
    // before.
    Send<QDropEvent>(onRuler, drag);
    EXPECT_EQ(header.aObjList.at(0)->AbsBottom(), 20);
    EXPECT_EQ(changes, 1);
}

TEST_F(DroppingFields, ADragThatGoesAstrayLeavesNothingBehind)
{
    const QImage before = canvas->grab().toImage();
    DropAt(onRuler);
    DropAt({200, 350});

    DragThrough({{200, 100}});
    EXPECT_NE(canvas->grab().toImage(), before);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(shell.windowHandle(), &leave);
    // A click after the drag has left must act as a plain click on empty paper, with no field
    // created and no outline painted.
    ClickAt({200, 100});

    EXPECT_EQ(canvas->grab().toImage(), before);
    EXPECT_THAT(Designer().SelectedObjects(), IsEmpty());
    EXPECT_EQ(changes, 0);
}

TEST_F(DroppingFields, OnlyFieldsOfThisReportAreTaken)
{
    const ReportDocument other;
    // The temporary data lives until the end of the whole expression, and the event is handled
    // within it.
    EXPECT_FALSE(Send<QDragEnterEvent>({200, 100}, FieldDrag(other, {"1"})));
    EXPECT_FALSE(Send<QDragEnterEvent>({200, 100}, QMimeData()));
}

} // namespace
} // namespace tessaly::test
