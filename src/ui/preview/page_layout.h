#pragma once

#include "engine/printing/run_options.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tessaly {

/// How far the paper is scrolled in one direction, and where that puts the scroll bar.
struct ScrollAxis {
    bool shown = false;
    int offset = 0;       ///< The units of paper that lie before the page box.
    int limit = 0;        ///< The offset at which the end of the paper is in view.
    int step = 1;         ///< The units for each position of the bar.
    int position = 1;     ///< Of the bar, from 1.
    int lastPosition = 1; ///< Stands for `limit`, which need not be a whole number of steps.

    /// Follows the bar.
    void MoveBarTo(int newPosition);
    /// Comes as near to the offset as the paper allows, and takes the bar along.
    void SetOffset(int newOffset);
};

/// Where a page lies in a view for each zoom step. At full size a unit of the paper is one pixel, and the
/// page is never shown larger than that.
class PageLayout {
public:
    struct Measures {
        QSize view = {};
        QSize paper = {};
        int barWidth = 0;
        QSize scrollStep = {1, 1};
    };

    /// Keeps the zoom step and the offsets as far as the new measures allow.
    void CalcFormSize(const Measures& measures);

    /// A page that `Fits` is always at `WholePage`.
    ZoomStep Zoom() const { return zoom_; }
    void SetZoom(ZoomStep zoom);
    /// Changes the step so that what is under `point` stays there, as far as the paper can be scrolled.
    void ZoomAbout(QPoint point, ZoomStep zoom);

    /// Whether the view has room for the whole page at full size.
    bool Fits() const;
    bool CanZoomIn() const { return !Fits() && zoom_ != ZoomStep::FullSize; }
    bool CanZoomOut() const { return zoom_ != ZoomStep::WholePage; }

    /// The part of the view through which the page is seen.
    QRect PageBox() const { return box_; }
    /// The whole paper in the view's coordinates; it reaches beyond the box when it can be scrolled.
    QRectF Paper() const;

    ScrollAxis horizontal;
    ScrollAxis vertical;

private:
    QSize RoomForWholePage() const;
    void LayOutWholePage();
    void LayOutScrolled();

    Measures measures_;
    ZoomStep zoom_ = ZoomStep::WholePage;
    QRect box_;
    double scale_ = 1; ///< Pixels for each unit.
};

} // namespace tessaly
