#pragma once

namespace tessaly {

/// Gives the printer device its two kinds of preview window.
void RegisterPreview();

} // namespace tessaly
