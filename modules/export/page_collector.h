#pragma once

#include "engine/printing/export_object.h"
#include "platform/graphics/recorded_page.h"

namespace tessaly {

/// Puts the calls of an export run together into a page again, with each selection made only when it is
/// needed.
class PageCollector : public ExportReceiver {
public:
    /// Forgets the last page.
    void StartPage(const PageGeometry& geometry);
    void SetGeometry(const PageGeometry& geometry) { page_.geometry = geometry; }
    const RecordedPage& Page() const { return page_; }

    void LineTo(const DrawingState& state, int x, int y) override;
    bool Rectangle(const DrawingState& state, const Edges& box) override;
    bool RoundRect(const DrawingState& state, const Edges& box, int cornerWidth, int cornerHeight) override;
    bool Ellipse(const DrawingState& state, const Edges& box) override;
    bool Polygon(const DrawingState& state, const QList<QPoint>& points) override;
    void StretchDIB(const DrawingState& state, const Edges& box, const QImage& image) override;
    bool ExtTextOut(const DrawingState& state, int top, int left, const TextOutRecord& text) override;

private:
    bool Draw(const DrawingState& state, PageRecord ink);
    void Add(PageRecord record);

    RecordedPage page_;
    DrawingState state_;
};

} // namespace tessaly
