#pragma once

#include <QFlags>

namespace tessaly {

/// A way to arrange several objects. Those that do not name the band go by the last selected object, except
/// for `EvenHorizontal`, which packs the objects of each band side by side.
enum class AlignOption {
    BandLeft = 1 << 0,
    BandRight = 1 << 1,
    BandTop = 1 << 2,
    BandBottom = 1 << 3,
    Left = 1 << 4,
    Right = 1 << 5,
    Top = 1 << 6,
    Bottom = 1 << 7,
    HorizontalCenter = 1 << 8,
    VerticalCenter = 1 << 9,
    SameSize = 1 << 10,
    SameVertical = 1 << 11,
    SameHorizontal = 1 << 12,
    BandCenterVertical = 1 << 13,
    BandCenterHorizontal = 1 << 14,
    EvenHorizontal = 1 << 15,
};

using AlignOptions = QFlags<AlignOption>;

constexpr AlignOptions operator|(AlignOption first, AlignOption second)
{
    return AlignOptions(first) | second;
}

} // namespace tessaly
