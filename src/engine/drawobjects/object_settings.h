#pragma once

#include "engine/drawobjects/object_codes.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/pen.h"
#include "platform/runtime/value.h"

#include <QString>

#include <optional>

namespace tessaly {

// What the option dialogs hand to the objects' appliers. An empty member leaves each object its own
// value, so that one set of changes can be applied to a whole selection.

/// Stores a setting that was given.
template <class Target, class Setting>
void Apply(Target& target, const std::optional<Setting>& setting)
{
    if (setting)
        target = *setting;
}

/// One side of a border, or the stroke of a line.
struct LineSettings {
    std::optional<int> thickness = {};
    std::optional<PenStyle> style = {};
    std::optional<Color> color = {};

    void ApplyTo(int& sideThickness, PenStyle& sideStyle, Color& sideColor) const
    {
        Apply(sideThickness, thickness);
        Apply(sideStyle, style);
        Apply(sideColor, color);
    }
};

struct BorderSettings {
    LineSettings left = {};
    LineSettings top = {};
    LineSettings right = {};
    LineSettings bottom = {};
    std::optional<bool> rounded = {};
    std::optional<int> ellipseWidth = {};
    std::optional<int> ellipseHeight = {};
};

struct BackgroundSettings {
    std::optional<Color> color = {};
    std::optional<BrushStyle> style = {};
};

struct ShadowSettings {
    std::optional<int> x = {};
    std::optional<int> y = {};
    std::optional<Color> color = {};
    std::optional<BrushStyle> style = {};
};

/// The upper left corner as drawn, and the size.
struct PositionSettings {
    std::optional<int> left = {};
    std::optional<int> top = {};
    std::optional<int> width = {};
    std::optional<int> height = {};
};

/// A text and its block always change together. The block is empty when the text did not compile or,
/// as with a picture's file name, is no expression.
struct SourceText {
    QString text;
    Block block = {};
};

struct FieldSettings {
    std::optional<QString> printWhen = {};
    std::optional<SourceText> expression = {};
    std::optional<bool> richText = {};
    std::optional<TextAlignment> alignment = {};
    std::optional<QString> picture = {};
    std::optional<bool> verticalShrink = {};
    std::optional<bool> printDuplicates = {};
};

struct PictureSettings {
    std::optional<SourceText> source = {};
    std::optional<bool> isExpression = {};
    std::optional<bool> expressionIsFile = {};
    std::optional<bool> embed = {};
    std::optional<bool> retainAspectRatio = {};
};

} // namespace tessaly
