#pragma once

namespace tessaly {

/// Gives the file open as `copy` what the file open as `original` has besides its content: owner, group,
/// permissions and extended attributes, its access list among them, and none that the original lacks.
/// Answers whether the copy now has all of them, which the owner's and the superuser's copies as a rule do.
[[nodiscard]] bool CopyAttributes(int original, int copy);

} // namespace tessaly
