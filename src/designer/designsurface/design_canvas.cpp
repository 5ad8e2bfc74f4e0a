/*
 * The widget on which the current section is edited. It hands mouse events to CanvasMouse,
 * scrolling to CanvasScroller and keys to functions that nudge, resize or delete, each time with
 * the designer that Current finds for the report's section. Painting works in object coordinates
 * and puts page, outlines and editor frame on top of each other. When sections or bands change,
 * running drags are cancelled first, because they refer to objects that may disappear.
 */
#include "designer/designsurface/design_canvas.h"

#include "designer/context/designer_context.h"
#include "designer/designsurface/canvas_mouse.h"
#include "designer/designsurface/canvas_scroller.h"
#include "designer/designsurface/field_drop.h"
#include "designer/designsurface/in_place_edit.h"
#include "designer/designsurface/interaction.h"
#include "designer/designsurface/nudging.h"
#include "designer/designsurface/section_designer.h"
#include "designer/designsurface/section_painter.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/text.h"
#include "engine/model/band.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"
#include "platform/graphics/device_context.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace tessaly {

namespace {

/// Null for any key but an arrow.
QPoint ArrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left: return {-1, 0};
    case Qt::Key_Right: return {1, 0};
    case Qt::Key_Up: return {0, -1};
    case Qt::Key_Down: return {0, 1};
    default: return {};
    }
}

} // namespace

DesignCanvas::DesignCanvas(DesignerContext& window, QWidget& frame, QScrollBar& across, QScrollBar& down)
    : QWidget(&frame),
      window_(window),
      scroller_(std::make_unique<CanvasScroller>(*this, across, down)),
      mouse_(std::make_unique<CanvasMouse>(*this)),
      fieldDrop_(std::make_unique<FieldDrop>(*this, frame)),
      oEdit(std::make_unique<InPlaceEdit>(*this, [this] {
          // The designer is looked up when the edit ends, since the section may have changed since
          // construction.
          if (SectionDesigner* designer = Current())
              designer->EndTextEdit();
      }))
{
    setObjectName("Canvas");
    // Qt no longer clears the background, so paintEvent has to fill whatever is exposed, even
    // without a section.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Right presses arrive as ordinary mouse events, from which CanvasMouse opens the menus.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button are needed for the pointer over a strip and for noticing a lost
    // release.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

DesignCanvas::~DesignCanvas() = default;

SectionDesigner* DesignCanvas::Current()
{
    tsSection* section = window_.Report().Section();
    if (!section)
        return nullptr;
    // The canvas owns one designer per section, so coming back to a section finds the same one.
    // HasSection is asked first, because a designer can outlast its section.
    for (const auto& designer : designers_) {
        if (designer->HasSection() && &designer->Section() == section)
            return designer.get();
    }
    // Designers without a section are cleared away only when a new one is added.
    std::erase_if(designers_, [](const auto& designer) { return !designer->HasSection(); });
    return designers_.emplace_back(std::make_unique<SectionDesigner>(*this, *section)).get();
}

void DesignCanvas::SectionLeft(tsSection&)
{
    mouse_->Cancel();
    fieldDrop_->Cancel();
    if (SectionDesigner* designer = Current())
        designer->EndTextEdit();
    update();
}

void DesignCanvas::SectionEntered(tsSection&)
{
    if (SectionDesigner* designer = Current())
        designer->SetFocus();
}

void DesignCanvas::BandsStacked(tsSection& section)
{
    // Restacking a section that is not shown affects neither the drag nor the view.
    if (&section != window_.Report().Section())
        return;
    // The band that an interaction refers to may be gone.
    mouse_->Cancel();
    FitView();
}

void DesignCanvas::SetTool(WorkTool tool)
{
    nWorkTool = tool;
    mouse_->ShowPointer();
}

void DesignCanvas::FitView()
{
    const SectionDesigner* designer = Current();
    if (!designer)
        return;
    // The ranges come first, as they may correct the offsets by which the editor is placed below.
    // An editor still visible without a text is closed.
    scroller_->SetHScrollRange();
    scroller_->SetVScrollRange();
    if (const tsText* text = oEdit->EditedText())
        oEdit->PlaceOver(designer->XlateObjBB2CV(text->oBoundingBox));
    else if (!oEdit->isHidden())
        oEdit->EditEnd();
    window_.Repaint();
}

void DesignCanvas::PageScrolled(QPoint distance)
{
    // The outline of a drag stays with the pointer rather than with the page.
    if (mouse_->Running() || fieldDrop_->Outline()) {
        update();
        return;
    }
    // The pixels move against the scroll direction, and Qt paints only what is uncovered. With a
    // rectangle given, child widgets stay where they are.
    scroll(-distance.x(), -distance.y(), rect());
    // The caption strips run the width of the canvas wherever the page stands.
    const SectionDesigner* designer = Current();
    if (distance.x() == 0 || !designer)
        return;
    // A sideways scroll has shifted the strips' pixels too, so each strip is painted again. It
    // starts one row below its band. A vertical scroll moves strips and page together.
    for (const auto& band : designer->Section().Bands()) {
        const int top = designer->XlateObjPoint2CV({0, band->nCanvasBottom + 1}).y();
        update(0, top, width(), captionStripHeight);
    }
}

bool DesignCanvas::event(QEvent* event)
{
    // An event whose handling fails leaves no result and counts as handled.
    return Contained([&] { return QWidget::event(event); }).value_or(true);
}

void DesignCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const SectionDesigner* designer = Current();
    if (!designer) {
        painter.fillRect(rect(), Colors::Grey.ToQColor());
        return;
    }

    // From here on the painter takes object coordinates, so canvas rectangles must be converted
    // before use.
    painter.translate(designer->XlateObjPoint2CV({}));
    const SectionPainter page(painter, designer->Section(), designer->XlateCVBB2Obj(rect()).WinRect(),
                              designer->XlateCVBB2Obj(event->rect()).WinRect());
    page.PaintBackground();
    page.PaintDrawObjects(oEdit->EditedText());
    // The strips come after the objects, so an object reaching below its band does not hide a
    // caption.
    page.PaintCaptionStrips();

    DeviceContext context(painter);
    if (const Interaction* interaction = mouse_->Running())
        interaction->Outline().Paint(context);
    if (const tsField* field = fieldDrop_->Outline())
        field->Paint(context);
    if (oEdit->EditedText()) {
        // The editor has no frame, and would not stand out from the paper.
        const QRect edge = designer->XlateCVBB2Obj(oEdit->geometry()).WinRect().adjusted(-1, -1, 1, 1);
        // The fill covers the whole rectangle, but the editor lies over it and leaves a rim of one
        // pixel.
        painter.fillRect(edge, palette().highlight());
    }
}

void DesignCanvas::resizeEvent(QResizeEvent*)
{
    FitView();
}

void DesignCanvas::mousePressEvent(QMouseEvent* event)
{
    if (SectionDesigner* designer = Current())
        mouse_->MouseButtonDown(*designer, *event);
}

void DesignCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (SectionDesigner* designer = Current())
        mouse_->MouseButtonDoubleClick(*designer, *event);
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (SectionDesigner* designer = Current())
        mouse_->MouseMove(*designer, *event);
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent*)
{
    // This needs no designer, so an interaction ends even if the section has gone.
    mouse_->MouseButtonUp();
}

void DesignCanvas::wheelEvent(QWheelEvent* event)
{
    // The larger movement chooses the bar, and a tie goes to the vertical one. The bar's own
    // change of value then scrolls the page.
    const bool across = qAbs(event->angleDelta().x()) > qAbs(event->angleDelta().y());
    QCoreApplication::sendEvent(across ? &scroller_->HScrollBar() : &scroller_->VScrollBar(), event);
}

void DesignCanvas::keyPressEvent(QKeyEvent* event)
{
    const QPoint direction = ArrowDirection(event->key());
    if (direction.isNull()) {
        // Keys other than arrows go on to the parent. An arrow pressed during a drag or an edit is
        // swallowed.
        event->ignore();
    } else if (SectionDesigner* designer = IdleDesigner()) {
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            ResizePrimaryObject(*designer, direction);
        else
            NudgeSelection(*designer, direction, event->isAutoRepeat());
    }
}

void DesignCanvas::keyReleaseEvent(QKeyEvent* event)
{
    SectionDesigner* designer = IdleDesigner();
    // Deleting waits for the real release, so a key held down deletes once.
    if (designer && event->key() == Qt::Key_Delete && !event->isAutoRepeat() &&
        designer->Allows(Command::Delete))
        designer->Menu_DeleteSelectedObjects();
    else
        event->ignore();
}

SectionDesigner* DesignCanvas::IdleDesigner()
{
    // Keys must not change objects that a drag or the text editor is working on.
    return mouse_->Running() || oEdit->EditedText() ? nullptr : Current();
}

} // namespace tessaly
