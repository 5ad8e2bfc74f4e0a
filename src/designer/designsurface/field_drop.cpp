/*
 * Follows a field dragged over the frame and adds it to the report when it is dropped. The event
 * filter sees the frame's drag events, checks their payload and converts their positions to the
 * canvas. DragOver creates and moves the outline field and records the anchor; DropEnd turns that
 * same field into the real object. A drop runs through both in turn, so the anchor is up to date
 * before the field is placed.
 */
#include "designer/designsurface/field_drop.h"

#include "designer/context/band_lookup.h"
#include "designer/context/designer_context.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "designer/objectediting/field_drag.h"
#include "designer/objectediting/placement.h"
#include "engine/drawobjects/field.h"
#include "engine/model/band.h"
#include "engine/support/errors.h"

#include <QDropEvent>

#include <utility>

namespace tessaly {

namespace {

/// Sized for the expression, but without a text to show.
std::unique_ptr<tsField> EmptyFieldFor(const SourceText& expression)
{
    // AutoSize measures the expression, so the text may be cleared only after it. The expression's
    // block stays in the field for the drop to use.
    auto field = std::make_unique<tsField>(QPoint(), QSize(1, 1));
    field->Expression = expression.text;
    field->ExpBlk = expression.block;
    field->AutoSize();
    field->Expression.clear();
    return field;
}

/// Where the field is shown is where it lands; the width of its values is not to carry it past the right
/// margin.
void HangBelow(tsField& field, QPoint point, const tsSection& section)
{
    // The pointer marks the middle of the field's upper edge: a field 80 pixels wide starts 40 to
    // the left of it. The right margin is applied last and may shift the field from there.
    field.SetOrigin(point - QPoint(field.AbsWidth() / 2, 0));
    KeepWithinRightMargin(field, section);
}

} // namespace

FieldDrop::FieldDrop(DesignCanvas& canvas, QWidget& frame) : canvas_(canvas), frame_(frame)
{
    frame.setAcceptDrops(true);
    frame.installEventFilter(this);
}

FieldDrop::~FieldDrop() = default;

void FieldDrop::Cancel()
{
    // Repaints only if there was an outline to remove.
    if (std::exchange(oDropField, nullptr))
        canvas_.update();
}

bool FieldDrop::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The outline goes, but the event itself is not consumed.
    if (type == QEvent::DragLeave)
        Cancel();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;

    // Qt derives its drag enter and drag move events from QDropEvent, so the cast fits all three
    // types let through above.
    auto& dragEvent = static_cast<QDropEvent&>(*event);
    const FieldDrag* drag = Payload(dragEvent);
    SectionDesigner* designer = canvas_.Current();
    if (!drag || !designer)
        return false;

    // Accepted before the work starts, so an error raised there does not turn the drag away.
    dragEvent.acceptProposedAction();
    Contained([&] {
        DragOver(*designer, *drag, canvas_.mapFrom(&frame_, dragEvent.position().toPoint()));
        if (type == QEvent::Drop)
            DropEnd(*designer, *drag);
    });
    return true;
}

const FieldDrag* FieldDrop::Payload(const QDropEvent& event) const
{
    // The cast succeeds only for the program's own drag object; other mime data, or none, gives
    // null.
    const auto* drag = dynamic_cast<const FieldDrag*>(event.mimeData());
    return drag && drag->IsFor(canvas_.Window().Report()) ? drag : nullptr;
}

void FieldDrop::DragOver(SectionDesigner& designer, const FieldDrag& drag, QPoint canvasPoint)
{
    const QPoint point = designer.XlateCVPoint2Obj(canvasPoint);
    // Outside the canvas the anchor stays where it was, though a field that exists already keeps
    // following the pointer. A drag that has not yet touched the canvas creates none.
    if (canvas_.rect().contains(canvasPoint)) {
        oAnchor = point;
        if (!oDropField) {
            designer.EndTextEdit();
            designer.DeselectAllObjects();
            oDropField = EmptyFieldFor(drag.Expression());
        }
    }
    if (oDropField) {
        // Repainted at the old place and again at the new one; without the first call the old
        // outline would remain on the canvas.
        designer.RepaintObject(*oDropField);
        HangBelow(*oDropField, point, designer.Section());
        designer.RepaintObject(*oDropField);
    }
}

void FieldDrop::DropEnd(SectionDesigner& designer, const FieldDrag& drag)
{
    // Taking the field out ends the outline even if the drop is refused below.
    std::unique_ptr<tsField> field = std::move(oDropField);
    canvas_.update();
    if (!field || !BandOrStripAt(designer.Section(), oAnchor))
        return;

    field->Expression = drag.Expression().text;
    // DragOver may have hung the field at a point off the canvas, so it goes back to the anchor
    // before its band is sought.
    HangBelow(*field, oAnchor, designer.Section());
    // The field must have its final place in a band before the designer takes ownership of it.
    tsBand& band = SettleInBand(*field, designer.Section());
    MoveOffStrip(*field, band);
    designer.AddNewObject(std::move(field), band);
}

} // namespace tessaly
