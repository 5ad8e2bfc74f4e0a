/*
 * Converts between characters and single bytes through one table of 256 characters that is built
 * at compile time. Decoding indexes that table by the byte, encoding searches it for the
 * character, and the public functions apply these two steps to one character or to a whole text.
 */
#include "platform/os/windows1252.h"

#include <algorithm>
#include <array>

namespace tessaly {
namespace {

// The set is Latin-1 but for these 32 bytes.
constexpr unsigned firstSpecial = 0x80;
constexpr std::array<char16_t, 32> specials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> characters = [] {
    std::array<char16_t, 256> all{};
    for (std::size_t code = 0; code < all.size(); ++code)
        all[code] = static_cast<char16_t>(code);
    std::copy(specials.begin(), specials.end(), all.begin() + firstSpecial);
    return all;
}();

QChar Decode(char byte)
{
    // `char` may be signed, so without the cast a byte from 0x80 up could become a negative index.
    return characters[static_cast<unsigned char>(byte)];
}

std::optional<char> Encode(QChar character)
{
    const char16_t code = character.unicode();
    // Holds for a character whose byte equals its code. U+0080 fails here, since byte 0x80 decodes
    // to U+20AC, and is not among the specials either, so it has no byte.
    if (code < characters.size() && characters[code] == code)
        return static_cast<char>(code);
    const auto special = std::find(specials.begin(), specials.end(), code);
    if (special == specials.end())
        return std::nullopt;
    // U+2122 stands at index 25, which gives 0x80 + 25 = 0x99.
    return static_cast<char>(firstSpecial + (special - specials.begin()));
}

} // namespace

QChar FromWindows1252(char byte)
{
    return Decode(byte);
}

QString FromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(), Decode);
    return text;
}

std::optional<char> ToWindows1252(QChar character)
{
    return Encode(character);
}

QByteArray ToWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(), [](QChar c) { return Encode(c).value_or('?'); });
    return bytes;
}

bool FitsWindows1252(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return Encode(c).has_value(); });
}

} // namespace tessaly
