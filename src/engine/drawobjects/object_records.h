#pragma once

#include "engine/drawobjects/units.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "platform/graphics/color.h"

// What the records of all draw objects have in common.

namespace tessaly::ObjectRecord {

inline constexpr int lengthWidth = 5;

/// The two widths that numbers are stored in.
inline constexpr int narrow = 3;
inline constexpr int wide = 5;
/// The positions that a wide number holds.
inline constexpr int lowestWide = -9'999;
inline constexpr int highestWide = 99'999;

/// A thickness, an offset or an angle, none of which is scaled.
inline int ReadMeasure(Record& record)
{
    return RoundToUnits(record.Number());
}

template <class Enum>
Enum ReadCode(Record& record)
{
    return static_cast<Enum>(record.Number());
}

inline Color ReadColor(Record& record)
{
    const int red = record.Number();
    const int green = record.Number();
    return Color::FromRgb(red, green, record.Number());
}

template <class Enum>
void AddCode(Payload& payload, Enum code, int width)
{
    payload.Number(static_cast<int>(code), width);
}

inline void AddColor(Payload& payload, Color color)
{
    payload.Number(color.Red, narrow).Number(color.Green, narrow).Number(color.Blue, narrow);
}

} // namespace tessaly::ObjectRecord
