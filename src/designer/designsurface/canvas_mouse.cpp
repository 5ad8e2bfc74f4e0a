/*
 * Decides what a press, move or release on the canvas means, and runs at most one interaction at a
 * time. A press on empty page, on a stretch handle or with a drawing tool starts one at once,
 * while a press on an object only records a grip that becomes a move once the pointer has
 * travelled. Moves are passed to the interaction, and the release finishes it. Stop is the one way
 * out for both finishing and cancelling, and clears the grip and the scroll timer as well.
 */
#include "designer/designsurface/canvas_mouse.h"

#include "designer/context/band_lookup.h"
#include "designer/context/designer_context.h"
#include "designer/designsurface/canvas_scroller.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/draw_interaction.h"
#include "designer/designsurface/in_place_edit.h"
#include "designer/designsurface/lasso_interaction.h"
#include "designer/designsurface/move_interaction.h"
#include "designer/designsurface/object_dialogs.h"
#include "designer/designsurface/section_designer.h"
#include "designer/designsurface/stretch_interaction.h"
#include "designer/objectediting/menu_system.h"
#include "designer/objectediting/placement.h"
#include "engine/drawobjects/text.h"
#include "engine/support/errors.h"

#include <QMouseEvent>

#include <chrono>
#include <utility>

namespace tessaly {

namespace {

constexpr std::chrono::milliseconds autoScrollPause{75};

/// The band whose caption strip lies at the point, if any.
tsBand* StripAt(const SectionDesigner& designer, QPoint point)
{
    // A point in a band's own area is ruled out first, so what the second lookup finds can only be
    // a strip.
    return GetBandFromPoint(designer.Section(), point) ? nullptr : BandOrStripAt(designer.Section(), point);
}

} // namespace

CanvasMouse::CanvasMouse(DesignCanvas& canvas) : canvas_(canvas)
{
    // The timer fires once and is restarted by AutoScroll after a step. Scrolling thus goes on
    // under a resting pointer and ends by itself when a step is no longer wanted.
    scrollPause_.setSingleShot(true);
    scrollPause_.setInterval(autoScrollPause);
    scrollPause_.callOnTimeout([this] {
        // A timeout does not pass through the canvas's event function, which contains errors for
        // mouse events, so it needs its own guard.
        if (SectionDesigner* designer = canvas_.Current(); designer && interaction_)
            Contained([&] { MouseDrag(*designer); });
    });
}

// Defined here because the header only declares Interaction, and unique_ptr needs the full type to
// destroy it.
CanvasMouse::~CanvasMouse() = default;

void CanvasMouse::MouseButtonDown(SectionDesigner& designer, const QMouseEvent& event)
{
    const bool left = event.button() == Qt::LeftButton;
    // Another button pressed during a left drag must not disturb it.
    if (!left && event.buttons().testFlag(Qt::LeftButton))
        return;
    // An interaction whose release never arrived is dropped before the new press is judged.
    Cancel();

    pointer_ = event.position().toPoint();
    const QPoint point = designer.XlateCVPoint2Obj(pointer_);
    // Strips take no selection or drawing; a left press on one ends here.
    if (tsBand* band = StripAt(designer, point)) {
        if (event.button() == Qt::RightButton)
            designer.DisplayBandMenu(*band, {});
        return;
    }

    designer.oButtonDownPoint = pointer_;
    if (left)
        MouseLButtonDown(designer, point, event.modifiers().testFlag(Qt::ShiftModifier));
    else
        MouseRButtonDown(designer, point);
}

void CanvasMouse::MouseLButtonDown(SectionDesigner& designer, QPoint point, bool shift)
{
    const WorkTool tool = canvas_.Tool();
    // The margin that makes a thin object easy to grab would make the text tool add to a text beside the
    // press, so that tool edits only a text that the press is on.
    if (auto* text = dynamic_cast<tsText*>(designer.HitTest(point));
        text && tool == WorkTool::Text && text->oBoundingBox.AbsPointInside(point)) {
        designer.DeselectAllObjects();
        designer.StartTextEdit(*text);
        return;
    }

    designer.EndTextEdit();
    // A drawing tool does nothing outside the bands. The cast relies on the drawing tools having
    // the same values as the object types.
    if (tool == WorkTool::Pointer)
        PressWithPointer(designer, point, shift);
    else if (tsBand* band = GetBandFromPoint(designer.Section(), point))
        Start(std::make_unique<DrawInteraction>(designer, static_cast<DrawObjectType>(tool), *band, point));
}

void CanvasMouse::PressWithPointer(SectionDesigner& designer, QPoint point, bool shift)
{
    tsRectangle* object = designer.SelectObject(point, shift);
    if (!object) {
        Start(std::make_unique<LassoInteraction>(designer, point));
        return;
    }

    // With Shift the press is about the selection, so it never stretches.
    const StretchHandle handle = shift ? StretchHandle::None : object->HitStretchPoint(point);
    tsBand* band = GetBandFromPoint(designer.Section(), point);
    if (handle != StretchHandle::None && band)
        Start(std::make_unique<StretchInteraction>(designer, *object, handle, *band));
    else
        grip_ = point;
}

void CanvasMouse::MouseRButtonDown(SectionDesigner& designer, QPoint point)
{
    // A right press on empty page keeps the selection, and the menu then works on that.
    if (designer.HitTest(point))
        designer.SelectObject(point, false);
    tsDOMenuSystem(designer.Section(), designer.SelectedObjects(), canvas_.Window()).Show();
}

void CanvasMouse::MouseButtonDoubleClick(SectionDesigner& designer, const QMouseEvent& event)
{
    const QPoint point = designer.XlateCVPoint2Obj(event.position().toPoint());
    tsRectangle* object = designer.HitTest(point);
    if (!object || interaction_ || StripAt(designer, point)) {
        // It is still a press, with which a quick user begins the next drag.
        MouseButtonDown(designer, event);
        return;
    }
    designer.SelectOnly(*object);
    // The button is still down, so the object can be dragged from here. If a dialog takes the
    // release, the next move without the button clears the grip.
    if (canvas_.Tool() == WorkTool::Pointer)
        grip_ = point;
    EditObject(designer, *object);
}

void CanvasMouse::MouseMove(SectionDesigner& designer, const QMouseEvent& event)
{
    pointer_ = event.position().toPoint();
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        // The release may have gone to a popup or a dialog.
        overStrip_ = StripAt(designer, designer.XlateCVPoint2Obj(pointer_)) != nullptr;
        Cancel();
        return;
    }
    if (!interaction_)
        StartMoveIfDragged(designer);
    if (interaction_)
        MouseDrag(designer);
}

void CanvasMouse::StartMoveIfDragged(SectionDesigner& designer)
{
    if (!grip_ || !designer.Selected().Primary() || canvas_.Edit().EditedText())
        return;
    const QPoint way = designer.XlateCVPoint2Obj(pointer_) - *grip_;
    const std::optional<BoundingBox> selection = designer.Selected().CalcSelectedObjectBoundingArea();
    // A shaky click is not a move: from (10, 10) the pointer may reach (11, 11), but (12, 10)
    // starts one.
    if (selection && (qAbs(way.x()) > 1 || qAbs(way.y()) > 1))
        Start(std::make_unique<MoveInteraction>(designer, *selection, *grip_));
}

void CanvasMouse::MouseDrag(SectionDesigner& designer)
{
    // While the pause runs, moves do not scroll, so the speed does not depend on how many mouse
    // events arrive.
    if (!scrollPause_.isActive())
        AutoScroll(designer);
    // The outline is repainted before and after it moves, to clear the old place and draw the new
    // one.
    designer.RepaintObject(interaction_->Outline());
    // The point is converted only now, because scrolling has changed what lies under the pointer.
    interaction_->Follow(designer.XlateCVPoint2Obj(pointer_));
    designer.RepaintObject(interaction_->Outline());
}

void CanvasMouse::AutoScroll(const SectionDesigner& designer)
{
    const std::optional<BoundingBox> limits = interaction_->Limits();
    QPoint point = designer.XlateCVPoint2Obj(pointer_);
    // The page should scroll only as far as the interaction can follow, however far outside its
    // limits the pointer is.
    if (limits)
        point = Confined(point, *limits);

    CanvasScroller& scroller = canvas_.Scroller();
    QPoint steps = scroller.AutoScrollSteps(designer.XlateObjPoint2CV(point));
    // AbsBottom is the upper edge on screen and AbsTop the lower. At the edge that the step heads
    // for, nothing is gained by scrolling on.
    if (limits && point.y() == (steps.y() < 0 ? limits->AbsBottom() : limits->AbsTop()))
        steps.setY(0);
    if (steps.isNull())
        return;

    scroller.HQtrUnitScroll(steps.x());
    scroller.VQtrUnitScroll(steps.y());
    scrollPause_.start();
}

void CanvasMouse::MouseButtonUp()
{
    // Finishing may open a dialog, behind which the canvas must already be idle.
    if (const std::unique_ptr<Interaction> interaction = Stop())
        interaction->Finish();
}

void CanvasMouse::Cancel()
{
    Stop();
}

void CanvasMouse::Start(std::unique_ptr<Interaction> interaction)
{
    interaction_ = std::move(interaction);
    overStrip_ = false;
    ShowPointer();
}

std::unique_ptr<Interaction> CanvasMouse::Stop()
{
    // The member is empty before the caller acts on the result. Finish may therefore open a
    // dialog, and a dropped result simply disappears.
    std::unique_ptr<Interaction> stopped = std::move(interaction_);
    grip_.reset();
    scrollPause_.stop();
    ShowPointer();
    // Clears the outline that is still on the canvas.
    if (stopped)
        canvas_.update();
    return stopped;
}

void CanvasMouse::ShowPointer()
{
    const Qt::CursorShape tool =
        canvas_.Tool() == WorkTool::Pointer || overStrip_ ? Qt::ArrowCursor : Qt::CrossCursor;
    canvas_.setCursor(interaction_ ? interaction_->Pointer().value_or(tool) : tool);
}

} // namespace tessaly
