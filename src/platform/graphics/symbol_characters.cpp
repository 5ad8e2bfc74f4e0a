/*
 * Finds a Unicode character for a byte of a symbol face. The face "Symbol" has two tables of its
 * own, and every other name shares one short list of marks. A byte that these do not cover becomes
 * a bullet, so that the reader still sees that something stood there.
 */
#include "platform/graphics/symbol_characters.h"

#include <utility>

namespace tessaly {
namespace {

constexpr QChar Bullet = u'•';

/// The face "Symbol", from byte 0x20 and from byte 0xA0.
constexpr QStringView SymbolLow = u" !∀#∃%&∋()∗+,−./0123456789:;<=>?"
                                  u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
                                  u"‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼";
constexpr QStringView SymbolHigh = u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…│─↵"
                                   u"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
                                   u"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪ ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭";

/// The list marks and check boxes of the picture faces.
constexpr std::pair<uchar, char16_t> Dingbats[] = {{0x20, u' '}, {0x6C, u'●'}, {0x6E, u'■'}, {0x6F, u'□'},
                                                   {0x71, u'❑'}, {0x75, u'◆'}, {0x76, u'❖'}, {0xA7, u'▪'},
                                                   {0xA8, u'◻'}, {0xD8, u'➢'}, {0xE0, u'→'}, {0xFB, u'✗'},
                                                   {0xFC, u'✓'}, {0xFD, u'☒'}, {0xFE, u'☑'}};

QChar FromSymbolFace(uchar code)
{
    const QStringView table = code < 0xA0 ? SymbolLow : SymbolHigh;
    // Each table starts at its own first byte, so 0xA3 has index 3 in the upper one. Codes must be
    // 0x20 or more, as `IsSymbolCharacter` requires.
    const int index = code - (code < 0xA0 ? 0x20 : 0xA0);
    return index < table.size() ? table[index] : Bullet;
}

} // namespace

QChar SymbolMeaning(QStringView faceName, QChar character)
{
    if (faceName.compare(u"Symbol", Qt::CaseInsensitive) == 0)
        return FromSymbolFace(character.cell());
    for (const auto& [code, meaning] : Dingbats) {
        // Only the low byte counts, so U+F0FC and the plain letter U+00FC mean the same mark.
        if (code == character.cell())
            return meaning;
    }
    return Bullet;
}

} // namespace tessaly
