#pragma once

namespace tessaly {

/// Makes the library ready for use. Every entry point calls it; only the first call does anything.
/// The application object must exist by then.
void StartUp();

} // namespace tessaly
