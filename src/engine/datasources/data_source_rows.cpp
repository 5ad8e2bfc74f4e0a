// Preparing and walking the rows of a data source.

#include "engine/datasources/data_source.h"
#include "engine/datasources/foreign_sort_table.h"
#include "engine/datasources/report_context.h"
#include "engine/expressions/evaluation.h"
#include "engine/support/errors.h"
#include "engine/support/texts/datasources.h"

#include <utility>

namespace tessaly {

bool tsDataSource::PrepareData(bool quick)
{
    SetTessalyState(Text::PreparingData);
    // A sort table left from an earlier run would also make GoTop and SkipNext read from it while
    // the new one is being filled.
    oForeignSort.reset();
    lBOF = true;
    lEOF = !oPrimary;
    if (!oPrimary)
        return false;
    if (quick) {
        oPrimary->PrepareData(true);
        return true;
    }

    // The order matters: reading the sort fields makes a query select them, and the sort must be
    // settled before the primary prepares its rows with it.
    ReadSortFields();
    OptimizeSort();
    oPrimary->PrepareData(false, {cOptimizedSort, lUniqueSort, cOptimizedFilter});
    if (cOptimizedSort.isEmpty() && !aSortOrder.empty())
        CreateForeignSort();
    return GoTop();
}

void tsDataSource::CreateForeignSort()
{
    SetTessalyState(Text::SortingRows);
    auto table = std::make_unique<ForeignSortTable>(*oPrimary, aSortOrder, aFlds, sortMemoryBytes);
    CancelPoll poll(report_);
    // Not the overrides: a derived class walks rows of its own, which it makes from the sorted ones.
    for (tsDataSource::GoTop(); !lEOF; tsDataSource::SkipNext()) {
        table->AppendRow();
        if (poll.CancelledAfterRow())
            throw Error();
    }
    table->Sort(lUniqueSort);
    // Installed only when complete. Until then the walk above needs it absent, and an error or a
    // cancel simply discards the unfinished table.
    oForeignSort = std::move(table);
}

bool tsDataSource::GoTop()
{
    SetTessalyState(Text::GoingToFirstRow);
    lBOF = true;
    // Sorted rows passed the filter when they were collected, so only the other branch tests them.
    if (oForeignSort) {
        oForeignSort->GoTop();
        ForeignPos();
    } else {
        lEOF = !oPrimary || !oPrimary->GoTop();
        SkipRejectedRows();
    }
    // Checked after the filter loop, whose steps may run into damage too and would otherwise look
    // like a plain end.
    if (oPrimary)
        oPrimary->RaiseReadFailure();
    return !lEOF;
}

bool tsDataSource::SkipNext()
{
    lBOF = false;
    if (lEOF || !oPrimary)
        return false;
    SetTessalyState(Text::GoingToNextRow);
    if (oForeignSort) {
        oForeignSort->SkipNext();
        ForeignPos();
    } else {
        lEOF = !oPrimary->SkipNext(true);
        SkipRejectedRows();
    }
    oPrimary->RaiseReadFailure();
    return !lEOF;
}

bool tsDataSource::SkipPrior()
{
    if (lBOF || !oPrimary)
        return false;
    SetTessalyState(Text::GoingToPriorRow);
    if (oForeignSort) {
        oForeignSort->SkipPrior();
        ForeignPos();
    } else {
        oPrimary->SkipPrior();
    }
    // A step back from the end makes a row current again.
    lEOF = false;
    return true;
}

void tsDataSource::ForeignPos()
{
    // A move in the sort table alone leaves the tree behind; this brings the tree to the same row.
    oForeignSort->PositionTree();
    lEOF = oForeignSort->EoF();
}

void tsDataSource::SkipRejectedRows()
{
    if (!bFilterBlk)
        return;
    CancelPoll poll(report_);
    const auto passes = [this] {
        return report_.rowFailures.Evaluate(bFilterBlk, cFilterExp, oPrimary->cAbsName, oPrimary->RecNo())
            .IsTrue();
    };
    // Starting on the first of three rows that fail, fail and pass, the loop makes two steps and
    // leaves the third current.
    while (!lEOF && !passes()) {
        lEOF = !oPrimary->SkipNext(false);
        if (!lEOF && poll.CancelledAfterRow())
            return;
    }
}

std::optional<BookMark> tsDataSource::GetBookMark() const
{
    SetTessalyState(Text::TakingBookMark);
    if (!oPrimary)
        return {};
    return BookMark{lBOF, lEOF, oPrimary->GetBookMark(),
                    oForeignSort ? oForeignSort->GetBookMark() : NodeBookMark{}};
}

bool tsDataSource::GotoBookMark(const std::optional<BookMark>& bookMark)
{
    SetTessalyState(Text::GoingToBookMark);
    if (!bookMark || !oPrimary)
        return false;
    lBOF = bookMark->bof;
    lEOF = bookMark->eof;
    oPrimary->GotoBookMark(bookMark->primary);
    // Without this the next SkipNext would go on from where the sort stood, not from the marked
    // row.
    if (oForeignSort)
        oForeignSort->GotoBookMark(bookMark->foreignSort);
    return true;
}

} // namespace tessaly
