#pragma once

#include "engine/graphs/chart_object.h"

#include <QString>

namespace tessaly {

/// All that can be chosen of a graph's font. The size follows from the graph's box.
struct GraphFontStyle {
    QString name;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = {};

    bool operator==(const GraphFontStyle&) const = default;
};

/// One of the fonts of a graph, an axis or a column.
class tsGraphFont : public ChartObject {
public:
    tsGraphFont(ChartHandle parent, ChartPropertyId property);

    QString Name() const { return Get<QString>(FontName); }
    void SetName(const QString& text) { Set(FontName, text); }
    bool Italic() const { return Get<bool>(FontItalic); }
    void SetItalic(bool on) { Set(FontItalic, on); }
    bool Bold() const { return Get<bool>(FontBold); }
    void SetBold(bool on) { Set(FontBold, on); }
    bool Underline() const { return Get<bool>(FontUnderline); }
    void SetUnderline(bool on) { Set(FontUnderline, on); }
    tessaly::Color Color() const { return Get<tessaly::Color>(FontColor); }
    void SetColor(tessaly::Color color) { Set(FontColor, color); }

    /// All five at once.
    GraphFontStyle Style() const;
    void SetStyle(const GraphFontStyle& style);
};

} // namespace tessaly
