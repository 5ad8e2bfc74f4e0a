#pragma once

#include <QColor>

#include <cstdint>

namespace tessaly {

/// An opaque colour; black by default.
struct Color {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    /// Takes the low eight bits of each component.
    static constexpr Color FromRgb(int red, int green, int blue)
    {
        return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                static_cast<std::uint8_t>(blue)};
    }

    /// From the number 0x00BBGGRR.
    static constexpr Color FromPacked(std::uint32_t packed)
    {
        return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
                static_cast<std::uint8_t>(packed >> 16)};
    }

    static Color FromQColor(const QColor& color) { return FromRgb(color.red(), color.green(), color.blue()); }

    /// As the number 0x00BBGGRR.
    constexpr std::uint32_t Packed() const
    {
        return static_cast<std::uint32_t>(Red | Green << 8 | Blue << 16);
    }

    QColor ToQColor() const { return {Red, Green, Blue}; }

    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{128, 128, 128};
inline constexpr Color LightGrey{192, 192, 192};
inline constexpr Color White{255, 255, 255};
} // namespace Colors

} // namespace tessaly
