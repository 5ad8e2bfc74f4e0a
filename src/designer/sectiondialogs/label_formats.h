#pragma once

#include <QString>

#include <array>
#include <vector>

namespace tessaly {

/// The layout of a sheet of labels, in inches.
struct LabelFormatDims {
    std::array<double, 4> margins; ///< Top, left, bottom, right, as in a section.
    double width;
    double height;
    double hGap;
    double vGap;
    int columns;
    double paperWidth; ///< The paper is only described: choosing it is the page setup's business.
    double paperLength;
};

struct LabelFormat {
    QString name;
    LabelFormatDims dims;
};

/// What a layout that is entered by hand starts from: one column of labels, one inch high, on Letter paper.
constexpr LabelFormatDims InitializedColInfo()
{
    return {{1, 1, 1, 1}, 6.5, 1, 0, 0, 1, 8.5, 11};
}

/// What a list holds besides the user-defined entry, which always comes last.
struct LabelListContents {
    bool standardEntry = false; ///< The layout without columns, as the first entry.
    bool tableFormats = true;   ///< The records of "Labels.Sys": the host's, or else the installed one.
};

/// Appends the formats, and answers whether the table was read. A failure to read it has been shown.
bool LoadLabelList(std::vector<LabelFormat>& formats, LabelListContents contents = {});

} // namespace tessaly
