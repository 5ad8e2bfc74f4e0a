#pragma once

namespace tessaly {

/// The library's version, as "major.minor.patch".
const char* Version();

} // namespace tessaly
