#pragma once

#include "platform/graphics/font_metrics.h"
#include "platform/graphics/page_record.h"

#include <QStringView>

#include <optional>

class QPainter;

namespace tessaly {

struct RecordedPage;

/// Which point of a text stands at the position given, along the text and across it.
struct TextAnchor {
    enum Along { Left, Center, Right };
    enum Across { Baseline, Top, Middle, Bottom };

    Along along = Left;
    Across across = Baseline;
};

/// The one thing that draw objects, charts and the design canvas draw through.
///
/// Coordinates are whole units, y grows downwards, and the point (x, y) is the square from there to
/// (x + 1, y + 1). A shape leaves out its right and bottom edges, and with the null pen one unit more;
/// a line leaves out its last point. Everything is drawn as a plain copy: there are no drawing modes.
class DeviceContext {
public:
    /// Keeps its state and measures, but draws nothing.
    DeviceContext() = default;

    /// Appends to `page`, which must be empty and outlive the context.
    explicit DeviceContext(RecordedPage& page);

    /// Draws at once, one pixel of the painter for each unit and without smoothing shapes. The painter's
    /// own transformation and clip stay in force, and it can be used between calls.
    explicit DeviceContext(QPainter& painter);

    /// Empties the page, keeping its geometry and its memory, and returns to the state of a new context.
    void Restart();

    /// The selections in force. Its clip and position are in page coordinates, `Origin()` included.
    const DrawingState& State() const { return state_; }

    /// Each selection is recorded, whether or not it changes anything, and answers what it replaced.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    Color SetTextColor(Color color);
    Background SetBackground(const Background& background);

    /// Where on the page or painter the point (0, 0) of later calls lies.
    QPoint Origin() const { return origin_; }
    void SetOrigin(QPoint origin) { origin_ = origin; }

    void IntersectClip(const Edges& box);
    /// Lifts this context's clipping, never that of the painter or window which shows it.
    void ClearClip();
    /// Returns to a clip that was taken from `State()`.
    void RestoreClip(const std::optional<Edges>& clip);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    /// Shapes are filled with the brush and outlined with the pen. The corners may come in any order.
    void Rectangle(int left, int top, int right, int bottom);
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(QList<QPoint> points);

    /// Stretches the whole image into the box. Pass the same `QImage` again and a PDF stores it once.
    void DrawImage(const QImage& image, int left, int top, int width, int height);

    /// Draws one line in the current font and text colour, with each space widened by `spaceExtra`.
    void TextOut(QPointF at, QStringView text, TextAnchor anchor = {}, double spaceExtra = 0);

    /// The metrics of the current font.
    const FontMetrics& Metrics() const;

    void Mark(TextRunMarker marker);

    /// Repeats one step of a recorded page, at the place where it was recorded.
    void Play(const PageRecord& record);

private:
    template <typename Record>
    void Emit(Record record);
    QPoint Place(qint64 x, qint64 y) const;
    Edges Place(qint64 left, qint64 top, qint64 right, qint64 bottom) const;

    RecordedPage* page_ = nullptr;
    QPainter* painter_ = nullptr;
    DrawingState state_;
    QPoint origin_;
    mutable std::optional<FontMetrics> metrics_;
};

/// Puts a context's pen, brush, font, colours, origin and clip back when the scope ends.
class SavedState {
public:
    explicit SavedState(DeviceContext& context);
    ~SavedState();

    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    DeviceContext& context_;
    DrawingState state_;
    QPoint origin_;
};

} // namespace tessaly
