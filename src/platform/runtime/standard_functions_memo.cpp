/*
 * Counts, reads and converts the lines of memo texts. `MLCount` and `MemoLine` both step through
 * `MemoLines` from the start, so their line numbers agree as long as width, tab size and wrapping
 * do. `WithBreaksAs` serves the functions that swap line breaks for other text and wraps nothing.
 */
#include "platform/runtime/functions.h"
#include "platform/runtime/standard_functions.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <optional>

namespace tessaly {

namespace {

constexpr QStringView hardBreak = u"\r\n";
constexpr QStringView softBreak = u"\x8D\n"; // where a memo editor wrapped a line

/// Hands out the lines of a memo, wrapped to a width and with tabs turned into blanks.
class MemoLines {
public:
    /// Takes the memo and the width from the first two arguments, the tab size and whether to wrap from
    /// `options` on.
    MemoLines(Arguments a, std::size_t options)
        : rest_(a[0].AsText()),
          width_(CheckedLength(PositiveOr(a.IntOr(1, 0), defaultWidth))),
          tabSize_(std::min(PositiveOr(a.IntOr(options, 0), defaultTabSize), defaultWidth)),
          wrap_(a.LogicalOr(options + 1, true))
    {
    }

    qsizetype Width() const { return width_; }

    // Gives nothing once the memo is used up, so a break at its very end starts no further line:
    // "a\r\n" is one line, and an empty memo has none.
    std::optional<QString> Next()
    {
        if (rest_.isEmpty())
            return {};
        QString line;
        qsizetype lengthAtBlank = 0;
        QStringView restAtBlank;
        while (!rest_.isEmpty() && !TakeHardBreak()) {
            // Old wrapping is dropped, so that the text can be wrapped anew to this width.
            if (Take(softBreak))
                continue;
            const QChar next = rest_.front();
            const bool blank = next == u' ' || next == u'\t';
            if (wrap_ && line.size() >= width_ && !blank) {
                // Goes back to just behind the last blank: with width 5, "ab cdef" has come to "ab
                // cd", gives "ab " and leaves "cdef". A word with no blank before it is cut at the
                // width.
                if (lengthAtBlank > 0) {
                    line.truncate(lengthAtBlank);
                    rest_ = restAtBlank;
                }
                break;
            }

            rest_ = rest_.sliced(1);
            // Without wrapping, what exceeds the width is read and dropped up to the next hard
            // break.
            if (line.size() < width_)
                Append(line, next);
            else if (wrap_)
                break; // The blank behind a full line is its break.
            if (blank) {
                lengthAtBlank = line.size();
                restAtBlank = rest_;
            }
        }
        return line;
    }

private:
    static constexpr qsizetype defaultWidth = 79;
    static constexpr qsizetype defaultTabSize = 4;

    // A width of at least 1 makes `Next` take something at each call; with 0 it would stop before
    // the first letter, and `MLCount` would not end. The tab size is a divisor and may not be 0
    // either.
    static qsizetype PositiveOr(qsizetype number, qsizetype fallback)
    {
        return number > 0 ? number : fallback;
    }

    void Append(QString& line, QChar character) const
    {
        // A tab fills up to the next multiple of the tab size, from 5 with size 4 to (5 / 4 + 1) *
        // 4 = 8, but not beyond the width.
        if (character == u'\t')
            line.resize(std::min((line.size() / tabSize_ + 1) * tabSize_, width_), u' ');
        else
            line.append(character);
    }

    bool Take(QStringView mark)
    {
        if (!rest_.startsWith(mark))
            return false;
        rest_ = rest_.sliced(mark.size());
        return true;
    }

    // The pair is tried first, or "\r\n" would count as two breaks.
    bool TakeHardBreak() { return Take(hardBreak) || Take(u"\r") || Take(u"\n"); }

    // Refers to the text of the first argument, which must outlive this object.
    QStringView rest_;
    qsizetype width_;
    qsizetype tabSize_;
    bool wrap_;
};

Value MLCount(Arguments a)
{
    MemoLines lines(a, 2);
    int count = 0;
    while (lines.Next())
        ++count;
    return count;
}

Value MemoLine(Arguments a)
{
    MemoLines lines(a, 3);
    // Starts as an empty line, so a line number below 1 gives blanks, as one past the end does.
    std::optional<QString> line = QString();
    for (int toRead = a.IntOr(2, 1); line && toRead > 0; --toRead)
        line = lines.Next();
    return line.value_or(QString()).leftJustified(lines.Width());
}

QString WithBreaksAs(QStringView memo, QStringView hard, QStringView soft)
{
    QString result;
    while (!memo.isEmpty()) {
        const bool atHardBreak = memo.startsWith(hardBreak);
        if (atHardBreak || memo.startsWith(softBreak)) {
            CheckedLength(result.append(atHardBreak ? hard : soft).size());
            // Both kinds of break are two characters long, so one size serves for either.
            memo = memo.sliced(hardBreak.size());
        } else {
            result.append(memo.front());
            memo = memo.sliced(1);
        }
    }
    return result;
}

Value MemoTran(Arguments a)
{
    return WithBreaksAs(a[0].AsText(), a.TextOr(1, QStringLiteral(";")), a.TextOr(2, QStringLiteral(" ")));
}

} // namespace

void RegisterMemoFunctions()
{
    RegisterFunction("MLCount", 1, 4, MLCount);
    RegisterFunction("MemoLine", 1, 5, MemoLine);
    RegisterFunction("MemoTran", 1, 3, MemoTran);
    RegisterFunction("HardCR", 1, 1,
                     [](Arguments a) { return WithBreaksAs(a[0].AsText(), hardBreak, hardBreak); });
}

} // namespace tessaly
