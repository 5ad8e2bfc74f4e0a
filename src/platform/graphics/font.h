#pragma once

#include <QString>

#include <cstdint>

class QFont;
class QTransform;

namespace tessaly {

/// The kind of design that stands in when a face is not installed.
enum class FontFamily : std::uint8_t {
    Any = 0,
    Roman = 16,
    Swiss = 32,
    Modern = 48,
    Script = 64,
    Decorative = 80
};

/// A font as a report asks for it. `Font{}` is the font of a new device context.
struct Font {
    static constexpr int DefaultHeight = 13;
    static constexpr int MaxHeight = 16384;

    QString faceName = {};
    int height = DefaultHeight; ///< The size of the em in units; 0 means `DefaultHeight`.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int escapement = 0; ///< Tenths of a degree, anticlockwise.
    FontFamily family = FontFamily::Any;

    /// The height that is measured and drawn: between 1 and `MaxHeight`.
    int EmSize() const;

    /// Turns a step along the baseline by the escapement.
    QTransform Rotation() const;

    /// The installed font that stands for this one, unhinted and unkerned, at one pixel for each unit.
    QFont ToQFont() const;

    bool operator==(const Font&) const = default;
};

} // namespace tessaly
