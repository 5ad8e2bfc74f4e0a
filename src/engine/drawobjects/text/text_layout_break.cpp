#include "engine/drawobjects/text/text_layout.h"

#include <QScopedValueRollback>

#include <cmath>
#include <numeric>
#include <optional>

namespace tessaly {
namespace {

/// A word is tried at this length, and at each doubling of it, so that an endless one is not read to its
/// end for every line it fills.
constexpr int LongWord = 256;

bool IsLineBreak(QChar character)
{
    return character == u'\n' || character == u'\r';
}

bool IsBlank(QChar character)
{
    return character == u' ' || character == u'\t';
}

} // namespace

bool TextLayout::Fits(const Extent& extent) const
{
    return std::round(extent.width) <= room_.width;
}

/// Past the blank at `position` and the spaces that follow it. The text's last character never joins them.
int TextLayout::SkipBlanks(int position) const
{
    do
        ++position;
    while (position < record_.nTextLength() && At(position) == u' ');
    return position;
}

/// The current line if it ended at the first chance from `from` on; it is not measured yet.
TextLayout::Line TextLayout::LineToNextBreak(int from)
{
    const int start = record_.nPosition;
    const int last = record_.nTextLength();
    int end = from;
    for (qint64 trial = LongWord; end < last && !IsBlank(At(end)) && !IsLineBreak(At(end)); ++end) {
        if (end - from < trial || record_.lClipText)
            continue;
        if (!Fits(tsCalcTextWidth({}, start, end)))
            return {.start = start, .end = end, .next = end};
        trial *= 2;
    }

    const QChar stop = At(end);
    if (end < last && IsBlank(stop))
        return {.start = start, .end = end, .next = stop == u' ' ? SkipBlanks(end) : end};
    if (!IsLineBreak(stop) && stop != u'\t')
        return {.start = start, .end = last + 1, .next = last + 1, .hardBreak = true};
    const bool pair = stop == u'\r' && end < last && At(end + 1) == u'\n';
    return {.start = start, .end = end, .next = end + (pair ? 2 : 1), .hardBreak = true};
}

/// The characters that fit, which may be none. A leading tab always stays, or a far stop would end the text.
TextLayout::Line TextLayout::SplitWord(const Line& overlong)
{
    const int start = overlong.start;
    const int shortest = At(start) == u'\t' ? start + 1 : start;
    int end = shortest;
    for (int tooLong = overlong.end; tooLong - end > 1;) {
        const int middle = std::midpoint(end, tooLong);
        (Fits(tsCalcTextWidth({}, start, middle)) ? end : tooLong) = middle;
    }
    while (end > shortest && (At(end).isLowSurrogate() || At(end).isMark()))
        --end;
    return {.start = start, .end = end, .next = end, .extent = tsCalcTextWidth({}, start, end)};
}

/// Leading blanks that leave no room for the first word make an empty line. If that is the last line of the
/// box, a figure would vanish because of the blanks that its picture pads it with; so they give way to it.
TextLayout::Line TextLayout::PaddingOrWord(const Line& padding)
{
    if (record_.lClipText || record_.nLineY + qint64{2} * padding.extent.height <= record_.nBoxBottom)
        return padding;

    const QScopedValueRollback behindPadding(record_.nPosition, padding.next);
    const Line line = tsGetNextLine();
    const bool wordIsWhole = line.hardBreak || IsBlank(At(line.end));
    return wordIsWhole ? line : padding;
}

TextLayout::Line TextLayout::tsGetNextLine()
{
    const int start = record_.nPosition;
    // A break in front of a leading tab would start the same line again.
    int from = At(start) == u'\t' && start < record_.nTextLength() ? SkipBlanks(start) : start;
    int blanks = from - start;
    std::optional<Line> longest;
    for (;;) {
        Line line = LineToNextBreak(from);
        line.breakCount = blanks;
        line.extent = longest ? tsCalcTextWidth(longest->extent, longest->end, line.end)
                              : tsCalcTextWidth({}, start, line.end);
        if (!Fits(line.extent)) {
            if (longest)
                return longest->end == start ? PaddingOrWord(*longest) : *longest;
            return record_.lClipText || line.end == start ? line : SplitWord(line);
        }
        if (line.hardBreak || !IsBlank(At(line.end)))
            return line;
        longest = line;
        from = SkipBlanks(line.end);
        blanks += from - line.end;
    }
}

} // namespace tessaly
