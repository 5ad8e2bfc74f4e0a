// Measuring and printing the objects of a band.

#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/expressions/evaluation.h"
#include "engine/model/band.h"
#include "engine/model/layout/print_state.h"

#include <algorithm>

namespace tessaly {

int tsBand::MeasuredHeight(PrintContext context) const
{
    if (lFixedSize)
        return nCanvasHeight;
    context.draw = false;
    // A band that goes on needs room for the next line of its texts, and the room below them only where it
    // ends; it may end here or on a later page.
    return std::max(0, PrintObjects(context).lastRow - nCanvasTop) + (context.reprint ? 0 : nWhiteSpace);
}

BandOutput tsBand::PrintObjects(const PrintContext& context) const
{
    BandOutput output;
    for (const auto& object : aObjList) {
        if (!object->Ok2Print())
            continue;
        int lastRow = object->Print(context);
        if (lastRow < 0 && !lFixedSize && context.draw) {
            output.overflowed = true;
            lastRow = -lastRow;
        }
        output.lastRow = std::max(output.lastRow, lastRow);
    }
    return output;
}

bool tsBand::Ejects() const
{
    return lForceEject || ExecuteCodeBlock(bEjectWhenBlk).IsTrue();
}

int tsBand::RowAfter(int top, const BandOutput& output, int gap) const
{
    if (output.IsEmpty() && lSkipIfEmpty)
        return top;
    if (Ejects())
        return PrintPosition::beyondThePage;
    if (lFixedSize)
        return top + nCanvasHeight;
    return output.IsEmpty() ? top : top + output.lastRow - nCanvasTop + nWhiteSpace + gap;
}

} // namespace tessaly
