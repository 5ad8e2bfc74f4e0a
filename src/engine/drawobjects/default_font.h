#pragma once

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"

#include <QString>

namespace tessaly {

/// The font of a text or a field.
struct FontSettings {
    QString FontName = {};
    int FontHeight = Font::DefaultHeight; ///< The size of the em in report units, not in points.
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikeOut = false;
    Color FontColor = {};

    /// The upright font to draw and measure with.
    Font ToFont() const;

    bool operator==(const FontSettings&) const = default;
};

/// The font that new texts and fields get. Changing it does not change the settings file.
FontSettings& DefaultFontSettings();

/// Reads `DefaultFontSettings` from the settings file.
void tsGetDefaultFont();

/// Writes `DefaultFontSettings` to the settings file; false when that fails.
bool tsSaveDefaultFont();

/// Gives `target` the default font.
void tsSetDefaultFont(FontSettings& target);

} // namespace tessaly
