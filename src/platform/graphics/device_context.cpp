/*
 * Turns drawing calls into records in page coordinates. Selections and shapes alike end in Emit,
 * which paints a record that leaves ink if there is a painter, applies it to the current state,
 * and appends it if there is a page. The origin is not recorded but added to coordinates
 * beforehand. A scope guard copies the state and later restores it through the same calls, so the
 * page records the way back too.
 */
#include "platform/graphics/device_context.h"

#include "platform/graphics/record_painter.h"
#include "platform/graphics/recorded_page.h"

#include <QTransform>

#include <algorithm>

namespace tessaly {
namespace {

/// Far beyond any paper, and small enough that no sum of coordinates overflows.
constexpr qint64 CoordinateLimit = 1 << 22;

int Limited(qint64 coordinate)
{
    return static_cast<int>(std::clamp(coordinate, -CoordinateLimit, CoordinateLimit));
}

// Boxes that don't meet give an empty box, not an inverted one: spans 0 to 10 and 20 to 30 give 20
// to 20.
Edges Intersection(const Edges& a, const Edges& b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    return {left, top, std::max(left, std::min(a.right, b.right)),
            std::max(top, std::min(a.bottom, b.bottom))};
}

/// Where in a text's cell the anchor is.
QPointF AnchorIn(const QRectF& cell, TextAnchor anchor)
{
    // Both arrays are indexed by the enumerators, so their order must match that in TextAnchor.
    const double along[] = {0, cell.center().x(), cell.right()};
    const double across[] = {0, cell.top(), cell.center().y(), cell.bottom()};
    return {along[anchor.along], across[anchor.across]};
}

} // namespace

DeviceContext::DeviceContext(RecordedPage& page) : page_(&page) {}

DeviceContext::DeviceContext(QPainter& painter) : painter_(&painter) {}

template <typename Record>
void DeviceContext::Emit(Record record)
{
    // Painting comes before Apply, so the record is drawn with the state that preceded it. The
    // page comes last because the record is moved into it.
    if constexpr (InkRecord<Record>) {
        if (painter_)
            RecordPainter(*painter_, RecordPainter::Surface::Canvas).Paint(record, state_);
    }
    state_.Apply(record);
    if (page_)
        page_->records.emplace_back(std::move(record));
}

QPoint DeviceContext::Place(qint64 x, qint64 y) const
{
    return {Limited(x + origin_.x()), Limited(y + origin_.y())};
}

Edges DeviceContext::Place(qint64 left, qint64 top, qint64 right, qint64 bottom) const
{
    const QPoint first = Place(std::min(left, right), std::min(top, bottom));
    const QPoint last = Place(std::max(left, right), std::max(top, bottom));
    return {first.x(), first.y(), last.x(), last.y()};
}

void DeviceContext::Restart()
{
    if (page_)
        page_->records.clear();
    // Set directly and not through Emit, so the emptied page gets no records from it.
    state_ = {};
    origin_ = {};
    metrics_.reset();
}

Pen DeviceContext::SelectPen(const Pen& pen)
{
    const Pen replaced = state_.pen;
    Emit(pen);
    return replaced;
}

Brush DeviceContext::SelectBrush(const Brush& brush)
{
    const Brush replaced = state_.brush;
    Emit(brush);
    return replaced;
}

Font DeviceContext::SelectFont(const Font& font)
{
    Font replaced = state_.font;
    Emit(font);
    // Metrics() measures again on its next call. A reference it gave out earlier is no longer
    // valid.
    metrics_.reset();
    return replaced;
}

Color DeviceContext::SetTextColor(Color color)
{
    const Color replaced = state_.textColor;
    Emit(TextColorRecord{color});
    return replaced;
}

Background DeviceContext::SetBackground(const Background& background)
{
    const Background replaced = state_.background;
    Emit(background);
    return replaced;
}

void DeviceContext::RestoreClip(const std::optional<Edges>& clip)
{
    if (clip != state_.clip)
        Emit(ClipRecord{clip});
}

void DeviceContext::IntersectClip(const Edges& box)
{
    // Reversed edges make an empty box here instead of being swapped: left 30 and right 10 become
    // 30 and 30.
    const Edges placed =
        Place(box.left, box.top, std::max(box.left, box.right), std::max(box.top, box.bottom));
    RestoreClip(Intersection(placed, state_.clip.value_or(placed)));
}

void DeviceContext::ClearClip()
{
    RestoreClip(std::nullopt);
}

void DeviceContext::MoveTo(int x, int y)
{
    Emit(MoveToRecord{Place(x, y)});
}

void DeviceContext::LineTo(int x, int y)
{
    Emit(LineToRecord{Place(x, y)});
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    Emit(RectangleRecord{Place(left, top, right, bottom)});
}

void DeviceContext::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    // Limiting comes before abs, which has no result for the lowest int. These are sizes, so the
    // origin isn't added.
    const QSize corner(std::abs(Limited(cornerWidth)), std::abs(Limited(cornerHeight)));
    Emit(RoundRectRecord{Place(left, top, right, bottom), corner});
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom)
{
    Emit(EllipseRecord{Place(left, top, right, bottom)});
}

void DeviceContext::Polygon(QList<QPoint> points)
{
    if (points.size() < 2)
        return;
    for (QPoint& point : points)
        point = Place(point.x(), point.y());
    Emit(PolygonRecord{std::move(points)});
}

void DeviceContext::DrawImage(const QImage& image, int left, int top, int width, int height)
{
    // A negative width or height only moves the box: left 50 and width -20 cover 30 to 50. Adding
    // in 64 bits keeps the sum from overflowing.
    if (!image.isNull() && width != 0 && height != 0)
        Emit(ImageRecord{image, Place(left, top, qint64{left} + width, qint64{top} + height)});
}

void DeviceContext::TextOut(QPointF at, QStringView text, TextAnchor anchor, double spaceExtra)
{
    at += origin_;
    if (text.isEmpty() || (!page_ && !painter_) || at.manhattanLength() > CoordinateLimit)
        return;
    TextOutRecord record{text.toString(), at, spaceExtra};
    // The record's origin is the start of the baseline, so the anchor's offset in the cell, turned
    // with the font, is taken off. A text 40 wide anchored Right at (100, 20) starts at (60, 20),
    // or at (100, 60) with an escapement of 900.
    if (anchor.along != TextAnchor::Left || anchor.across != TextAnchor::Baseline)
        record.origin -= state_.font.Rotation().map(AnchorIn(record.Cell(state_.font), anchor));
    Emit(std::move(record));
}

const FontMetrics& DeviceContext::Metrics() const
{
    if (!metrics_)
        metrics_.emplace(state_.font);
    return *metrics_;
}

void DeviceContext::Mark(TextRunMarker marker)
{
    const QPoint corner = Place(marker.left, marker.top);
    marker.left = corner.x();
    marker.top = corner.y();
    Emit(marker);
}

void DeviceContext::Play(const PageRecord& record)
{
    // Recorded coordinates already include an origin, so nothing is placed again. A font goes
    // through SelectFont to drop the cached metrics.
    if (const auto* font = std::get_if<Font>(&record))
        SelectFont(*font);
    else
        std::visit([this](const auto& step) { Emit(step); }, record);
}

SavedState::SavedState(DeviceContext& context)
    : context_(context), state_(context.State()), origin_(context.Origin())
{
}

SavedState::~SavedState()
{
    // Only what differs is selected again, which keeps needless records off the page. The current
    // position is not put back.
    const DrawingState& now = context_.State();
    if (now.pen != state_.pen)
        context_.SelectPen(state_.pen);
    if (now.brush != state_.brush)
        context_.SelectBrush(state_.brush);
    if (now.font != state_.font)
        context_.SelectFont(state_.font);
    if (now.textColor != state_.textColor)
        context_.SetTextColor(state_.textColor);
    if (now.background != state_.background)
        context_.SetBackground(state_.background);
    context_.RestoreClip(state_.clip);
    context_.SetOrigin(origin_);
}

} // namespace tessaly
