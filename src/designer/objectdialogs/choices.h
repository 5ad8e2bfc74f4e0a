#pragma once

#include "engine/drawobjects/object_codes.h"
#include "platform/graphics/brush.h"

#include <functional>

// Choices that more than one option dialog offers. Each shows the present code and reports what the user
// picks.

namespace tessaly {

class Form;

/// Fills the list "FillStyleListBox". An unknown style shows as none.
void OfferFillStyles(Form& form, BrushStyle present, const std::function<void(BrushStyle)>& chosen);

/// Serves the four radio buttons for the alignment. An unknown one presses none of them.
void OfferAlignments(Form& form, TextAlignment present, const std::function<void(TextAlignment)>& chosen);
void EnableAlignments(Form& form, bool enabled);

} // namespace tessaly
