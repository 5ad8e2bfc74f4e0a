#pragma once

#include "platform/graphics/brush.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/pen.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

namespace tessaly {

/// A rectangle by its edges, of which the right and the bottom one lie outside it.
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }

    bool operator==(const Edges&) const = default;
};

/// Whether the gaps in hatches and dashed lines, and the cells of text, take the background colour.
enum class BackgroundMode { Transparent, Opaque };

struct Background {
    BackgroundMode mode = BackgroundMode::Transparent;
    Color color = Colors::White;

    bool operator==(const Background&) const = default;
};

struct TextColorRecord {
    Color color;
};

struct ClipRecord {
    std::optional<Edges> clip;
};

struct MoveToRecord {
    QPoint point;
};

struct LineToRecord {
    QPoint point;
};

struct RectangleRecord {
    Edges box;
};

struct RoundRectRecord {
    Edges box;
    QSize corner; ///< The diameters of the ellipse that rounds each corner.
};

struct EllipseRecord {
    Edges box;
};

struct PolygonRecord {
    QList<QPoint> points;
};

/// One piece of one line, in the current font and text colour.
struct TextOutRecord {
    QString text;
    QPointF origin;        ///< Where the baseline starts.
    double spaceExtra = 0; ///< What justification adds to each space.

    /// The room that the text takes in `font`, measured from the origin before it is turned.
    QRectF Cell(const Font& font) const;
    /// The upright rectangle around the text's cell when it is set in `font`.
    QRectF Bounds(const Font& font) const;
};

struct ImageRecord {
    QImage image;
    Edges box;
};

/// Stands before and after the text of one text or field object, and tells exports the object's box.
struct TextRunMarker {
    enum class Kind { Start, End };

    Kind kind = Kind::Start;
    int alignment = 0; ///< 0 left, 1 centre, 2 right, 4 justify.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TextRunMarker&) const = default;
};

/// A note that draws nothing, for whoever walks the page and knows its code.
struct CommentRecord {
    int code = 0;
    QString text;
};

/// One step of drawing a page. A `Pen`, `Brush`, `Font` or `Background` is the selection of that value.
/// Coordinates are units from the corner inside the margins, and boxes have their edges in order.
using PageRecord = std::variant<Pen, Brush, Font, Background, TextColorRecord, ClipRecord, MoveToRecord,
                                LineToRecord, RectangleRecord, RoundRectRecord, EllipseRecord, PolygonRecord,
                                TextOutRecord, ImageRecord, TextRunMarker, CommentRecord>;

/// The records that leave something on the page.
template <typename Record>
concept InkRecord = std::same_as<Record, LineToRecord> || std::same_as<Record, RectangleRecord> ||
                    std::same_as<Record, RoundRectRecord> || std::same_as<Record, EllipseRecord> ||
                    std::same_as<Record, PolygonRecord> || std::same_as<Record, TextOutRecord> ||
                    std::same_as<Record, ImageRecord>;

/// What the records so far have selected. Every page starts from the default state.
struct DrawingState {
    Pen pen;
    Brush brush;
    Font font;
    Background background;
    Color textColor;
    std::optional<Edges> clip;
    QPoint position;

    /// Moves on past `record`.
    void Apply(const PageRecord& record);

    void Apply(const Pen& record) { pen = record; }
    void Apply(const Brush& record) { brush = record; }
    void Apply(const Font& record) { font = record; }
    void Apply(const Background& record) { background = record; }
    void Apply(const TextColorRecord& record) { textColor = record.color; }
    void Apply(const ClipRecord& record) { clip = record.clip; }
    void Apply(const MoveToRecord& record) { position = record.point; }
    void Apply(const LineToRecord& record) { position = record.point; }
    template <typename Record>
    void Apply(const Record&)
    {
    }
};

} // namespace tessaly
