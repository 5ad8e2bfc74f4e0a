#pragma once

#include "engine/model/layout/print_state.h"
#include "engine/printing/report_owner_protocol.h"

#include <QRect>

namespace tessaly {

class tsBand;
class tsSection;

/// Lays out a section in the box of its frame instead of on the page. Every kind of embedded section has one,
/// and hands it the print operations of the same names. What does not fit into the box is left out.
class FrameLayout {
public:
    explicit FrameLayout(tsSection& section) : section_(section) {}

    /// Starts at the top of a box on the page.
    void Open(const QRect& box);

    PrintAnswer PrintPageBody();
    bool BandWillFit(const tsBand& band);
    void PrintBand(tsBand& band, bool inColumns);

private:
    bool PrintRow();
    void MoveOnInColumns(int bandTop, bool empty);

    tsSection& section_;
    int nBoxLeft = 0;
    PrintPosition position_; ///< Its x counts from the box's left edge, its y from the top of the page.
};

} // namespace tessaly
