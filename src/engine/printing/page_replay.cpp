#include "engine/printing/page_replay.h"

#include "engine/printing/export_object.h"
#include "platform/graphics/recorded_page.h"

#include <QDeadlineTimer>

#include <chrono>
#include <type_traits>

namespace tessaly {
namespace {

constexpr std::chrono::milliseconds eventInterval(50);

/// Turns each kind of record into its call. Those that answer nothing cannot be refused.
struct Calls {
    ExportReceiver& receiver;
    const DrawingState& state;

    void operator()(const Pen& pen) const { receiver.SetPen(pen); }
    void operator()(const Brush& brush) const { receiver.SetBrush(brush); }
    void operator()(const Font& font) const { receiver.SetFont(font); }
    void operator()(const TextColorRecord& record) const { receiver.SetTextColor(record.color); }
    void operator()(const MoveToRecord& move) const { receiver.MoveTo(move.point.x(), move.point.y()); }
    void operator()(const LineToRecord& line) const
    {
        receiver.LineTo(state, line.point.x(), line.point.y());
    }
    void operator()(const ImageRecord& record) const { receiver.StretchDIB(state, record.box, record.image); }

    void operator()(const CommentRecord&) const {}

    // These reach the receiver as part of the state.
    void operator()(const Background&) const {}
    void operator()(const ClipRecord&) const {}

    bool operator()(const RectangleRecord& shape) const { return receiver.Rectangle(state, shape.box); }
    bool operator()(const EllipseRecord& shape) const { return receiver.Ellipse(state, shape.box); }
    bool operator()(const PolygonRecord& shape) const { return receiver.Polygon(state, shape.points); }

    bool operator()(const RoundRectRecord& shape) const
    {
        return receiver.RoundRect(state, shape.box, shape.corner.width(), shape.corner.height());
    }

    bool operator()(const TextOutRecord& text) const
    {
        const QRectF bounds = text.Bounds(state.font);
        return receiver.ExtTextOut(state, qRound(bounds.top()), qRound(bounds.left()), text);
    }

    bool operator()(const TextRunMarker& marker) const
    {
        if (marker.kind == TextRunMarker::Kind::End)
            return receiver.TextEnd(state);
        receiver.SetAlignment(marker.alignment);
        receiver.TextStart(marker.left, marker.top, marker.width, marker.height);
        return true;
    }
};

bool Accepted(const PageRecord& record, const Calls& calls)
{
    return std::visit(
        [&calls](const auto& content) {
            if constexpr (std::is_void_v<decltype(calls(content))>) {
                calls(content);
                return true;
            } else {
                return calls(content);
            }
        },
        record);
}

} // namespace

bool ReplayPage(const RecordedPage& page, ExportReceiver& receiver,
                const std::function<void()>& letEventsThrough)
{
    DrawingState state;
    QDeadlineTimer nextEvents(eventInterval);
    for (const PageRecord& record : page.records) {
        if (!Accepted(record, {receiver, state}))
            return false;
        state.Apply(record);
        if (nextEvents.hasExpired()) {
            letEventsThrough();
            nextEvents.setRemainingTime(eventInterval);
        }
    }
    return true;
}

} // namespace tessaly
