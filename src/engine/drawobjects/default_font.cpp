/*
 * Keeps one font in memory as the default for new texts and fields, and moves it to and from one
 * section of the settings file. Reading overwrites the members of that shared object, saving
 * writes them back under the same keys, and handing the font out copies it. Until it is read, it
 * holds the initial values of its struct.
 */
#include "engine/drawobjects/default_font.h"

#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/screen.h"
#include "engine/support/settings.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tessaly {

namespace {

constexpr char section[] = "Default Font";
constexpr char nameKey[] = "FontName";
constexpr char heightKey[] = "FontHeight";

// Reading and saving both walk this table, so a switch added here is restored under the key it was
// stored under.
constexpr std::pair<const char*, bool FontSettings::*> switchKeys[] = {
    {"FontBold", &FontSettings::FontBold},
    {"FontItalic", &FontSettings::FontItalic},
    {"FontUnderline", &FontSettings::FontUnderline},
    {"FontStrikeout", &FontSettings::FontStrikeOut},
};

constexpr std::pair<const char*, std::uint8_t Color::*> colorKeys[] = {
    {"FontColorRed", &Color::Red},
    {"FontColorGreen", &Color::Green},
    {"FontColorBlue", &Color::Blue},
};

int ReadHeight(const tsIniFileSpec& settings)
{
    constexpr double tenPointsInInches = 10.0 / 72;
    // A point is 1/72 inch, so 96 pixels per inch give 96 * 10 / 72 = 13.3, rounded to 13.
    const int fallback = qRound(CalcVPixelsPerInch() * tenPointsInInches);
    const int stored =
        ParseNumber(settings.GetString(section, heightKey, QString::number(fallback)).toLatin1());
    // Clamping comes first, as the absolute value of the smallest int would overflow. A stored -13
    // comes out as 13.
    return std::abs(std::clamp(stored, -Font::MaxHeight, Font::MaxHeight));
}

} // namespace

Font FontSettings::ToFont() const
{
    // Elsewhere a character height is written as a negative number, and a file may have kept the sign.
    return {FontName, std::abs(FontHeight), FontBold, FontItalic, FontUnderline, FontStrikeOut};
}

FontSettings& DefaultFontSettings()
{
    static FontSettings font;
    return font;
}

void tsGetDefaultFont()
{
    const tsIniFileSpec settings = Settings();
    FontSettings& font = DefaultFontSettings();
    font.FontName = settings.GetString(section, nameKey, tsLangString(Text::DefaultFontName)).trimmed();
    font.FontHeight = ReadHeight(settings);
    for (const auto& [key, member] : switchKeys) {
        const QString value = settings.GetStringUpper(section, key).trimmed();
        // Outer blanks and case do not count; other text, such as YES or 1, turns the switch off.
        font.*member = value == "TRUE" || value == "ON";
    }
    for (const auto& [key, component] : colorKeys)
        font.FontColor.*component = static_cast<std::uint8_t>(settings.GetInt(section, key));
}

bool tsSaveDefaultFont()
{
    const tsIniFileSpec settings = Settings();
    const FontSettings& font = DefaultFontSettings();
    // After the first failed write, the && here and in the loops skips all later ones.
    bool written = settings.WriteString(section, nameKey, font.FontName) &&
                   settings.WriteInt(section, heightKey, font.FontHeight);
    for (const auto& [key, member] : switchKeys)
        written = written && settings.WriteString(section, key, QString(font.*member ? "TRUE" : "FALSE"));
    for (const auto& [key, component] : colorKeys)
        written = written && settings.WriteInt(section, key, font.FontColor.*component);
    return written;
}

void tsSetDefaultFont(FontSettings& target)
{
    target = DefaultFontSettings();
}

} // namespace tessaly
