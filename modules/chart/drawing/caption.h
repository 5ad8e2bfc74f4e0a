#pragma once

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"

#include <QString>

#include <optional>
#include <utility>

namespace tessaly::chart {

class Node;

/// One line of text, with its font and colour.
struct Caption {
    QString text;
    Font font;
    Color color;

    /// In one of the component's fonts, at the size `em`.
    static Caption Of(const QString& text, const Node& font, double em);

    bool IsEmpty() const { return text.isEmpty(); }
    double Width() const;
    double Height() const;

    /// Another text in the same style.
    Caption Saying(const QString& other) const { return {other, font, color}; }
    /// Cut short with an ellipsis if it is wider; empty when not even one character is left.
    Caption Within(double width) const;
    /// Broken at the blank that leaves the narrowest lines, if there is one.
    std::optional<std::pair<Caption, Caption>> InTwoLines() const;
};

/// What stands in the place of `count` things that there is no room for.
QString OmissionNote(int count);

} // namespace tessaly::chart
