/*
 * Converts scroll bar movements and drag requests into changes of the section's pixel offsets.
 * Each axis remembers a position counted in steps, and the difference from the bar's new value
 * says how many steps to go. After the offset has changed, the canvas moves its picture and the
 * window is told, so that others can follow.
 */
#include "designer/designsurface/canvas_scroller.h"

#include "designer/context/designer_context.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace tessaly {

namespace {

/// The last position shows this much beyond the paper's right edge.
constexpr int rightOvershoot = 2;

int StepNearEdge(int at, int extent, int zone, bool canGoBack, bool canGoOn)
{
    // Going on wins where the two zones overlap. With an extent of 400 and a zone of 12, 388 and
    // above gives 1, and 11 and below gives -1.
    if (at >= extent - zone && canGoOn)
        return 1;
    return at < zone && canGoBack ? -1 : 0;
}

} // namespace

void CanvasScroller::Axis::Show(int newPosition, int positions)
{
    // Setting the bar would otherwise signal a change and start another scroll from here.
    const QSignalBlocker silence(bar);
    position = std::clamp(newPosition, 1, positions);
    bar.setRange(1, positions);
    bar.setValue(position);
}

void CanvasScroller::Axis::SetRange(int& offset, int largestOffset, int unit)
{
    largestOffset = std::max(largestOffset, 0);
    // Rounded up, so a last, shorter step reaches the end. An offset of up to 250 in units of 24
    // needs 12 positions, the last of them only 10 pixels after the one before.
    const int positions = (largestOffset + unit - 1) / unit + 1;
    Show(qRound(static_cast<double>(offset) / unit) + 1, positions);
    // Only the ends pull the offset into place. In between it keeps its exact value, even off the
    // step grid.
    if (position == 1)
        offset = 0;
    else if (position == positions)
        offset = largestOffset;
}

CanvasScroller::CanvasScroller(DesignCanvas& canvas, QScrollBar& across, QScrollBar& down)
    : canvas_(canvas), across_{across}, down_{down}
{
    Listen(across_, &CanvasScroller::HQtrUnitScroll);
    Listen(down_, &CanvasScroller::VQtrUnitScroll);
}

void CanvasScroller::Listen(Axis& axis, int (CanvasScroller::*scroll)(int))
{
    axis.bar.setSingleStep(1);
    axis.bar.setPageStep(2);
    axis.Show(1, 1);
    QObject::connect(&axis.bar, &QScrollBar::valueChanged, &canvas_, [this, &axis, scroll](int value) {
        // The stored position is still the old one, so arrows, page steps and dragging all arrive
        // as a number of steps.
        Contained([&] { (this->*scroll)(value - axis.position); });
    });
}

int CanvasScroller::HQtrUnitScroll(int steps)
{
    tsSection* section = Section();
    if (!section)
        return 0;
    const int remaining = section->LogPaperWidth() + rightOvershoot - canvas_.width() - section->nPixels2Left;
    return Scroll(across_, steps, HUnit(), section->nPixels2Left, remaining);
}

int CanvasScroller::VQtrUnitScroll(int steps)
{
    tsSection* section = Section();
    return section ? Scroll(down_, steps, VUnit(), section->nPixels2Top, RemainingVerticalScrollDistance())
                   : 0;
}

int CanvasScroller::Scroll(Axis& axis, int steps, int unit, int& offset, int remaining)
{
    if (steps == 0)
        return 0;
    axis.Show(axis.position + steps, axis.bar.maximum());

    int distance = std::clamp(steps * unit, -offset, std::max(remaining, 0));
    // The ends are reached exactly even from off the grid. With a unit of 24, offset 30 is
    // position 2; one step back would leave 6, so all 30 are taken.
    if (axis.position == 1)
        distance = -offset;
    else if (axis.position == axis.bar.maximum())
        distance = remaining;

    if (distance != 0) {
        // The offset changes first, since the calls below convert coordinates with it.
        offset += distance;
        canvas_.Current()->EndTextEdit();
        const QPoint moved = &axis == &across_ ? QPoint(distance, 0) : QPoint(0, distance);
        canvas_.PageScrolled(moved);
        canvas_.Window().CanvasScrolled(moved);
    }
    return distance;
}

void CanvasScroller::SetHScrollRange()
{
    if (tsSection* section = Section())
        across_.SetRange(section->nPixels2Left, section->LogPaperWidth() - canvas_.width(), HUnit());
}

void CanvasScroller::SetVScrollRange()
{
    // The remaining distance is counted from the present offset, so adding that gives the largest
    // one.
    if (tsSection* section = Section())
        down_.SetRange(section->nPixels2Top, section->nPixels2Top + RemainingVerticalScrollDistance(),
                       VUnit());
}

int CanvasScroller::RemainingVerticalScrollDistance() const
{
    const tsSection* section = Section();
    if (!section || section->Bands().empty())
        return 0;
    // The last band's position is a row number, so one more is the count of rows. With 999, an
    // offset of 200 and a height of 300, 500 rows remain.
    return section->Bands().back()->nPosition + 1 - section->nPixels2Top - canvas_.height();
}

QPoint CanvasScroller::AutoScrollSteps(QPoint canvasPoint) const
{
    const tsSection* section = Section();
    if (!section)
        return {};
    return {StepNearEdge(canvasPoint.x(), canvas_.width(), HUnit() / 2, section->nPixels2Left > 0,
                         section->nPixels2Left + canvas_.width() < section->LogPaperWidth()),
            StepNearEdge(canvasPoint.y(), canvas_.height(), VUnit() / 2, section->nPixels2Top > 0,
                         RemainingVerticalScrollDistance() > 0)};
}

tsSection* CanvasScroller::Section() const
{
    return canvas_.Window().Report().Section();
}

int CanvasScroller::HUnit() const
{
    // At least 1, because SetRange divides by it.
    return std::max(canvas_.Window().Report().nHPixelsPerInch / 4, 1);
}

int CanvasScroller::VUnit() const
{
    return std::max(canvas_.Window().Report().nVPixelsPerInch / 4, 1);
}

} // namespace tessaly
