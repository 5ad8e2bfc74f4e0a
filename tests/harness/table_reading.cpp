#include "harness/table_reading.h"

#include "platform/dbf/work_area.h"

namespace tessaly::test {

void TouchEveryPart(WorkArea& area)
{
    for (RecordNumber record = 1; record <= area.LastRec(); ++record) {
        area.GoTo(record);
        for (int field = 1; field <= area.FieldCount(); ++field)
            area.FieldGet(field);
    }
    area.Seek("Mm", true);
    for (int order = 1; order <= area.OrderCount(); ++order) {
        area.SetOrder(order);
        // A walk that never ends is a fault too; the test's or the fuzzer's time limit catches it.
        for (area.GoTop(); !area.EoF(); area.Skip())
            ;
        for (area.GoBottom(); !area.BoF(); area.Skip(-1))
            ;
        area.Seek("Mm", true);
        area.GoTo(200);
        area.Skip(-3);
    }
}

} // namespace tessaly::test
