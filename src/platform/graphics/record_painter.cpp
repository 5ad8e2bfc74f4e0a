/*
 * Draws records on a painter whose coordinates are units. Closed shapes become a path along the
 * middle of their outline, which `PaintShape` fills and `Stroke` then draws. Texts wait in
 * `texts_` so that several can be drawn together; `Prepare` flushes them and updates the clip, and
 * so has to run before anything else is drawn. The current clip has a saved painter state of its
 * own, on top of the one that the constructor saves.
 */
#include "platform/graphics/record_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

constexpr double PaperHairline = 1.0 / 3;
constexpr int MaxPenWidth = 4096;
constexpr int HatchSpacing = 8;

QRectF ToRect(const Edges& box)
{
    return QRectF(box.left, box.top, box.Width(), box.Height());
}

/// On paper a hairline must not vanish when the page is shown small.
double HairlineOn(const QPainter& painter, RecordPainter::Surface surface)
{
    if (surface == RecordPainter::Surface::Canvas)
        return 1;
    // The determinant is the factor for areas, so its root is the one for lengths, whatever the
    // rotation. At 12.5 pixels per unit one pixel is 0.08 units, which is raised to 1/3; at 2
    // pixels it is 0.5; at half a pixel it would be 2 and is held at 1.
    const double pixelsPerUnit = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return std::clamp(1 / pixelsPerUnit, PaperHairline, 1.0);
}

/// From a point to the middle of a stroke through it. An even width has no middle unit to stand on.
QPointF StrokeOffset(const Pen& pen)
{
    // A width of 1 at unit 10 covers 10 to 11, so its middle is 10.5. A width of 2 covers 9 to 11,
    // with its middle at 10.
    const bool onEdge = pen.style == PenStyle::Null || (pen.width > 1 && pen.width % 2 == 0);
    return onEdge ? QPointF() : QPointF(0.5, 0.5);
}

/// The rectangle along which a shape's outline runs, and which its brush fills; none when nothing shows.
std::optional<QRectF> OutlineOf(const Edges& box, const DrawingState& state)
{
    const bool stroked = state.pen.style != PenStyle::Null;
    // The outline is one unit smaller than the box. A pen still shows on an outline without
    // extent, but a fill needs at least one unit, and thus a box of two.
    const int smallest = stroked ? 1 : 2;
    if (box.Width() < smallest || box.Height() < smallest ||
        (!stroked && state.brush.style == BrushStyle::Hollow))
        return std::nullopt;
    // For a box from 0 to 10 and a pen of width 1, the outline runs from 0.5 to 9.5 and the stroke
    // covers exactly 0 to 10. Without a pen the fill covers 0 to 9.
    return ToRect(box).adjusted(0, 0, -1, -1).translated(StrokeOffset(state.pen));
}

/// Dashes and gaps in units, for a pen of width 1.
QList<qreal> DashesOf(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

/// Hatches are anchored to the origin, so that those of neighbouring shapes meet.
QList<QLineF> HatchLines(BrushStyle style, const QRectF& area)
{
    // Rounds down for negative values too: -3 goes to -8, where a cast to int would give 0 and
    // leave a gap.
    const auto gridBefore = [](double value) { return std::floor(value / HatchSpacing) * HatchSpacing; };
    const double left = gridBefore(area.left());
    const double top = gridBefore(area.top());
    const double right = gridBefore(area.right()) + HatchSpacing;
    const double bottom = gridBefore(area.bottom()) + HatchSpacing;
    const double height = bottom - top;

    QList<QLineF> lines;
    const auto repeat = [&](QLineF line, QPointF step, double distance) {
        for (int count = static_cast<int>(distance / HatchSpacing); count > 0; --count, line.translate(step))
            lines.append(line);
    };
    const QPointF across(HatchSpacing, 0);
    if (style == BrushStyle::Horizontal || style == BrushStyle::Cross)
        repeat({left, top + 3.5, right, top + 3.5}, {0, HatchSpacing}, height);
    if (style == BrushStyle::Vertical || style == BrushStyle::Cross)
        repeat({left + 4.5, top, left + 4.5, bottom}, across, right - left);
    // Diagonals shift by the full height on their way down, so the first starts that far to the
    // left. An area 16 wide and 8 high from the origin gets three, starting at -8, 0 and 8.
    if (style == BrushStyle::ForwardDiagonal || style == BrushStyle::DiagonalCross)
        repeat({left - height, top, left, bottom}, across, right - left + height);
    if (style == BrushStyle::BackwardDiagonal || style == BrushStyle::DiagonalCross)
        repeat({left - height, bottom, left, top}, across, right - left + height);
    return lines;
}

} // namespace

// The painter must have its final scale by now, because the hairline is measured from it once.
RecordPainter::RecordPainter(QPainter& painter, Surface surface)
    : painter_(painter), hairline_(HairlineOn(painter, surface))
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, surface == Surface::Paper);
    painter_.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform |
                            QPainter::LosslessImageRendering);
    // Opaque backgrounds are filled by the methods below, so Qt must not add its own.
    painter_.setBackgroundMode(Qt::TransparentMode);
}

RecordPainter::~RecordPainter()
{
    // The waiting texts belong under the current clip, so they are drawn before it is taken off.
    texts_.Flush(painter_);
    if (clip_)
        painter_.restore();
    painter_.restore();
}

/// Draws the waiting texts, which lie below whatever follows, and brings the clip up to date.
void RecordPainter::Prepare(const DrawingState& state)
{
    // This must precede the change of clip, since the waiting texts were added under the old one.
    texts_.Flush(painter_);
    if (state.clip == clip_)
        return;
    // Going back first lets the new clip cut only the surrounding one; otherwise it would be cut
    // by the old clip as well.
    if (clip_)
        painter_.restore();
    clip_ = state.clip;
    if (clip_) {
        painter_.save();
        painter_.setClipRect(ToRect(*clip_), Qt::IntersectClip);
    }
}

double RecordPainter::WidthOf(const Pen& pen) const
{
    return pen.width > 0 ? std::min(pen.width, MaxPenWidth) : hairline_;
}

void RecordPainter::Paint(const LineToRecord& line, const DrawingState& state)
{
    // Leaving when both points are equal also keeps the length below from being zero as a divisor.
    if (state.pen.style == PenStyle::Null || line.point == state.position)
        return;
    const QPointF from = state.position + StrokeOffset(state.pen);
    const QPointF to = line.point + StrokeOffset(state.pen);
    const QPointF span = to - from;
    const double width = WidthOf(state.pen);

    // A line of one unit gives up its last point. Any other reaches around both ends, which closes corners.
    const double length =
        width == 1 ? std::max(std::abs(span.x()), std::abs(span.y())) : QLineF(from, to).length();
    // From 10 to 20 with width 1, the middles are 10.5 and 20.5 and the path runs from 10 to 20,
    // leaving unit 20 to the next line. With width 3 it runs from 9 to 22. For width 1 the length
    // is that of the longer axis, so a diagonal also steps by a whole unit along it.
    const QPointF halfStep = span / length * width / 2;
    QPainterPath path(from - halfStep);
    path.lineTo(width == 1 ? to - halfStep : to + halfStep);
    Prepare(state);
    Stroke(path, state, Qt::MiterJoin);
}

void RecordPainter::Paint(const RectangleRecord& rectangle, const DrawingState& state)
{
    if (const auto outline = OutlineOf(rectangle.box, state)) {
        QPainterPath path;
        path.addRect(*outline);
        PaintShape(path, state);
    }
}

void RecordPainter::Paint(const RoundRectRecord& rectangle, const DrawingState& state)
{
    if (const auto outline = OutlineOf(rectangle.box, state)) {
        QPainterPath path;
        // The record holds diameters, while Qt takes radii.
        path.addRoundedRect(*outline, rectangle.corner.width() / 2.0, rectangle.corner.height() / 2.0);
        PaintShape(path, state);
    }
}

void RecordPainter::Paint(const EllipseRecord& ellipse, const DrawingState& state)
{
    if (const auto outline = OutlineOf(ellipse.box, state)) {
        QPainterPath path;
        path.addEllipse(*outline);
        PaintShape(path, state);
    }
}

void RecordPainter::Paint(const PolygonRecord& polygon, const DrawingState& state)
{
    QPainterPath path;
    // The points are themselves the middle of the outline, so unlike a box nothing is taken off at
    // the right and bottom. Closing the path joins the last point to the first.
    path.addPolygon(QPolygonF(QPolygon(polygon.points)).translated(StrokeOffset(state.pen)));
    path.closeSubpath();
    PaintShape(path, state, Qt::RoundJoin);
}

void RecordPainter::Paint(const TextOutRecord& text, const DrawingState& state)
{
    const bool opaque = state.background.mode == BackgroundMode::Opaque;
    // Text can go on waiting while the clip stays and the batch accepts its font and colour. An
    // opaque cell is painted at once, so earlier texts must be drawn first or they would end up on
    // top of it.
    if (opaque || state.clip != clip_ || !texts_.Accepts(state.font, state.textColor))
        Prepare(state);
    if (opaque) {
        QPainterPath cell;
        cell.addRect(text.Cell(state.font));
        // Turning comes before moving; the other way round, the cell would swing around the page's
        // origin.
        painter_.fillPath(state.font.Rotation().map(cell).translated(text.origin),
                          state.background.color.ToQColor());
    }
    texts_.Add(text, state.font, state.textColor);
}

void RecordPainter::Paint(const ImageRecord& image, const DrawingState& state)
{
    Prepare(state);
    // Qt's own filter looks at four pixels only, which turns a much reduced picture into noise.
    const QSize shown = painter_.deviceTransform().mapRect(ToRect(image.box)).size().toSize();
    // Never enlarges, and never goes below one pixel: a picture of 3000 by 2000 shown at 300 by
    // 200 is reduced to that, while one of 100 by 80 stays as it is. Engines other than the raster
    // one get the full picture, which lets a PDF recognise a repeated one.
    const QSize enough = image.image.size().boundedTo(shown.expandedTo({1, 1}));
    const bool reduce =
        painter_.paintEngine()->type() == QPaintEngine::Raster && enough != image.image.size();
    painter_.drawImage(ToRect(image.box),
                       reduce ? image.image.scaled(enough, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              : image.image);
}

void RecordPainter::PaintShape(const QPainterPath& path, const DrawingState& state, Qt::PenJoinStyle join)
{
    Prepare(state);
    if (state.brush.style == BrushStyle::Solid) {
        painter_.fillPath(path, state.brush.color.ToQColor());
    } else if (IsHatch(state.brush.style)) {
        if (state.background.mode == BackgroundMode::Opaque)
            painter_.fillPath(path, state.background.color.ToQColor());
        Hatch(path, state.brush);
    }
    // The outline comes last, so that it lies over the inner half that the fill has covered.
    if (state.pen.style != PenStyle::Null)
        Stroke(path, state, join);
}

void RecordPainter::Hatch(const QPainterPath& path, const Brush& brush)
{
    // The painter's window in units. Without this limit, a shape far larger than the target would
    // yield lines for its whole extent.
    const QRectF visible = painter_.transform().inverted().mapRect(QRectF(painter_.window()));
    const QRectF area = path.boundingRect() & visible;
    if (area.isEmpty())
        return;
    painter_.save();
    painter_.setClipPath(path, Qt::IntersectClip);
    painter_.setPen(QPen(brush.color.ToQColor(), std::min(2 * hairline_, 1.0), Qt::SolidLine, Qt::FlatCap));
    painter_.drawLines(HatchLines(brush.style, area));
    painter_.restore();
}

void RecordPainter::Stroke(const QPainterPath& path, const DrawingState& state, Qt::PenJoinStyle join)
{
    const double width = WidthOf(state.pen);
    QPen pen(state.background.color.ToQColor(), width, Qt::SolidLine, Qt::FlatCap, join);
    if (QList<qreal> dashes = DashesOf(state.pen.style); !dashes.isEmpty()) {
        // A solid line in the background colour goes first, and shows through the gaps of the
        // dashes drawn over it.
        if (state.background.mode == BackgroundMode::Opaque)
            painter_.strokePath(path, pen);
        // Qt counts dashes in pen widths. Ours keep their length until the dots would be wider than long.
        for (qreal& dash : dashes)
            dash *= std::max(1 / width, 1.0 / 3);
        // Dots of 3 units with width 2 are multiplied by 1/2, giving 1.5 pen widths, still 3
        // units. With width 6 the factor is 1/3, so each is one pen width, or 6 units.
        pen.setDashPattern(dashes);
    }
    pen.setColor(state.pen.color.ToQColor());
    painter_.strokePath(path, pen);
}

} // namespace tessaly
