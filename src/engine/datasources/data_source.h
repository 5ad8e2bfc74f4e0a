#pragma once

#include "engine/datasources/connect_request.h"
#include "engine/datasources/data_source_options.h"
#include "engine/datasources/foreign_sort_table.h"
#include "engine/datasources/rdd_table.h"
#include "engine/datasources/refusal.h"
#include "engine/datasources/sort_order.h"
#include "engine/datasources/table_swap.h"
#include "engine/expressions/expression_scope.h"
#include "engine/expressions/object_registry.h"
#include "platform/os/guarded.h"
#include "platform/runtime/value.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class RecordReader;
class RecordWriter;
class ReportContext;
class tsSQLTable;

/// A place in the rows of a data source, good until they are prepared again.
struct BookMark {
    bool bof = true;
    bool eof = true;
    NodeBookMark primary;
    NodeBookMark foreignSort;
};

/// The rows of a section: a tree of tables or queries, with the sort order and the filter that apply to the
/// rows as a whole. The primary node does the sorting and filtering whenever it can.
///
/// It is connected, prepared quickly and has its expressions compiled once. Each run then calls
/// `ExecuteExpressions` and a full `PrepareData`, walks the rows, and ends with a quick `PrepareData`.
class tsDataSource : public Registrable, public Guarded {
public:
    static constexpr QLatin1String className{"tsDataSource"};

    tsDataSource(ExpressionScope& section, ReportContext& report);
    ~tsDataSource() override;

    ExpressionScope* oSection;            ///< null once closed
    std::unique_ptr<tsRDDTable> oPrimary; ///< null when there is no table
    SortOrder aSortOrder;
    bool lUniqueSort = false;  ///< only the first row of each sort key is kept
    bool lOptimizeSort = true; ///< the primary may do the sorting
    QString cOptimizedSort;    ///< the sort as the primary took it, or empty
    QString cFilterExp;
    bool lOptimizeFilter = true; ///< the primary may do the filtering
    QString cOptimizedFilter;    ///< the filter as the primary took it, or empty
    bool lEOF = true;            ///< there is no current row
    bool lBOF = true;            ///< there has been no step since `GoTop`
    /// What a sort that the primary cannot do may hold in memory before it goes to scratch space.
    std::size_t sortMemoryBytes = ForeignSortTable::defaultMemoryBytes;

    ReportContext& Report() const { return report_; }

    // The tree

    /// All DBF tables and FROM tables, and all their fields, as of the last `RebuildTableList`.
    const std::vector<ExpressionTable*>& Tables() const { return aTables; }
    const FieldList& Fields() const { return aFlds; }
    void RebuildTableList();

    /// Closes the present tree and takes another, which may be null.
    void SetPrimary(std::unique_ptr<tsRDDTable> primary);

    /// Both make the first table the root and hang each other one below the table that its `cParentName`
    /// names; one that does not lead to the root is dropped.
    void AssignRDDTables(tsRDDTable::Children tables, const DataSourceOptions& options,
                         const TableSwapList& swaps = {});
    void AssignSQLTables(std::vector<std::unique_ptr<tsSQLTable>> tables, const QString& sourceName,
                         const DataSourceOptions& options, const TableSwapList& swaps = {});

    /// Opens the tree and adds its names to the report. False when any part of it stays unconnected.
    bool Connect2Source(const ConnectRequest& request);
    /// Closes the tree for good.
    virtual void Close();

    // Settings. Those of the primary read as empty, and answer false when written, while there is none.

    const QString& FilterExpression() const { return cFilterExp; }
    /// Compiles the text at once when the primary is connected.
    void SetFilterExpression(const QString& text);
    QString SeekExpression() const;
    bool SetSeekExpression(const QString& text);
    QString WhileExpression() const;
    bool SetWhileExpression(const QString& text);
    int StartRecord() const;
    bool SetStartRecord(int record);
    bool SetIndex(const QString& indexFile, const QString& tag);
    bool SetTableAttributes(const QString& name, const TableAttributes& attributes);

    /// Such as "CUSTOMER.CITY DESC, CUSTOMER.NAME ASC".
    QString SortOrderText() const;
    bool SortOrderUnique() const { return lUniqueSort; }
    void SetSortOrder(const QString& text, bool unique);

    // Expressions

    /// Compiles the tree's expressions and, once the section's variables are there, the filter.
    void InitExpressions(ExpressionScope& section, bool withFilter);
    /// Tries the expressions, which tells the queries what columns the sort needs.
    void ExecuteExpressions();

    /// Hands `cFilterExp` to the primary, or else compiles it. One that does not give a logical is reported
    /// and keeps every run from starting.
    void CompileFilter();
    /// Renews `cOptimizedSort`.
    void OptimizeSort();

    /// Each run tells again of what keeps runs from starting.
    void NewRun();
    /// Tells what the user must know before a run, such as sort entries that name no field, and answers
    /// whether a condition, a sort of which no entry names a field or an order of the tree keeps it from
    /// starting.
    bool CheckForRun();

    // Rows

    /// A quick preparation releases what a run needed and positions no row. A full one sorts and filters,
    /// and answers as `GoTop` does; it raises an error when that fails, and an empty one when cancelled.
    virtual bool PrepareData(bool quick);

    /// Both answer whether a row is current. After a cancel, that may be a row which the filter rejects.
    /// A file that has proved damaged since the last move is an error, so that no run ends as if it were
    /// whole.
    virtual bool GoTop();
    virtual bool SkipNext();
    /// Undoes the last `SkipNext`, and only that. False when there was none.
    virtual bool SkipPrior();

    /// Nothing when there is no table.
    std::optional<BookMark> GetBookMark() const;
    bool GotoBookMark(const std::optional<BookMark>& bookMark);

    // The report file

    /// The name under which the class is registered and stored.
    virtual QString ClassName() const { return className; }
    /// Writes the class name, the settings and the tree.
    void ExportCfg(RecordWriter& file) const;
    /// Reads what follows the class name.
    void ImportCfg(RecordReader& file, const TableSwapList& swaps);

private:
    void CompileFilter(ExpressionScope& section);
    /// Tries each field of the sort order once, so that a query selects it.
    void ReadSortFields();
    void ForeignPos();
    void SkipRejectedRows();
    void CreateForeignSort();

    ReportContext& report_;
    std::vector<ExpressionTable*> aTables;
    FieldList aFlds;
    Block bFilterBlk; ///< empty when every row of the primary passes
    Refusal filterRefusal_;
    Refusal sortRefusal_;
    std::unique_ptr<ForeignSortTable> oForeignSort;
};

} // namespace tessaly
