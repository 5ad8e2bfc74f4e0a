/*
 * Orders texts by giving each character a number, its weight, and either comparing the weights
 * directly or writing them out as a key of bytes. Comparison and keys use the same weight
 * functions, which is what keeps their orders equal. One collation weighs by byte order alone;
 * otherwise the letters of the whole text decide first and spelling only breaks a tie. The
 * collation is read from the runtime settings at each call, so keys made under different settings
 * do not sort together.
 */
#include "platform/runtime/collation.h"

#include "platform/os/windows1252.h"
#include "platform/runtime/runtime_settings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tessaly {

namespace {

/// Characters sort by their weights, which take three bytes and are never 0.
using Weight = std::uint32_t;

constexpr char16_t firstBeyondBytes = 0x100;

Weight ByteWeight(QChar character)
{
    // Adding 1 keeps 0 free for the end of a text.
    return ByteOrderWeight(character) + 1U;
}

QChar BaseLetter(QChar letter)
{
    // Repeats because a letter can carry two accents: U+1EA4 gives U+00C2, which gives A. It stops
    // at a surrogate, which is only half of a character.
    while (letter.decompositionTag() == QChar::Canonical && !letter.decomposition().front().isSurrogate())
        letter = letter.decomposition().front();
    switch (letter.toLower().unicode()) {
    case u'æ': return u'a';
    case u'ð': return u'd';
    case u'ø':
    case u'œ': return u'o';
    case u'ß': return u's';
    case u'þ': return u't';
    default: return letter.toLower();
    }
}

/// Signs come before digits and digits before letters, whose accents and case do not count.
Weight WorkOutLetterWeight(QChar character)
{
    // Steps of 0x10000 keep the groups apart, as a 16-bit code added to one cannot reach the next.
    constexpr Weight signs = 0x10000;
    constexpr Weight digits = 0x20000;
    constexpr Weight letters = 0x30000;
    if (character.isLetter())
        return letters + BaseLetter(character).unicode();
    return (character.isDigit() ? digits : signs) + character.unicode();
}

Weight LetterWeight(QChar character)
{
    static const auto latin1 = [] {
        std::array<Weight, firstBeyondBytes> weights{};
        for (char16_t code = 0; code < firstBeyondBytes; ++code)
            weights[code] = WorkOutLetterWeight(code);
        return weights;
    }();
    return character.unicode() < latin1.size() ? latin1[character.unicode()] : WorkOutLetterWeight(character);
}

/// Decides between texts with the same letters: plain before accented, then lower before upper case.
Weight SpellingWeight(QChar character)
{
    const QChar lower = character.toLower();
    // The way back through `toUpper` must lead to the same character, or two would share a weight:
    // the Kelvin sign lowers to k, but k raises to K. With it, a weighs 195, A 196 and b 197.
    const bool ordinaryCapital = character != lower && character == lower.toUpper();
    return 1 + (ordinaryCapital ? 2U * lower.unicode() + 1 : 2U * character.unicode());
}

template <Weight (*WeightOf)(QChar)>
int CompareBy(QStringView a, QStringView b)
{
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) {
        return x == y || WeightOf(x) == WeightOf(y);
    });
    // A text that has ended weighs 0, so "AB" sorts before "ABC".
    const Weight weightA = inA != a.end() ? WeightOf(*inA) : 0;
    const Weight weightB = inB != b.end() ? WeightOf(*inB) : 0;
    return static_cast<int>(weightA) - static_cast<int>(weightB);
}

template <Weight (*WeightOf)(QChar)>
QByteArray KeyBy(QStringView text)
{
    // A small weight is one byte, since keys are kept by the million; any other follows the highest byte.
    constexpr Weight escape = 0xFF;
    constexpr qsizetype maxWeightSize = 4;
    QByteArray key(text.size() * maxWeightSize + 1, '\0');
    char* next = key.data();
    for (const QChar character : text) {
        const Weight weight = WeightOf(character);
        *next++ = static_cast<char>(std::min(weight, escape));
        if (weight >= escape) {
            // High byte first, so that bytes sort as the numbers do: 0x30061 becomes FF 03 00 61.
            // The weight 0xFF itself must take this form too, or it would look like the start of a
            // longer one.
            for (const int shift : {16, 8, 0})
                *next++ = static_cast<char>(weight >> shift);
        }
    }
    key.truncate(next - key.data() + 1); // ends with the weight 0
    return key;
}

QChar Mirrored(QChar character)
{
    const char16_t weight = ByteOrderWeight(character);
    // Byte 65 becomes 191. For byte 0 the difference 256 narrows to 0 again.
    if (weight < firstBeyondBytes)
        return FromWindows1252(static_cast<char>(firstBeyondBytes - weight));
    return QChar(0xFFFF - (weight - firstBeyondBytes));
}

} // namespace

int CompareText(QStringView a, QStringView b)
{
    if (RuntimeSettings().collation == Collation::Clipper)
        return CompareBy<ByteWeight>(a, b);
    const int byLetters = CompareBy<LetterWeight>(a, b);
    return byLetters != 0 ? byLetters : CompareBy<SpellingWeight>(a, b);
}

char16_t ByteOrderWeight(QChar character)
{
    if (const auto byte = ToWindows1252(character))
        return static_cast<unsigned char>(*byte);
    return character.unicode();
}

QByteArray CollationKey(QStringView text)
{
    if (RuntimeSettings().collation == Collation::Clipper)
        return KeyBy<ByteWeight>(text);
    // The 0 that ends the first part is below the first byte of any weight, so spelling counts
    // only where all letters are equal.
    return KeyBy<LetterWeight>(text) + KeyBy<SpellingWeight>(text);
}

QString Descend(QStringView text)
{
    QString mirrored(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), mirrored.begin(), Mirrored);
    return mirrored;
}

} // namespace tessaly
