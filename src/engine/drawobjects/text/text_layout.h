#pragma once

#include "engine/drawobjects/text/draw_text.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <unordered_map>

namespace tessaly {

/// One call of `tsDrawText`. Positions count from 1, and a range leaves out its end.
class TextLayout {
public:
    explicit TextLayout(DrawTextRecord& record);

    /// `stackWidth` is the height of all the lines, which only text turned by 270 degrees needs in advance.
    void Run(double stackWidth = 0);

private:
    struct Extent {
        double width = 0;
        int height = 0;
        int descent = 0;
    };

    struct Line {
        int start = 0;
        int end = 0;
        int next = 0;           ///< Where the following line starts.
        int breakCount = 0;     ///< The blanks in the line.
        bool hardBreak = false; ///< It ends at a line break or with the text, and so is never stretched.
        Extent extent = {};
    };

    /// What the paragraph leaves of the box for the current line, in units.
    struct Room {
        double leftIndent = 0;
        double rightIndent = 0;
        double width = 0;
    };

    // Paragraphs and runs: text_layout_measure.cpp
    const ParaPropEntry& Paragraph() const { return record_.pPara.front(); }
    double FromTwips(qint64 twips) const;
    Room RoomAt(int position) const;
    void tsDTXlateTabs();
    double NextTabStop(double x) const;
    void tsCreateFont(const ChrPropEntry& run);
    const FontTableEntry* FontNumbered(int number);
    Extent tsCalcTextWidth(Extent before, int from, int to);

    // Breaking lines: text_layout_break.cpp
    Line tsGetNextLine();
    Line LineToNextBreak(int from);
    Line SplitWord(const Line& overlong);
    Line PaddingOrWord(const Line& padding);
    int SkipBlanks(int position) const;
    bool Fits(const Extent& extent) const;

    // Placing and drawing: text_layout.cpp
    QPointF StartOf(const Line& line, int alignment, int pass, double stackWidth) const;
    void tsPrintText(const Line& line, int pass, double stackWidth);
    double tsTabbedTextOut(QStringView piece, QPointF start, double offset, double spaceExtra);

    QChar At(int position) const { return record_.pszText[position - 1]; }

    static std::span<const ChrPropEntry> RunsFrom(std::span<const ChrPropEntry> runs, int position)
    {
        while (runs.size() > 1 && runs[1].nFirstChar <= position)
            runs = runs.subspan(1);
        return runs;
    }

    /// Calls `visit` for each run's part of the range, with that run's font selected. An empty range has
    /// one empty part.
    void ForEachPiece(int from, int to, auto visit)
    {
        auto runs = record_.pRun;
        do {
            runs = RunsFrom(runs, from);
            const int end = runs.size() > 1 ? std::min(to, runs[1].nFirstChar) : to;
            tsCreateFont(runs.front());
            visit(record_.pszText.sliced(from - 1, end - from));
            from = end;
        } while (from < to);
    }

    DrawTextRecord& record_;
    DeviceContext& context_;
    const int orientation_;
    const ChrPropEntry* selectedRun_ = nullptr;
    std::unordered_map<int, const FontTableEntry*> fontIndex_; ///< for a font table too long to search
    std::array<double, ParaPropEntry::MaxTabs> tabStops_;      ///< From the box's left edge.
    int tabCount_ = 0;
    Room room_;
};

} // namespace tessaly
