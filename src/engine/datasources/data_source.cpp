/*
 * Keeps a tree of tables together with the filter and the sort that apply to its rows, and gets
 * both ready for a run. The lists of tables and fields are rebuilt whenever the tree is replaced
 * or connected. Filter and sort are each offered to the primary first; a filter it declines
 * becomes a compiled block, and a sort it declines is made when the rows are prepared. CheckForRun
 * gathers the reasons against starting, and export and import keep the settings and the tree in
 * the report file.
 */
#include "engine/datasources/data_source.h"

#include "engine/datasources/field_names.h"
#include "engine/datasources/foreign_sort_table.h"
#include "engine/datasources/report_context.h"
#include "engine/datasources/source_classes.h"
#include "engine/datasources/table_tree.h"
#include "engine/expressions/evaluation.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/common.h"
#include "engine/support/texts/datasources.h"

#include <QStringList>

#include <utility>

namespace tessaly {
namespace {

constexpr int recordVersion = 1;

} // namespace

tsDataSource::tsDataSource(ExpressionScope& section, ReportContext& report)
    : oSection(&section), report_(report)
{
}

tsDataSource::~tsDataSource() = default;

void tsDataSource::RebuildTableList()
{
    // The sort table refers to the tree and its fields, and the lists point into the tree, so none
    // of them may outlive a change of nodes.
    oForeignSort.reset();
    aTables.clear();
    aFlds.clear();
    if (oPrimary) {
        oPrimary->AllAddTables2List(aTables);
        oPrimary->AllAddFields2List(aFlds);
    }
}

void tsDataSource::SetPrimary(std::unique_ptr<tsRDDTable> primary)
{
    if (oPrimary)
        oPrimary->Close();
    // This destroys the old nodes, which leaves the lists dangling until the next step rebuilds
    // them.
    oPrimary = std::move(primary);
    RebuildTableList();
}

void tsDataSource::AssignRDDTables(tsRDDTable::Children tables, const DataSourceOptions& options,
                                   const TableSwapList& swaps)
{
    auto root = LinkByParentName(std::move(tables));
    if (root) {
        // The join type and the swaps reach every node; the start record, seek and while settings
        // below go to the root alone.
        ForEachNode(*root, [&](tsRDDTable& table) {
            table.oDataSource = this;
            table.cJoinType = options.walkChildren ? joinAllRows : joinFirstRow;
            table.ApplySwaps(swaps);
        });
        root->nStartRec = options.nStartRec;
        root->cSeekExp = options.cSeekExp;
        root->cWhileExp = options.cWhileExp;
    }
    // Only stored here; InitExpressions compiles it later.
    cFilterExp = options.cFilterExp;
    SetPrimary(std::move(root));
}

bool tsDataSource::Connect2Source(const ConnectRequest& request)
{
    SetTessalyState(Text::ConnectingData);
    // Having no table counts as connected. The names and lists below are brought up to date after
    // a failure too.
    const bool connected = !oPrimary || oPrimary->Connect2Source(request);
    if (oPrimary)
        oPrimary->AllAddName2List(report_.aNames);
    RebuildTableList();
    return connected;
}

void tsDataSource::Close()
{
    SetPrimary(nullptr);
    oSection = nullptr;
    aSortOrder.clear();
    bFilterBlk = {};
}

void tsDataSource::SetFilterExpression(const QString& text)
{
    SetTessalyErrorSuppression(false);
    SetTessalyState(Text::CompilingDataExpressions);
    cFilterExp = text;
    cOptimizedFilter.clear();
    bFilterBlk = {};
    if (oPrimary && oPrimary->Connected())
        CompileFilter();
}

QString tsDataSource::SeekExpression() const
{
    return oPrimary ? oPrimary->cSeekExp : QString();
}

bool tsDataSource::SetSeekExpression(const QString& text)
{
    if (oPrimary)
        oPrimary->SetSeekExpression(text);
    return oPrimary != nullptr;
}

QString tsDataSource::WhileExpression() const
{
    return oPrimary ? oPrimary->cWhileExp : QString();
}

bool tsDataSource::SetWhileExpression(const QString& text)
{
    if (oPrimary)
        oPrimary->SetWhileExpression(text);
    return oPrimary != nullptr;
}

int tsDataSource::StartRecord() const
{
    return oPrimary ? oPrimary->nStartRec : 0;
}

bool tsDataSource::SetStartRecord(int record)
{
    if (oPrimary)
        oPrimary->nStartRec = record;
    return oPrimary != nullptr;
}

bool tsDataSource::SetIndex(const QString& indexFile, const QString& tag)
{
    if (!oPrimary || !oPrimary->SetIndexTag(tag, indexFile))
        return false;
    oPrimary->AcceptOrder();
    // Natural order must be remembered too, or the next run would return to the stored tag.
    if (tag.isEmpty())
        oPrimary->cNtxTag.clear();
    return true;
}

bool tsDataSource::SetTableAttributes(const QString& name, const TableAttributes& attributes)
{
    if (!oPrimary || !oPrimary->SetTableAttributes(name, attributes))
        return false;
    // A filter that a query has taken names its tables.
    if (!cOptimizedFilter.isEmpty())
        CompileFilter();
    return true;
}

QString tsDataSource::SortOrderText() const
{
    QStringList entries;
    for (const tsSortOrder& entry : aSortOrder)
        entries.append(entry.cName + (entry.lDescending ? " DESC" : " ASC"));
    return entries.join(", ");
}

void tsDataSource::SetSortOrder(const QString& text, bool unique)
{
    // Takes effect at the next full PrepareData, which offers the new order to the primary.
    aSortOrder = ParseSortOrder(text);
    lUniqueSort = unique;
}

void tsDataSource::InitExpressions(ExpressionScope& section, bool withFilter)
{
    SetTessalyState(Text::CompilingDataExpressions);
    // Cleared even when the filter is to wait, so that no form compiled earlier stays in force.
    cOptimizedFilter.clear();
    bFilterBlk = {};
    if (!oPrimary)
        return;
    if (withFilter)
        CompileFilter(section);
    oPrimary->InitExpressions(section);
}

void tsDataSource::ExecuteExpressions()
{
    if (!oPrimary)
        return;
    ReadSortFields();
    ExecuteCodeBlock(bFilterBlk);
    oPrimary->ExecuteExpressions();
}

void tsDataSource::ReadSortFields()
{
    if (!oSection)
        return;
    for (const tsSortOrder& entry : aSortOrder)
        oSection->ExpBlk(entry.cName);
}

void tsDataSource::CompileFilter()
{
    if (oSection)
        CompileFilter(*oSection);
}

void tsDataSource::CompileFilter(ExpressionScope& section)
{
    // At most one of the three is set again: the primary's form, the block or the refusal. A blank
    // filter sets none, and every row passes.
    cOptimizedFilter.clear();
    bFilterBlk = {};
    filterRefusal_.Clear();
    if (!oPrimary || cFilterExp.trimmed().isEmpty())
        return;
    if (lOptimizeFilter)
        cOptimizedFilter = oPrimary->BuildOptimizedFilter(cFilterExp);
    // The primary rejects rows by itself now, so no block is kept to test them a second time.
    if (!cOptimizedFilter.isEmpty())
        return;

    const Block filter = section.ExpBlk(cFilterExp);
    // One trial run shows the type: a filter that is just a text field gives a text and is
    // refused.
    if (ExecuteCodeBlock(filter).IsLogical()) {
        bFilterBlk = filter;
        return;
    }
    // Every row would print where the host or the user asked for some.
    const QString message = tsLangString(Text::InvalidFilter) + cFilterExp;
    ShowError(Error(message));
    filterRefusal_.Set(message, true);
}

void tsDataSource::NewRun()
{
    filterRefusal_.NewRun();
    if (oPrimary)
        oPrimary->NewRun();
}

bool tsDataSource::CheckForRun()
{
    // An entry that names no field adds nothing to the sort, and is only told of; a sort that is left with
    // none cannot be made, and would print the rows in another order.
    QStringList leftOut;
    QStringList all;
    for (const tsSortOrder& entry : aSortOrder) {
        all.append(entry.cName);
        if (oPrimary && !FindField(aFlds, entry.cName))
            leftOut.append(entry.cName);
    }
    // With entries CITY and NAM, an unknown NAM alone is 1 of 2 and is merely reported; if both
    // are unknown, 2 of 2 refuse the run. An empty sort order leaves nothing out and so does not
    // refuse.
    const bool none = !leftOut.isEmpty() && leftOut.size() == all.size();
    sortRefusal_.Set(none ? tsLangString(Text::UnknownSortFields) + all.join(", ") : QString(), false,
                     Text::SortingRows);
    if (!leftOut.isEmpty() && !none)
        InfoMsg(nullptr, Text::ErrorCaption, tsLangString(Text::SortEntriesLeftOut) + leftOut.join(", "));
    // True means that the run must not start. The tree is asked last, and not at all once the
    // filter or the sort has refused.
    return filterRefusal_.Refuses() || sortRefusal_.Refuses() ||
           (oPrimary && oPrimary->CheckForRun(!aSortOrder.empty()));
}

void tsDataSource::OptimizeSort()
{
    // For a unique sort the primary is told whether a filter still runs here. Dropping duplicates
    // before that filter could lose a key: of two rows with key A, the first is kept and then
    // rejected, and the second is already gone.
    const bool offered = oPrimary && lOptimizeSort && !aSortOrder.empty() &&
                         (!lUniqueSort || oPrimary->CanSortUniquely(static_cast<bool>(bFilterBlk)));
    cOptimizedSort = offered ? oPrimary->BuildOptimizedSort(aSortOrder) : QString();
}

void tsDataSource::ExportCfg(RecordWriter& file) const
{
    SetTessalyState(Text::WritingDataSource);
    file.WriteClassHeader(ClassName());
    file.WriteRecord(
        recordVersion, sourceLengthWidth,
        Payload().Text(cFilterExp).Logical(lOptimizeFilter).Logical(lUniqueSort).Logical(lOptimizeSort));

    file.WriteNumber(std::ssize(aSortOrder), sourceCountWidth);
    for (const tsSortOrder& entry : aSortOrder)
        file.WritePayload(sourceLengthWidth, Payload().Text(entry.cName).Logical(entry.lDescending));

    file.WriteNumber(oPrimary ? 1 : 0, sourceCountWidth);
    if (oPrimary)
        oPrimary->ExportCfg(file);
}

void tsDataSource::ImportCfg(RecordReader& file, const TableSwapList& swaps)
{
    SetTessalyState(Text::ReadingDataSource);
    Record settings = file.ReadRecord(sourceLengthWidth);
    cFilterExp = settings.Text();
    // The flags must be listed in the order in which ExportCfg writes them, since each call reads
    // the next one.
    for (bool* flag : {&lOptimizeFilter, &lUniqueSort, &lOptimizeSort})
        *flag = settings.Logical();

    aSortOrder.clear();
    for (int entries = file.ReadCount(sourceCountWidth); entries > 0; --entries) {
        Record entry = file.ReadPayload(sourceLengthWidth);
        // Inside braces evaluation runs from left to right, so the text is read before the flag;
        // as arguments of a plain call the order would be open.
        aSortOrder.push_back({entry.Text(), entry.Logical()});
    }

    if (file.ReadNumber(sourceCountWidth) > 0) {
        auto primary = CreateTableNode(file.ReadClassHeader(), this, {}, {}, nullptr);
        primary->ImportCfg(file, swaps);
        // Handed over only after its import, so that the lists are built from the complete tree.
        SetPrimary(std::move(primary));
    }
}

} // namespace tessaly
