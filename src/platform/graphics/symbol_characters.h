#pragma once

#include <QChar>
#include <QStringView>

namespace tessaly {

/// Text in a symbol font is kept as U+F000 plus each byte, which is where such fonts have their glyphs.
inline constexpr uchar SymbolRow = 0xF0;

constexpr bool IsSymbolCharacter(QChar character)
{
    return character.row() == SymbolRow && character.cell() >= ' ';
}

/// The Unicode character that looks like `character` in the named face, for when that face is missing.
QChar SymbolMeaning(QStringView faceName, QChar character);

} // namespace tessaly
