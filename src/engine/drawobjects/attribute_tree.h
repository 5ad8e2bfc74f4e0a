#pragma once

#include "engine/drawobjects/object_codes.h"
#include "engine/support/text_id.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/pen.h"

#include <QString>

#include <vector>

namespace tessaly {

/// A line of the object inspector; with children, the caption of a group.
struct ObjectAttribute {
    QString text;
    std::vector<ObjectAttribute> children = {};

    bool operator==(const ObjectAttribute&) const = default;
};

using ObjectAttributeTree = std::vector<ObjectAttribute>;

/// The line "name = value". A text is shown without its outer blanks.
ObjectAttribute Attribute(TextId name, const QString& value);
ObjectAttribute Attribute(TextId name, int value);
ObjectAttribute Attribute(TextId name, bool value);
ObjectAttribute Attribute(TextId name, Color value);

ObjectAttribute AttributeGroup(TextId caption, ObjectAttributeTree children);

/// A pen's three lines under the given names, and under those for the one pen of a line or a rounded box.
ObjectAttributeTree PenAttributes(const Pen& pen, TextId thickness, TextId style, TextId color);
ObjectAttributeTree OutlineAttributes(const Pen& pen);

void Append(ObjectAttributeTree& tree, const ObjectAttributeTree& more);

/// The names of the style codes; for an unknown code, the text of an internal error.
QString TranslateBackStyle(BrushStyle style);
QString TranslateStyle(PenStyle style);
QString TranslateAlign(TextAlignment alignment);
QString TranslatePaintMode(int mode);

} // namespace tessaly
