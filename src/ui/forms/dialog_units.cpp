/*
 * Converts the dialog units of form tables to pixels, scaled by the same font size that DialogFont
 * uses, so text and layout grow together.
 */
#include "ui/forms/dialog_units.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>

namespace tessaly {
namespace {

constexpr int tableFontPixels = 11;
constexpr int usualDesktopFontPixels = 12;
constexpr double unitWidth = 1.5;
constexpr double unitHeight = 1.625;

int FontPixels()
{
    const int desktop = QFontInfo(QGuiApplication::font()).pixelSize();
    // A desktop font of 16 pixels gives 14, one of 12 gives 11, and smaller ones stay at 11.
    return std::max(tableFontPixels, desktop * tableFontPixels / usualDesktopFontPixels);
}

} // namespace

QFont DialogFont()
{
    // The desktop's own face is often a fifth wider than the tables allow for.
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FontPixels());
    return font;
}

QSize DialogPixels(int width, int height)
{
    const double growth = static_cast<double>(FontPixels()) / tableFontPixels;
    return {qRound(width * unitWidth * growth), qRound(height * unitHeight * growth)};
}

QRect DialogPixels(const forms::Place& place)
{
    // Position and size are rounded separately: at normal size {6, 26, 50, 14} becomes 9, 42, 75,
    // 23.
    const QSize offset = DialogPixels(place.x, place.y);
    return {QPoint(offset.width(), offset.height()), DialogPixels(place.width, place.height)};
}

} // namespace tessaly
