/*
 * Moves the record pointer through the table, in natural order or in that of the controlling
 * order. Neighbour() takes one step, VisibleNeighbour() repeats it past hidden records, and the
 * public moves hand the result to Arrive(), which sets the pointer and lets the related areas
 * follow. The ghost row serves both as the start for a walk from either end and as the sign that a
 * walk has run out.
 */
#include "platform/dbf/file_error.h"
#include "platform/dbf/order.h"
#include "platform/dbf/table.h"
#include "platform/dbf/work_area.h"
#include "platform/runtime/runtime_settings.h"

#include <QScopedValueRollback>

namespace tessaly {

RecordNumber WorkArea::RecNo() const
{
    return EoF() ? LastRec() + 1 : record_;
}

RecordNumber WorkArea::LastRec() const
{
    return table_->RecordCount();
}

Value WorkArea::EvaluateOn(RecordNumber record, const Block& block)
{
    // Sets the pointer without Arrive(), so no related area moves, and puts it back even when the
    // block raises an error. A record that the table doesn't hold is evaluated as the ghost row.
    const QScopedValueRollback pointer(record_, table_->Holds(record) ? record : ghostRow);
    return Evaluate(block);
}

bool WorkArea::IsVisible(RecordNumber record)
{
    if (RuntimeSettings().deleted && table_->IsDeleted(record))
        return false;
    return !filter_ || EvaluateOn(record, filter_).IsTrue();
}

/// The neighbour in the controlling order. The ghost row lies both after the last and before the first
/// record.
RecordNumber WorkArea::Neighbour(RecordNumber record, Direction direction)
{
    const bool forward = direction == Direction::Forward;
    if (!controlling_) {
        if (forward)
            return record < LastRec() ? record + 1 : ghostRow;
        // The ghost row is 0, so stepping back from record 1 gives it by plain subtraction. In an
        // empty table LastRec() gives it as well.
        return record == ghostRow ? LastRec() : record - 1;
    }
    if (record == ghostRow)
        return forward ? controlling_->First() : controlling_->Last();
    return forward ? controlling_->After(record) : controlling_->Before(record);
}

RecordNumber WorkArea::VisibleNeighbour(RecordNumber record, Direction direction)
{
    do
        record = Neighbour(record, direction);
    while (record != ghostRow && !IsVisible(record));
    return record;
}

void WorkArea::Arrive(RecordNumber record, bool bof)
{
    // Set before the related areas move, because their keys are evaluated on the new record.
    record_ = record;
    bof_ = bof || LastRec() == 0;
    MoveRelatedAreas();
}

void WorkArea::Refresh()
{
    if (table_->Refresh())
        InvalidateOrders(1);
    for (const auto& order : orders_)
        order->Refresh();
}

void WorkArea::GoTop()
{
    Refresh();
    const RecordNumber first = VisibleNeighbour(ghostRow, Direction::Forward);
    Arrive(first, first == ghostRow);
}

void WorkArea::GoBottom()
{
    const RecordNumber last = VisibleNeighbour(ghostRow, Direction::Backward);
    Arrive(last, last == ghostRow);
}

void WorkArea::GoTo(std::int64_t record)
{
    // The range is checked in 64 bits, before the cast could turn a huge number into a valid one.
    Arrive(record >= 1 && record <= LastRec() ? static_cast<RecordNumber>(record) : ghostRow);
}

void WorkArea::Skip(std::int64_t count)
{
    RecordNumber record = record_;
    for (; count > 0 && record != ghostRow; --count)
        record = VisibleNeighbour(record, Direction::Forward);
    for (; count < 0; ++count) {
        const RecordNumber previous = VisibleNeighbour(record, Direction::Backward);
        // From record 2 with nothing hidden, Skip(-3) goes to 1, meets the ghost row, and ends on
        // record 1 with BoF() true.
        if (previous == ghostRow)
            return Arrive(VisibleNeighbour(ghostRow, Direction::Forward), true);
        record = previous;
    }
    Arrive(record);
}

bool WorkArea::Seek(const Value& key, bool soft)
{
    if (key.IsNil()) {
        GoToGhost();
        return false;
    }
    if (!controlling_)
        RaiseFileError(FileName(), "can't be searched, because it is in no index order");

    const auto isCandidate = [soft](Order::Hit hit) {
        return hit.record != ghostRow && (hit.matches || soft);
    };
    Order::Hit hit = controlling_->Seek(key);
    // A hidden hit is passed over. Unless soft, the search gives up at the first hit that doesn't
    // match; a soft one may settle there, and the answer is still false.
    while (isCandidate(hit) && !IsVisible(hit.record))
        hit = controlling_->SeekNext();
    Arrive(isCandidate(hit) ? hit.record : ghostRow);
    return hit.matches;
}

} // namespace tessaly
