#pragma once

namespace tessaly {

/// Registers the forms of this folder.
void RegisterObjectEditing();

} // namespace tessaly
