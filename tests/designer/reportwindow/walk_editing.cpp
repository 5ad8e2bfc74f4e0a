// Drawing, moving, selecting, nudging and editing objects, sizing bands, dropping fields and grouping.

#include "designer/reportwindow/walk.h"

namespace tessaly::test {

// Does nothing when the picked tool is disabled, so that a step of the walk is then simply without
// effect. A text also gets its words typed here, and a field its expression from the script.
void Walk::DrawObject()
{
    constexpr Command tools[] = {Command::ToolLine, Command::ToolRectangle, Command::ToolEllipse,
                                 Command::ToolText, Command::ToolField};
    const Command tool = Pick(tools);
    if (!IsEnabled(Window(), tool))
        return;
    Note("draw");
    Run(tool);
    if (tool == Command::ToolField)
        User().expressions = {"RecNo()"};
    const QPoint from = Anywhere();
    // Below(n) yields 0 to n - 1, so the drag goes 2 to 121 pixels right and 2 to 41 down, and is
    // never a mere click.
    DragMouse(Canvas(), from, from + QPoint(Below(120) + 2, Below(40) + 2));
    if (tool == Command::ToolText) {
        if (QWidget* editing = QApplication::focusWidget())
            QTest::keyClicks(editing, "Walk");
        // Back to the pointer before the next click, which is meant to leave the text and not to
        // draw with the text tool.
        Run(Command::ToolPointer);
        QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Anywhere());
    }
    // An expression that the drawing did not use up must not answer a later question; while the
    // list holds one, BuildExpression takes the scripted path.
    User().expressions.clear();
}

void Walk::MoveObject()
{
    const std::vector<QRect> objects = Objects();
    // Below must not be asked to choose among none, nor the empty vector indexed.
    if (objects.empty())
        return;
    Note("move");
    const QPoint from = objects[Below(static_cast<int>(objects.size()))].center();
    // From -40 to 40 pixels each way. The object can end up where it was, or be pushed beyond an
    // edge.
    DragMouse(Canvas(), from, from + QPoint(Below(81) - 40, Below(81) - 40));
}

void Walk::SelectObjects()
{
    if (Below(4) == 0) {
        RunIfEnabled(Command::SelectAll, "select-all");
        return;
    }
    const std::vector<QRect> objects = Objects();
    if (objects.empty())
        return;
    Note("select");
    // One click in three holds Shift; the others are plain clicks.
    const Qt::KeyboardModifiers adding = Below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::mouseClick(&Canvas(), Qt::LeftButton, adding,
                      objects[Below(static_cast<int>(objects.size()))].center());
}

void Walk::AddGroup()
{
    if (!IsEnabled(Window(), Command::Group))
        return;
    Note("group");
    const bool keep = Below(3) != 0;
    // The driver has to be in place before the command runs, because the dialog is answered while
    // Run is still under way. It takes a copy of keep, true two times in three.
    auto grouping = Drive<tsGroupDlg>([keep](DialogWindow& dialog) {
        if (dialog.Get("AddBtn").isEnabled())
            Click(dialog, "AddBtn");
        Click(dialog, keep ? "OkBtn" : "CancelBtn");
    });
    ExpectUnlessWorked(grouping);
    Run(Command::Group);
}

void Walk::EditAnObject()
{
    const std::vector<QRect> objects = Objects();
    if (objects.empty())
        return;
    Note("edit");
    Run(Command::ToolPointer);
    QTest::mouseDClick(&Canvas(), Qt::LeftButton, {},
                       objects[Below(static_cast<int>(objects.size()))].center());
    // The double click may have moved the focus to an editor. Keys are typed only then, and half
    // the time, so that an edit without any change occurs too.
    if (QWidget* editing = QApplication::focusWidget(); editing && editing != &Canvas() && Below(2) == 0)
        QTest::keyClicks(editing, "Walk");
    QApplication::processEvents();
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Anywhere());
}

// A point on the bar halfway between a random band's two edges, in the bar's own coordinates. With
// edges at 100 and 120 and the section scrolled by 50, the row is 110 - 50 = 60. Scrolled by 110
// it would be 0, which counts as out of sight and gives nothing.
std::optional<QPoint> Walk::AnyBandStrip()
{
    const tsSection* section = report_->Section();
    if (!section || section->aBands.empty())
        return std::nullopt;
    const tsBand& band = *section->aBands[Below(static_cast<int>(section->aBands.size()))];
    const int row = (band.nCanvasBottom + band.nPosition) / 2 - section->nPixels2Top;
    QWidget& bar = Window().BandBar();
    return row > 0 && row < bar.height() ? std::optional(QPoint(bar.width() / 2, row)) : std::nullopt;
}

void Walk::ResizeABand()
{
    const std::optional<QPoint> strip = AnyBandStrip();
    if (!strip)
        return;
    Note("band-size");
    // Only the height matters, so the pointer moves straight up or down, by at most 60 pixels.
    DragMouse(Window().BandBar(), *strip, *strip + QPoint(0, Below(121) - 60));
}

void Walk::NudgeObjects()
{
    if (Objects().empty())
        return;
    SelectObjects();
    Note("nudge");
    static constexpr Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    const Qt::KeyboardModifiers modifiers = Below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    // One to eight presses, each in a direction of its own, but all with the same modifier.
    for (int presses = Below(8) + 1; presses > 0; --presses)
        QTest::keyClick(&Canvas(), Pick(keys), modifiers);
}

void Walk::DropAField()
{
    tsSection* section = report_->Section();
    if (!section)
        return;
    const bool drop = Below(3) != 0;
    Note(drop ? "drop-field" : "drag-field-away");
    // The events carry only a pointer to this drag, so it has to outlive the last of them.
    const FieldDrag drag(*report_, {"RecNo()", section->ExpBlk("RecNo()")});
    QWidget& frame = *Canvas().parentWidget();
    QPoint point = Canvas().mapTo(&frame, Anywhere());
    // Takes the point by reference, so each event goes to where the pointer is at that moment, in
    // the coordinates of the canvas's parent. The drop lands where the last move was.
    const auto send = [&](QEvent::Type type) {
        if (type == QEvent::Drop) {
            QDropEvent event(point, Qt::CopyAction, &drag, Qt::NoButton, {});
            QApplication::sendEvent(&frame, &event);
        } else {
            QDragMoveEvent event(point, Qt::CopyAction, &drag, Qt::LeftButton, {}, type);
            QApplication::sendEvent(&frame, &event);
        }
    };
    send(QEvent::DragEnter);
    for (int moves = Below(4) + 1; moves > 0; --moves) {
        point = Canvas().mapTo(&frame, Anywhere());
        send(QEvent::DragMove);
    }
    if (drop) {
        send(QEvent::Drop);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(&frame, &leave);
    }
}

void Walk::DrawARectangle()
{
    if (!IsEnabled(Window(), Command::ToolRectangle))
        return;
    Note("rectangle");
    Run(Command::ToolRectangle);
    const QPoint from = Anywhere();
    DragMouse(Canvas(), from, from + QPoint(Below(120) + 8, Below(40) + 8));
    Run(Command::ToolPointer);
}

void Walk::DrawAGraph()
{
    if (!IsEnabled(Window(), Command::ToolGraph))
        return;
    const bool finish = Below(2) == 0;
    Note(finish ? "graph" : "graph-cancel");
    Run(Command::ToolGraph);
    auto user = Drive<tsGWDlg>([this, finish](tsGWDlg& dialog) {
        // Turns at most three pages, and fewer when Next is disabled, so the dialog can be
        // finished or cancelled on various pages.
        for (int page = Below(4); page > 0 && dialog.Get("NextBtn").isEnabled(); --page)
            Click(dialog, "NextBtn");
        Click(dialog, finish ? "OkBtn" : "CancelBtn");
    });
    user.MayNotCome(); // when the drag starts on an object, it moves that
    const QPoint from = Anywhere();
    DragMouse(Canvas(), from, from + QPoint(Below(200) + 40, Below(120) + 40));
    Run(Command::ToolPointer);
}

void Walk::CloseWhileDragging()
{
    if (!Reachable())
        return;
    QWidget* widget = &Canvas();
    QPoint from = Anywhere();
    const std::vector<QRect> objects = Objects();
    const std::optional<QPoint> strip = AnyBandStrip();
    switch (Below(3)) {
    case 0:
        if (!IsEnabled(Window(), Command::ToolRectangle))
            return;
        Note("drag-to-draw");
        Run(Command::ToolRectangle);
        break;
    case 1:
        if (objects.empty())
            return;
        Note("drag-to-move");
        from = objects[Below(static_cast<int>(objects.size()))].center();
        break;
    default:
        if (!strip)
            return;
        Note("drag-band");
        widget = &Window().BandBar();
        from = *strip;
    }
    // Worked out in the frame's coordinates while the widget is still there; after the close, only
    // the frame is used for the pointer.
    const QPoint to = widget->mapTo(&frame_, from + QPoint(Below(81) - 40, Below(81) - 40));
    if (!widget->rect().contains(from))
        return;
    PressAt(*widget, from);
    // A short move with the button down, so that the close comes in the middle of a drag.
    MoveTo(*widget, from + QPoint(3, 3));
    CloseTheFrameFromOutside();
    // The pointer goes on, and the button comes up, over whatever is there now.
    MoveTo(frame_, to);
    ReleaseAt(frame_, to);
    // The close may have gone through or been refused. The window is asked about its commands only
    // after the checks that a frame, a report and a window remain.
    if (frame_.isVisible() && report_ && frame_.Reports().size() > 0 &&
        IsEnabled(Window(), Command::ToolPointer))
        Run(Command::ToolPointer);
}

} // namespace tessaly::test
