/*
 * Reads an expression with one token of lookahead. Take hands out the stored token and scans the
 * one after it, so start_ belongs to the token not yet taken, and that is the position Fail
 * reports. Scan skips blanks and chooses a scanner by the first character; each scanner moves
 * end_, where the next scan resumes. Tokens are views into the caller's text, which must outlive
 * them.
 */
#include "platform/runtime/lexer.h"

#include "platform/runtime/error.h"
#include "platform/runtime/text_rules.h"

#include <utility>

namespace tessaly {

namespace {

// A sign stands before the shorter ones that it begins with.
constexpr QStringView signs[] = {u".AND.", u".OR.", u".NOT.", u".T.", u".F.", u"->", u"**", u"==",
                                 u"!=",    u"<>",   u"<=",    u">=",  u"+",   u"-",  u"*",  u"/",
                                 u"%",     u"^",    u"=",     u"#",   u"<",   u">",  u"$",  u"!",
                                 u"(",     u")",    u",",     u"{",   u"}",   u"|"};

bool IsSpace(QChar c)
{
    return c.isSpace();
}

bool IsNameCharacter(QChar c)
{
    return c.isLetter() || IsAsciiDigit(c) || c == u'_';
}

} // namespace

bool Lexer::Token::Is(QStringView sign) const
{
    return kind == Kind::Sign && spelling.compare(sign, Qt::CaseInsensitive) == 0;
}

Lexer::Lexer(QStringView text) : text_(text)
{
    Take();
}

Lexer::Token Lexer::Take()
{
    // Scan runs before the stored token is replaced. A malformed token therefore raises its error
    // when the token before it is taken, and token_ is then unchanged.
    return std::exchange(token_, Scan());
}

bool Lexer::Accept(QStringView sign)
{
    if (!token_.Is(sign))
        return false;
    Take();
    return true;
}

void Lexer::Expect(QStringView sign)
{
    if (!Accept(sign))
        Fail(QStringLiteral("\"%1\" is missing").arg(sign));
}

void Lexer::Fail(const QString& problem) const
{
    throw Error(
        QStringLiteral("%1 at character %2 of the expression.").arg(problem, QString::number(start_ + 1)));
}

Lexer::Token Lexer::Scan()
{
    start_ = Skip(end_, IsSpace);
    // At the end of the text end_ stays put, so further calls keep giving End.
    if (start_ == text_.size())
        return Cut(Kind::End, start_);

    const QChar first = At(start_);
    if (IsAsciiDigit(first) || (first == u'.' && IsAsciiDigit(At(start_ + 1))))
        return ScanNumber();
    if (IsNameCharacter(first))
        return Cut(Kind::Name, Skip(start_, IsNameCharacter));
    if (first == u'"' || first == u'\'')
        return ScanText(first);
    if (first == u'[')
        return ScanText(u']');
    return ScanSign();
}

Lexer::Token Lexer::ScanNumber()
{
    // For ".5" no digit is skipped and point is start_ itself. "12." keeps its point in the
    // spelling.
    const qsizetype point = Skip(start_, IsAsciiDigit);
    const bool hasFraction = At(point) == u'.' && !At(point + 1).isLetter(); // not so in "1.AND."
    return Cut(Kind::Number, hasFraction ? Skip(point + 1, IsAsciiDigit) : point);
}

Lexer::Token Lexer::ScanText(QChar closingMark)
{
    // The text runs to the first closing mark, and there is no escape for it. A text that contains
    // one kind of mark has to be written with another, as in [it's].
    const qsizetype closing = text_.indexOf(closingMark, start_ + 1);
    if (closing < 0)
        Fail(QStringLiteral("A text is not closed"));
    end_ = closing + 1;
    return {Kind::Text, text_.first(closing).sliced(start_ + 1)};
}

Lexer::Token Lexer::ScanSign()
{
    for (const QStringView sign : signs) {
        if (text_.sliced(start_).startsWith(sign, Qt::CaseInsensitive))
            return Cut(Kind::Sign, start_ + sign.size());
    }
    Fail(QStringLiteral("\"%1\" has no meaning").arg(At(start_)));
}

Lexer::Token Lexer::Cut(Kind kind, qsizetype end)
{
    end_ = end;
    return {kind, text_.first(end).sliced(start_)};
}

QChar Lexer::At(qsizetype position) const
{
    // Past the end this gives a null character, which is no blank, letter or digit, so Skip stops
    // there without a check of its own.
    return position < text_.size() ? text_[position] : QChar();
}

qsizetype Lexer::Skip(qsizetype position, bool (*belongs)(QChar)) const
{
    while (belongs(At(position)))
        ++position;
    return position;
}

} // namespace tessaly
