#include "harness/table_reading.h"

#include "platform/dbf/work_area.h"
#include "platform/runtime/error.h"

namespace tessaly::test {
namespace {

/// The key of a record in the middle, so that the seek can land on an entry that is there. A key that the
/// file's writer alone could compute, or a record that can't be read, leaves a text: a seek of the wrong type
/// is refused, and the walks of the orders after it would go untried.
Value KeyToSeek(WorkArea& area, int order)
{
    try {
        area.GoTo(area.LastRec() / 2);
        if (Value key = area.Evaluate(area.Compile(area.OrderKey(order))); !key.IsNil())
            return key;
    } catch (const Error&) {
    }
    return "Mm";
}

} // namespace

void TouchEveryPart(WorkArea& area)
{
    for (RecordNumber record = 1; record <= area.LastRec(); ++record) {
        area.GoTo(record);
        area.Deleted();
        for (int field = 1; field <= area.FieldCount(); ++field) {
            area.FieldGet(field);
            area.FieldBytes(field);
        }
    }
    area.Seek("Mm", true);
    for (int order = 1; order <= area.OrderCount(); ++order) {
        area.SetOrder(order);
        // A walk that never ends is a fault too; the test's or the fuzzer's time limit catches it.
        for (area.GoTop(); !area.EoF(); area.Skip())
            ;
        for (area.GoBottom(); !area.BoF(); area.Skip(-1))
            ;
        const Value key = KeyToSeek(area, order);
        for (const bool soft : {false, true})
            if (area.Seek(key, soft))
                area.Skip();
        area.GoTo(200);
        area.Skip(-3);
    }
}

} // namespace tessaly::test
