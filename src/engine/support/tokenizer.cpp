/*
 * Splits text at single-character delimiters, passing over quoted stretches on request; one scan
 * serves both the search for the end of a name and the Tokenizer, which keeps its place between
 * calls in left_ and right_.
 */
#include "engine/support/tokenizer.h"

#include <utility>

namespace tessaly {
namespace {

// Tab, line breaks, "^", "%" and "#" are left out on purpose: stored display names may contain them.
constexpr QStringView nameSeparators = u"$!&*()-+={}<>,./@ ";

// Answers the delimiter's index, or the text's size when there is none; an unclosed quote hides
// everything up to the end. With the name separators and quotes respected, "a[b+c]+d" gives 6, not
// 3.
qsizetype FindDelimiter(QStringView text, qsizetype from, QStringView delimiters, Quotes quotes)
{
    constexpr QStringView quoteMarks = u"\"'[]";
    QChar closer;
    for (; from < text.size(); ++from) {
        const QChar character = text[from];
        if (!closer.isNull()) {
            if (character == closer)
                closer = {};
        } else if (quotes == Quotes::Respected && quoteMarks.contains(character)) {
            // A "]" with no "[" before it opens nothing. Brackets do not nest either: the first
            // "]" closes, however many "[" came before.
            if (character != u']')
                closer = character == u'[' ? QChar(u']') : character;
        } else if (delimiters.contains(character)) {
            break;
        }
    }
    return from;
}

} // namespace

qsizetype NextTokenPos(QStringView text, qsizetype start)
{
    return FindDelimiter(text, start, nameSeparators, Quotes::Respected);
}

Tokenizer::Tokenizer(QString text, QStringView delimiters, Quotes quotes)
    : text_(std::move(text)), delimiters_(delimiters.toString()), quotes_(quotes)
{
}

QString Tokenizer::TokenNext()
{
    // Two adjacent delimiters also give an empty token, so only TokenEnd tells that from the end
    // of the text.
    if (TokenEnd())
        return {};
    left_ = right_;
    // In "a,b" with right_ on the comma at 1, the search starts at 2 and stops at 3, and the token
    // is the one character at 2. Quote marks stay in the token.
    right_ = FindDelimiter(text_, left_ + 1, delimiters_, quotes_);
    return text_.mid(left_ + 1, right_ - left_ - 1);
}

} // namespace tessaly
