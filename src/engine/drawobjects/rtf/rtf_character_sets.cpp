/*
 * Replaces text that was read as Windows-1252 by what the same bytes mean in the character set of
 * each run's font. DecodeCharacterSets walks the runs, lets one CharacterDecoder per set turn one
 * or two old characters into a new one, and records where each old position went. The runs and
 * paragraphs are moved by that record at the end.
 */
#include "engine/drawobjects/rtf/rtf_character_sets.h"

#include "engine/drawobjects/rtf/rtf_document.h"
#include "platform/graphics/symbol_characters.h"
#include "platform/os/windows1252.h"

#include <iconv.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

namespace tessaly {
namespace {

constexpr int AnsiCharSet = 0;
constexpr int DefaultCharSet = 1;
constexpr int SymbolCharSet = 2;

// Pairs a font's character set with the name iconv knows its code page by. A set that is not
// listed gets no converter, and its text stays as Windows-1252 gave it.
constexpr std::pair<int, const char*> CodePages[] = {
    {77, "MACINTOSH"}, {128, "CP932"},  {129, "CP949"},  {130, "JOHAB"},  {134, "CP936"},  {136, "CP950"},
    {161, "CP1253"},   {162, "CP1254"}, {163, "CP1258"}, {177, "CP1255"}, {178, "CP1256"}, {186, "CP1257"},
    {204, "CP1251"},   {222, "CP874"},  {238, "CP1250"}, {254, "CP437"},  {255, "CP850"}};

class CharacterDecoder {
public:
    struct Decoded {
        QChar character;
        int length = 1;
    };

    explicit CharacterDecoder(int charSet) : symbols_(charSet == SymbolCharSet)
    {
        const auto* codePage = std::ranges::find(CodePages, charSet, &std::pair<int, const char*>::first);
        if (codePage == std::end(CodePages))
            return;
        const iconv_t converter = iconv_open("WCHAR_T", codePage->second);
        // iconv_open reports failure with -1, not null. The converter then stays empty and First
        // returns the characters unchanged.
        if (reinterpret_cast<std::intptr_t>(converter) != -1)
            converter_.reset(converter);
    }

    /// The first character of the text. What is no byte, or means nothing in the set, stays as it is.
    Decoded First(QStringView text) const
    {
        // A character outside Windows-1252 counts as 0 and so passes both tests below unchanged.
        const auto byte = static_cast<uchar>(ToWindows1252(text.front()).value_or(0));
        if (symbols_ && byte > ' ')
            return {QChar(byte, SymbolRow)};
        // One byte is tried before two. In CP932 the byte 0x82 alone is incomplete and fails, then
        // 0x82 0xA0 together give one character of length 2. Bytes below 0x80 are not converted.
        for (int length = 1; converter_ && byte >= 0x80 && length <= std::min<qsizetype>(2, text.size());
             ++length) {
            if (const auto character = Convert(ToWindows1252(text.first(length))))
                return {*character, length};
        }
        return {text.front()};
    }

private:
    std::optional<QChar> Convert(QByteArray bytes) const
    {
        wchar_t character = 0;
        char* in = bytes.data();
        auto* out = reinterpret_cast<char*>(&character);
        auto inLeft = static_cast<std::size_t>(bytes.size());
        std::size_t outLeft = sizeof character;
        iconv(converter_.get(), &in, &inLeft, &out, &outLeft);
        // Some code pages hold a letter back in case an accent follows.
        iconv(converter_.get(), nullptr, nullptr, &out, &outLeft);
        // Success means that all the input was used and exactly one wide character came out.
        if (inLeft != 0 || outLeft != 0)
            return std::nullopt;
        return QChar(static_cast<char16_t>(character));
    }

    bool symbols_;
    std::unique_ptr<void, int (*)(iconv_t)> converter_{nullptr, iconv_close};
};

} // namespace

void DecodeCharacterSets(RtfDocument& document)
{
    // Such fonts need no decoding, so the text and positions can stay.
    if (std::ranges::all_of(document.fonts, [](const auto& font) { return font.nCharSet <= DefaultCharSet; }))
        return;

    std::unordered_map<int, int> charSetOfFont;
    for (const FontTableEntry& font : document.fonts)
        charSetOfFont.try_emplace(font.nFontNumber, font.nCharSet);
    const auto charSetOf = [&](const ChrPropEntry& run) {
        const auto found = charSetOfFont.find(run.nFontNumber);
        return found == charSetOfFont.end() ? AnsiCharSet : found->second;
    };

    std::map<int, CharacterDecoder> decoders;
    QString decoded;
    // Indexed by old position, with the new one as value; the leading 0 makes the index count from
    // 1. For "A", a two-byte character and "B" it becomes 0, 1, 2, 2, 3, so a run that began at 4
    // now begins at 3.
    std::vector<int> newPositions{0};
    for (auto run = document.runs.begin(); run != document.runs.end(); ++run) {
        const int charSet = charSetOf(*run);
        const CharacterDecoder& decoder = decoders.try_emplace(charSet, charSet).first->second;
        // A run ends just before the next one starts, so two bytes are never joined across a
        // change of font.
        const qsizetype end = run + 1 == document.runs.end() ? document.text.size() : run[1].nFirstChar - 1;
        for (QStringView rest = QStringView(document.text).first(end).sliced(run->nFirstChar - 1);
             !rest.isEmpty();) {
            const auto [character, length] = decoder.First(rest);
            decoded += character;
            newPositions.insert(newPositions.end(), static_cast<std::size_t>(length),
                                static_cast<int>(decoded.size()));
            rest = rest.sliced(length);
        }
    }

    const auto follow = [&](int& position) { position = newPositions[static_cast<std::size_t>(position)]; };
    // Moving the positions has to wait until here, because the loop above cuts the old text by the
    // old positions.
    for (ChrPropEntry& run : document.runs)
        follow(run.nFirstChar);
    for (ParaPropEntry& paragraph : document.paragraphs) {
        follow(paragraph.nFirstChar);
        follow(paragraph.nLastChar);
    }
    document.text = decoded;
}

} // namespace tessaly
