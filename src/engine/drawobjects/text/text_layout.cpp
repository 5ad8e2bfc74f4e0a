/*
 * Runs the main loop of the layout and puts the finished lines on the device. Each turn moves to
 * the paragraph and run in force, takes the next line from the line breaker, checks it against the
 * box, advances the record and draws the line run by run. The record carries the progress, so a
 * caller can continue from where the layout stopped.
 */
#include "engine/drawobjects/text/text_layout.h"

#include "platform/graphics/device_context.h"

#include <QTransform>

#include <limits>

namespace tessaly {

TextLayout::TextLayout(DrawTextRecord& record)
    : record_(record), context_(*record.hOutputDC), orientation_(record.pRun.front().nOrientation)
{
}

void TextLayout::Run(double stackWidth)
{
    tsDTXlateTabs();
    for (int pass = 1; !record_.IsFinished(); ++pass) {
        // Tab stops belong to the paragraph and are worked out again after each step. The last
        // entry is never dropped, whatever its `nLastChar`.
        if (Paragraph().nLastChar < record_.nPosition && record_.pPara.size() > 1) {
            record_.pPara = record_.pPara.subspan(1);
            tsDTXlateTabs();
            continue;
        }
        record_.pRun = RunsFrom(record_.pRun, record_.nPosition);
        room_ = RoomAt(record_.nPosition);

        const Line line = tsGetNextLine();
        // Added in 64 bits, so that a position near the largest `int` is caught below instead of
        // wrapping.
        const qint64 bottom = qint64{record_.nLineY} + line.extent.height;
        const bool pastBox =
            !record_.lClipText && record_.nLineY > record_.nBoxTop && bottom > record_.nBoxBottom;
        if (pastBox || bottom > std::numeric_limits<int>::max())
            return;
        record_.nLineY = static_cast<int>(bottom);
        record_.nPosition = line.next;
        // An empty line takes up height but has nothing to draw, and `line.end - 1` would lie in
        // front of it.
        if (line.end == line.start)
            continue;
        if (record_.lDrawText)
            tsPrintText(line, pass, stackWidth);
        record_.pRun = RunsFrom(record_.pRun, line.end - 1);
    }
}

/// Where the line's baseline starts. Turned lines stand side by side in reading order.
QPointF TextLayout::StartOf(const Line& line, int alignment, int pass, double stackWidth) const
{
    const auto [width, height, descent] = line.extent;
    const double left = record_.nBoxLeft;
    const double right = record_.nBoxRight;
    const double top = record_.nBoxTop;
    const double bottom = record_.nBoxBottom;
    const double stacked = record_.nLineY - top;
    const double slack = std::max(room_.width - width, 0.0) / 2;
    const auto byAlignment = [alignment](double ifLeft, double ifCenter, double ifRight) {
        return alignment == ParaAlignment::Center  ? ifCenter
               : alignment == ParaAlignment::Right ? ifRight
                                                   : ifLeft;
    };

    switch (orientation_) {
    case TextTurn::Up: return {left + stacked, bottom};
    case TextTurn::Down: return {left + stackWidth - stacked, top + descent};
    case TextTurn::UpsideDown:
        return {byAlignment(right - room_.leftIndent, right - slack, left + room_.rightIndent + width),
                bottom - 1.0 * pass * height + descent};
    default:
        return {byAlignment(left + room_.leftIndent, left + slack, right - room_.rightIndent - width),
                top + stacked - descent};
    }
}

void TextLayout::tsPrintText(const Line& line, int pass, double stackWidth)
{
    const int alignment = Paragraph().nAlignment;
    const bool justified =
        orientation_ == 0 && (alignment < ParaAlignment::Left || alignment > ParaAlignment::Right);
    // The count of blanks also guards the division below. With room for 500, a width of 440 and 6
    // blanks, each blank gets 10 more.
    const bool stretched = justified && !line.hardBreak && line.breakCount > 0;
    const double spaceExtra =
        stretched ? std::max(room_.width - line.extent.width, 0.0) / line.breakCount : 0;

    const QPointF start = StartOf(line, alignment, pass, stackWidth);
    // Carried from run to run, so that each starts where the one before ended.
    double offset = 0;
    ForEachPiece(line.start, line.end,
                 [&](QStringView piece) { offset = tsTabbedTextOut(piece, start, offset, spaceExtra); });
}

/// Draws a run's part of the line from `offset` along the baseline, and answers the offset of its end.
double TextLayout::tsTabbedTextOut(QStringView piece, QPointF start, double offset, double spaceExtra)
{
    // Stops count from where a left-aligned line starts, as the line was measured: counted from the box, a
    // centred or right-aligned line would grow past the room that it was given.
    const double fromEdge = room_.leftIndent;
    for (;;) {
        const qsizetype tab = piece.indexOf(u'\t');
        const QStringView text = tab < 0 ? piece : piece.first(tab);
        // The offset runs along the baseline, so it is turned with the font before it is added to
        // the start.
        context_.TextOut(offset == 0 ? start
                                     : start + context_.State().font.Rotation().map(QPointF(offset, 0)),
                         text, {}, spaceExtra);
        offset += context_.Metrics().Width(text);
        // The measured width leaves out the extra space that was just drawn, so it is added here.
        if (spaceExtra > 0)
            offset += spaceExtra * static_cast<double>(text.count(u' '));
        if (tab < 0)
            return offset;
        // Stops are measured from the box, offsets from the line's start. With an indent of 20, an
        // offset of 30 and the next stop at 100, the text goes on at offset 80.
        offset = NextTabStop(fromEdge + offset) - fromEdge;
        piece = piece.sliced(tab + 1);
    }
}

} // namespace tessaly
