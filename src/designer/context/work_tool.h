#pragma once

#include "engine/drawobjects/object_codes.h"

namespace tessaly {

/// What the left button does on the canvas. A drawing tool has the code of the objects that it draws.
enum class WorkTool : int {
    Ellipse = static_cast<int>(DrawObjectType::Ellipse),
    Field = static_cast<int>(DrawObjectType::Field),
    Line = static_cast<int>(DrawObjectType::Line),
    Picture = static_cast<int>(DrawObjectType::Picture),
    Rectangle = static_cast<int>(DrawObjectType::Rectangle),
    Text = static_cast<int>(DrawObjectType::Text),
    EmbeddedSection = static_cast<int>(DrawObjectType::EmbeddedSection),
    Graph = static_cast<int>(DrawObjectType::Graph),
    Pointer = 99,
};

} // namespace tessaly
