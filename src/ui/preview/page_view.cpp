/*
 * Paints one recorded page with its outline, and turns mouse, wheel and keys into zooming and
 * scrolling. The positions and the zoom step live in `layout_`; the scroll bars merely mirror its
 * two axes. Whatever changes the zoom or the size ends in `FollowLayout`, which places the bars,
 * repaints and calls `WhenLaidOut`. While `busy_` is set, clicks do not zoom and a moved bar is
 * put back.
 */
#include "ui/preview/page_view.h"

#include "platform/graphics/play_page.h"
#include "ui/forms/artwork.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace tessaly {
namespace {

constexpr int stepsPerInch = 4;
// Bar positions in one page step, which is also what an arrow key moves by.
constexpr int stepsPerBlock = 2;
constexpr int shadowWidth = 2;

QCursor ZoomPointer()
{
    return QCursor(Artwork("preview/zoom_pointer").pixmap(32), 7, 7);
}

// Does not check the range, so callers ask `CanZoomIn` or `CanZoomOut` first.
ZoomStep Stepped(ZoomStep zoom, int steps)
{
    return ZoomStep{static_cast<int>(zoom) + steps};
}

void ShowAxis(QScrollBar& bar, const ScrollAxis& axis)
{
    // Without this, `setRange` and `setValue` would reach the `valueChanged` handler and be taken
    // for scrolling by the user.
    const QSignalBlocker quiet(bar);
    bar.setRange(1, axis.lastPosition);
    bar.setValue(axis.position);
    bar.setVisible(axis.shown);
}

} // namespace

// The bars keep references to the axes in `layout_`, so `layout_` has to be declared before them
// and must not be replaced.
PageView::PageView(QWidget* parent)
    : QWidget(parent),
      zoomPointer_(ZoomPointer()),
      horizontalBar_(AddScrollBar("HScrollBar", Qt::Horizontal, layout_.horizontal)),
      verticalBar_(AddScrollBar("VScrollBar", Qt::Vertical, layout_.vertical))
{
    // Qt no longer clears the background before painting, so `PaintBkGnd` has to cover every
    // pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Leaves the right button to `mousePressEvent`, where it zooms out.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    // Moves arrive without a pressed button too, so that the pointer can change at the edge of the
    // page.
    setMouseTracking(true);
}

QScrollBar* PageView::AddScrollBar(const char* name, Qt::Orientation orientation, ScrollAxis& axis)
{
    auto* bar = new QScrollBar(orientation, this);
    bar->setObjectName(name);
    bar->setPageStep(stepsPerBlock);
    bar->setCursor(Qt::ArrowCursor);
    // Otherwise a click that the bar leaves unhandled would go on to the view and could zoom.
    bar->setAttribute(Qt::WA_NoMousePropagation);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, &axis](int position) {
        // The bar has already moved by the time this runs, so it is set back to the position the
        // layout still holds.
        if (busy_) {
            ShowAxis(*bar, axis);
            return;
        }
        axis.MoveBarTo(position);
        update(layout_.PageBox());
    });
    return bar;
}

void PageView::SetPaper(const PageGeometry& geometry)
{
    paper_ = geometry;
    // Before it is shown the view does not have its size, and a page that seemed to fit would lose its zoom.
    if (isVisible())
        CalcFormSize();
}

void PageView::SetPage(const RecordedPage* page)
{
    page_ = page;
    update(layout_.PageBox());
}

void PageView::SetBusy(bool busy)
{
    busy_ = busy;
    // The mouse may be at rest, with no move event to come, so the pointer is looked up and set
    // here.
    SetPointer(mapFromGlobal(QCursor::pos()));
}

void PageView::SetZoom(ZoomStep zoom)
{
    layout_.SetZoom(zoom);
    FollowLayout();
}

bool PageView::ZoomIn()
{
    // Found before the step is taken, since afterwards the answer would be about the next step.
    const bool possible = !busy_ && layout_.CanZoomIn();
    if (possible)
        SetZoom(Stepped(Zoom(), +1));
    return possible;
}

bool PageView::ZoomOut()
{
    const bool possible = !busy_ && layout_.CanZoomOut();
    if (possible)
        SetZoom(Stepped(Zoom(), -1));
    return possible;
}

int PageView::BarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void PageView::CalcFormSize()
{
    // The paper in device units: 8.5 by 11 inches at 96 units per inch gives 816 by 1056, and a
    // scroll step of 24.
    const QSizeF paper(paper_.paperInches.width() * paper_.unitsPerInchX,
                       paper_.paperInches.height() * paper_.unitsPerInchY);
    layout_.CalcFormSize(
        {.view = size(),
         .paper = paper.toSize(),
         .barWidth = BarWidth(),
         .scrollStep = {paper_.unitsPerInchX / stepsPerInch, paper_.unitsPerInchY / stepsPerInch}});
    FollowLayout();
}

void PageView::FollowLayout()
{
    const int bar = BarWidth();
    // The horizontal bar leaves the corner free, while the vertical one uses it when it stands
    // alone. In a view of 400 by 300 with bars 16 wide, the vertical bar is 284 high beside a
    // horizontal one and 300 without it.
    horizontalBar_->setGeometry(0, height() - bar, width() - bar, bar);
    verticalBar_->setGeometry(width() - bar, 0, bar, height() - (layout_.horizontal.shown ? bar : 0));
    ShowAxis(*horizontalBar_, layout_.horizontal);
    ShowAxis(*verticalBar_, layout_.vertical);
    update();
    if (WhenLaidOut)
        WhenLaidOut();
}

void PageView::MouseZoom(QPoint point, Qt::MouseButton button)
{
    if (busy_ || !layout_.PageBox().contains(point))
        return;
    if (button == Qt::LeftButton && layout_.CanZoomIn())
        layout_.ZoomAbout(point, Stepped(Zoom(), +1));
    else if (button == Qt::RightButton && layout_.CanZoomOut())
        layout_.ZoomAbout(point, Stepped(Zoom(), -1));
    FollowLayout();
}

void PageView::SetPointer(QPoint point)
{
    // The hourglass wins wherever the mouse is; the zoom pointer shows over the page alone.
    if (busy_)
        setCursor(Qt::WaitCursor);
    else
        setCursor(layout_.PageBox().contains(point) ? zoomPointer_ : Qt::ArrowCursor);
}

void PageView::PaintBkGnd(QPainter& painter) const
{
    // The page box and a border of one pixel, painted black first so that the white page leaves
    // the border standing.
    const QRect outline = layout_.PageBox().adjusted(-1, -1, 1, 1);
    for (const QRect& part : QRegion(rect()) - outline)
        painter.fillRect(part, palette().window());
    // Drawn before the outline, which covers all of it but a strip of two pixels at the right and
    // the bottom.
    if (Zoom() == ZoomStep::WholePage)
        painter.fillRect(outline.translated(shadowWidth, shadowWidth), Qt::black);
    painter.fillRect(outline, Qt::black);
    painter.fillRect(layout_.PageBox(), Qt::white);
}

void PageView::PaintPage(QPainter& painter) const
{
    if (!page_)
        return;
    // Keeps the records from drawing over the border and the background.
    painter.setClipRect(layout_.PageBox());
    PlayPage(*page_, painter, layout_.Paper());
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBkGnd(painter);
    PaintPage(painter);
}

void PageView::resizeEvent(QResizeEvent*)
{
    CalcFormSize();
}

// Qt passes the second press of a double click on to this too, so a double click zooms twice.
void PageView::mousePressEvent(QMouseEvent* event)
{
    MouseZoom(event->pos(), event->button());
    // The zoom may have moved the edge of the page past a mouse that has not moved.
    SetPointer(event->pos());
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    SetPointer(event->pos());
}

void PageView::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    // The larger turn picks the bar, and a tie goes to the vertical one.
    QScrollBar* bar = std::abs(turn.x()) > std::abs(turn.y()) ? horizontalBar_ : verticalBar_;
    if (bar->isVisible())
        bar->event(event);
    // Accepted even when no bar is shown, so that the turn does not scroll something behind the
    // view.
    event->accept();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    QScrollBar* bar = key == Qt::Key_Up || key == Qt::Key_Down      ? verticalBar_
                      : key == Qt::Key_Left || key == Qt::Key_Right ? horizontalBar_
                                                                    : nullptr;
    // A key that scrolls nothing is ignored instead, and so reaches the window, which handles Page
    // Up and Page Down.
    if (bar && bar->isVisible())
        bar->triggerAction(forward ? QScrollBar::SliderPageStepAdd : QScrollBar::SliderPageStepSub);
    else
        event->ignore();
}

} // namespace tessaly
