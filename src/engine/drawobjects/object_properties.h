#pragma once

#include "engine/support/text_id.h"

namespace tessaly {

/// What an object may offer to change in its context menu.
enum class ObjectProperty {
    PrintWhen,
    Border,
    Shadow,
    Background,
    Font,
    FontRotation,
    AutoSize,
    FieldSpecs,
    TextAlign,
    LineStyle,
    PictureSpec,
    GraphWizard,
};

struct PropertyMenuEntry {
    TextId caption;
    ObjectProperty method;
    TextId help;
};

PropertyMenuEntry MenuEntryFor(ObjectProperty property);

} // namespace tessaly
