#pragma once

// A record of a report file is three pieces: a version, the length of its payload, and the payload, a row
// of fields.

namespace tessaly::RecordFrame {

inline constexpr char fieldEnd = '\x01';
inline constexpr int versionWidth = 2;
inline constexpr int classHeaderWidth = 5;
inline constexpr int decimalWidth = 10;
inline constexpr int decimalPlaces = 3;

} // namespace tessaly::RecordFrame
