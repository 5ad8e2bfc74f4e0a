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
    return std::max(0, PrintObjects(context).lastRow - nCanvasTop) + nWhiteSpace;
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
