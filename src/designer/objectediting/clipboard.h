#pragma once

#include "engine/drawobjects/object_codes.h"

#include <memory>
#include <span>

// The designer's own clipboard, which all report windows share. It holds copies without compiled expressions,
// so they outlive the report that they came from.

namespace tessaly {

class tsRectangle;

std::span<const std::unique_ptr<tsRectangle>> GetClipBoard();

/// Replaces the contents with copies of those objects that allow the action, even if none does.
void SetClipBoard(std::span<tsRectangle* const> objects, EditActionCode action);

} // namespace tessaly
