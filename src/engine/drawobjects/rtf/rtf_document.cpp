/*
 * Parses rich text into a document in one pass. RtfParser takes pieces off the front of rest_ and
 * hands them to the builder, which keeps the groups and decides what the pieces mean; the parser
 * asks it in turn whether a group is being skipped or still open. Once parsing ends, ParseRtf
 * collects the document, notes the error and has the character sets decoded.
 */
#include "engine/drawobjects/rtf/rtf_document.h"

#include "engine/drawobjects/rtf/rtf_builder.h"
#include "engine/drawobjects/rtf/rtf_character_sets.h"
#include "platform/os/windows1252.h"

#include <algorithm>
#include <limits>

namespace tessaly {
namespace {

bool IsLetter(QChar character)
{
    // Limited to ASCII, so that an accented letter after a keyword ends it and counts as text.
    return character.unicode() < 0x80 && character.isLetter();
}

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool IsLineEnd(QChar character)
{
    return character == u'\r' || character == u'\n';
}

/// Cuts the source into braces, keywords and characters for the builder. It never recurses.
class RtfParser {
public:
    RtfParser(QStringView source, RtfBuilder& builder) : rest_(source), builder_(builder) {}

    RtfError Parse()
    {
        RtfError error = RtfError::None;
        while (!rest_.isEmpty() && error == RtfError::None)
            error = ParseNext();
        // Groups left open say no more than that the nesting went too far.
        if (error == RtfError::NestedTooDeeply || !builder_.HasOpenGroup())
            return error;
        // This also replaces other errors met inside an open group, such as a bad hex digit.
        return RtfError::UnclosedGroup;
    }

private:
    QChar Take() { return Take(1).front(); }

    // The count must not exceed what is left, and the form without a count needs at least one
    // character.
    QStringView Take(qsizetype count) { return std::exchange(rest_, rest_.sliced(count)).first(count); }

    QStringView TakeWhile(bool (*belongs)(QChar))
    {
        return Take(std::ranges::find_if_not(rest_, belongs) - rest_.begin());
    }

    bool TakeIf(QChar character) { return rest_.startsWith(character) && Take() == character; }

    RtfError ParseNext()
    {
        const QChar character = Take();
        if (character == u'\\')
            return ParseKeyword();
        if (character == u'}')
            return builder_.PopState() ? RtfError::None : RtfError::UnmatchedClosingBrace;
        if (character == u'{')
            return builder_.PushState() ? RtfError::None : RtfError::NestedTooDeeply;
        // Line breaks in the source are mere layout.
        if (!IsLineEnd(character))
            builder_.DispatchChar(character);
        return RtfError::None;
    }

    RtfError ParseKeyword()
    {
        if (rest_.isEmpty())
            return RtfError::UnexpectedEnd;
        // A backslash before anything but a letter makes a keyword of that one character, with no
        // parameter and no space to swallow.
        if (!IsLetter(rest_.front()))
            return Translate(Take(1), std::nullopt);

        const QStringView name = TakeWhile(IsLetter);
        const std::optional<int> parameter = ParseParameter();
        if (rest_.isEmpty())
            return RtfError::UnexpectedEnd;
        // One space after a keyword only ends it. Of two spaces, the second is text.
        TakeIf(u' ');
        return Translate(name, parameter);
    }

    std::optional<int> ParseParameter()
    {
        const bool negative = TakeIf(u'-');
        const QStringView digits = TakeWhile(IsDigit);
        if (digits.isEmpty())
            return std::nullopt;
        bool fits = false;
        const int number = digits.toInt(&fits);
        // A number too large for an int becomes the largest one, 2147483647, or its negative;
        // starting from the maximum, the change of sign cannot overflow.
        return (fits ? number : std::numeric_limits<int>::max()) * (negative ? -1 : 1);
    }

    RtfError Translate(QStringView name, std::optional<int> parameter)
    {
        const RtfKeyword* keyword = FindRtfKeyword(name);
        builder_.TranslateKeyword(keyword, parameter);
        if (keyword && keyword->action == RtfAction::RawBytes) {
            // Raw bytes are taken by count, so braces among them neither open nor close groups.
            // This is done in skipped groups too, where the builder drops them. The count is held
            // between 0 and what is left.
            for (const QChar byte : Take(std::clamp<qsizetype>(parameter.value_or(0), 0, rest_.size())))
                builder_.DispatchChar(byte);
        } else if (keyword && keyword->action == RtfAction::HexByte && !builder_.IsSkipping()) {
            return ParseHexByte();
        }
        return RtfError::None;
    }

    RtfError ParseHexByte()
    {
        constexpr QStringView hexDigits = u"0123456789ABCDEF";
        qsizetype byte = 0;
        for (int count = 0; count < 2; ++count) {
            TakeWhile(IsLineEnd);
            // A brace, a backslash or the end breaks the byte off without an error or a character,
            // and stays in place for ParseNext.
            if (rest_.isEmpty() || QStringView(u"{}\\").contains(rest_.front()))
                return RtfError::None;
            const qsizetype digit = hexDigits.indexOf(Take().toUpper());
            if (digit < 0)
                return RtfError::BadHexDigit;
            // For "e9" this gives 14, then 14 * 16 + 9 = 233.
            byte = byte * 16 + digit;
        }
        builder_.DispatchChar(FromWindows1252(static_cast<char>(byte)));
        return RtfError::None;
    }

    QStringView rest_;
    RtfBuilder& builder_;
};

} // namespace

RtfDocument ParseRtf(QStringView source)
{
    RtfBuilder builder;
    const RtfError error = RtfParser(source, builder).Parse();
    RtfDocument document = builder.TakeDocument();
    document.error = error;
    // This needs the finished font table and runs, so it follows the parse. After an error it
    // still works on what was read up to there.
    DecodeCharacterSets(document);
    return document;
}

} // namespace tessaly
