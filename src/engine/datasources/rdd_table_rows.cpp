// Walking a table and the tables below it.

#include "engine/datasources/rdd_table.h"
#include "engine/datasources/report_context.h"
#include "engine/expressions/evaluation.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {

// Bounds the walk to the first `nChildCount` children, cut to the vector's size so that the span
// never reaches past its end. Saving, restoring and the ghost record go through all children
// instead.
std::span<const std::unique_ptr<tsRDDTable>> tsRDDTable::WalkedChildren() const
{
    return std::span(aChildTables).first(std::min(nChildCount, aChildTables.size()));
}

bool tsRDDTable::GoTop()
{
    GoToFirstRow();
    // The children come second, since each seeks by the row that its parent stands on now.
    UpdateChildPos();
    return !EoF();
}

// A start record wins over a seek, and a seek over the top of the table.
void tsRDDTable::GoToFirstRow()
{
    WorkArea& area = TableArea();
    if (nStartRec > 0) {
        area.GoTo(nStartRec);
        // `GoTo` reaches a record whether or not the filter admits it, so a start record that
        // fails moves on to the next row that passes.
        if (areaFilter_ && !area.Evaluate(areaFilter_).IsTrue())
            area.Skip();
    } else if (bSeekBlk && area.ControllingOrder() > 0) {
        // The seek is soft: without an exact match it stops at the next higher key, and the while
        // condition in `EoF` decides whether that row still belongs.
        area.Seek(EvaluateOnRow(bSeekBlk, cSeekExp), true);
    } else {
        area.GoTop();
    }
}

bool tsRDDTable::EoF() const
{
    // The area's end is tested first, so the while condition is not evaluated past the last row.
    return TableArea().EoF() || (bWhileBlk && !EvaluateOnRow(bWhileBlk, cWhileExp).IsTrue());
}

// Works like an odometer: the children move first, and this table steps only when none of them has
// a further row. Siblings take turns rather than multiply: with 3 and 2 matching rows, one parent
// row gives 4 combinations, as the first child rests on its ghost record while the second moves.
bool tsRDDTable::SkipNext(bool save)
{
    if (save)
        SaveRecordPos();
    if (SkipChildren())
        return true;

    StepForward();
    // A child is used up as soon as its next row no longer matches the parent. It then shows the
    // ghost record, and false lets the caller try the next sibling.
    if (EoF() || (oParent && !RelationHolds())) {
        if (oParent)
            GotoGhostRecord();
        return false;
    }
    UpdateChildPos();
    return true;
}

bool tsRDDTable::SkipChildren()
{
    for (const auto& child : WalkedChildren()) {
        // False keeps the saved positions, which the outermost call has already taken for the
        // whole tree.
        if (child->cJoinType == joinAllRows && child->SkipNext(false))
            return true;
    }
    return false;
}

void tsRDDTable::StepForward()
{
    TableArea().Skip();
}

Value tsRDDTable::EvaluateOnRow(const Block& block, const QString& text) const
{
    // A work table of a sort belongs to no data source, and walks no expression of the report's.
    return oDataSource ? Report().rowFailures.Evaluate(block, text, cAbsName, RecNo())
                       : ExecuteCodeBlock(block);
}

bool tsRDDTable::RelationHolds() const
{
    const auto holds = [this] {
        return EvaluateOnRow(bRelationBlk, cRelationExp + " = " + cParentExp).IsTrue();
    };
    if (!followsColumn_ && holds())
        return true;
    // The parent's text may be padded beyond the child's. The seek finds such a row, so its like must follow.
    const Value key = ExecuteCodeBlock(ownKey_);
    const Value sought = ExecuteCodeBlock(bParentBlk);
    if (key.IsText() && sought.IsText())
        return TrimTrailingBlanks(key.AsText()) == TrimTrailingBlanks(sought.AsText());
    return followsColumn_ && holds();
}

void tsRDDTable::FollowParent()
{
    const Value key = ExecuteCodeBlock(bParentBlk);
    if (key.IsNil()) {
        GotoGhostRecord();
    } else if (followsColumn_ && key.IsText()) {
        // A seek matches leading characters. Padding rules that out where the child's texts have one length.
        const qsizetype length = ExecuteCodeBlock(ownKey_).ToText().size();
        // With child texts of 5 characters, "AB" is sought as "AB   " and so misses "ABC  ". The
        // check afterwards covers a hit that is still no match.
        if (Seek(key.AsText().leftJustified(length), false) && !RelationHolds())
            GotoGhostRecord();
    } else {
        Seek(key, false);
    }
}

void tsRDDTable::UpdateChildPos()
{
    for (const auto& child : WalkedChildren())
        child->FollowParent();
}

// The children follow after a miss too, so that none keeps rows of the previous parent.
bool tsRDDTable::Seek(const Value& key, bool soft)
{
    TableArea().Seek(key, soft);
    UpdateChildPos();
    return !EoF();
}

void tsRDDTable::SaveRecordPos()
{
    nSavedRecNo = RecNo();
    for (const auto& child : aChildTables)
        child->SaveRecordPos();
}

// Returns to the records noted by the last `SaveRecordPos`. Each child goes to its own record,
// since a seek would put it back on the first match when it stood on a later one.
void tsRDDTable::SkipPrior()
{
    GoTo(nSavedRecNo);
    for (const auto& child : aChildTables)
        child->SkipPrior();
}

// Moves this table alone; unlike `Seek`, it leaves the children where they are.
bool tsRDDTable::GoTo(RecordNumber row)
{
    WorkArea& area = TableArea();
    area.GoTo(row);
    return !area.EoF();
}

RecordNumber tsRDDTable::RecNo() const
{
    return TableArea().RecNo();
}

void tsRDDTable::GotoGhostRecord()
{
    TableArea().GoToGhost();
    for (const auto& child : aChildTables)
        child->GotoGhostRecord();
}

NodeBookMark tsRDDTable::GetBookMark() const
{
    NodeBookMark bookMark{RecNo(), nSavedRecNo};
    for (const auto& child : aChildTables)
        bookMark.children.push_back(child->GetBookMark());
    return bookMark;
}

void tsRDDTable::GotoBookMark(const NodeBookMark& bookMark)
{
    GoTo(bookMark.record);
    nSavedRecNo = bookMark.savedRecord;
    // Children are matched by index, and those without a counterpart on either side are left
    // alone.
    for (std::size_t i = 0; i < std::min(aChildTables.size(), bookMark.children.size()); ++i)
        aChildTables[i]->GotoBookMark(bookMark.children[i]);
}

Value tsRDDTable::FieldGet(int number)
{
    return number == 0 ? Value(RecNo()) : TableArea().FieldGet(number);
}

void tsRDDTable::RaiseReadFailure() const
{
    if (WorkArea* area = FindArea(nArea))
        area->RaiseReadFailure();
    for (const auto& child : aChildTables)
        child->RaiseReadFailure();
}

} // namespace tessaly
