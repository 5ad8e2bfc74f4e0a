#pragma once

#include "engine/datasources/field_access.h"
#include "engine/datasources/rdd_table.h"
#include "engine/datasources/sql/sql_field.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/datasources/sql/statement_text.h"
#include "engine/expressions/object_registry.h"
#include "platform/odbc/sql_types.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tessaly {

class SQLConnection;
class SQLStatement;

/// How a query gets back to rows that it has read.
enum class FetchMode {
    ForwardOnly, ///< each row is kept in the result buffer table as it arrives
    Scrollable,  ///< the driver goes to any row
    Buffered,    ///< all rows are in the result buffer table
};

/// A node that reads its rows from an ODBC data source, whose name is `cDriver`. The statement selects only
/// the columns that expressions use, and runs once for each preparation, also in a child query.
/// Start record, seek and while do not apply. A failure of the driver is raised as an error with its message.
class tsSQLQuery : public tsRDDTable, public Registrable, public FieldSource {
public:
    static constexpr QLatin1String className{"tsSQLQuery"};

    explicit tsSQLQuery(tsDataSource* dataSource = nullptr, const QString& sourceName = {},
                        QString table = {}, tsRDDTable* parent = nullptr);
    ~tsSQLQuery() override;

    int nID;                                    ///< the number by which expressions reach it; 0 once closed
    std::shared_ptr<SQLConnection> oConnection; ///< one of the report's; null before the first attempt
    std::unique_ptr<tsSQLTable> oPrimary;       ///< the root of the FROM tree
    QByteArray cUserID;                         ///< scrambled
    QByteArray cPassword;                       ///< scrambled

    bool lSQLSelectAll = false;
    QString cSQLUserCols; ///< select-list items that come before the generated ones
    bool lSQLDistinct = false;
    QString cSQLFrom;
    QString cSQLWhere;
    QString cSQLFilter;
    QString cSQLGroupBy;
    QString cSQLHaving;
    QString cSQLUnion;
    QString cSQLOrderBy;
    QString cSQLColDelim;
    /// Whether the text was edited by hand.
    bool lFromChg = false;
    bool lWhereChg = false;
    bool lOrderChg = false;

    /// How long a statement may run before the user is offered to cancel it.
    std::chrono::milliseconds waitBoxDelay = std::chrono::seconds(5);

    // The tree

    /// Every column of the FROM tree, as of the last `AllAddFields2List`.
    const std::vector<std::shared_ptr<tsSQLField>>& Columns() const { return aFlds; }
    bool AddFields2List(FieldList& fields) override;
    /// Reads the columns anew from the catalogue.
    void AllAddFields2List(FieldList& fields) override;
    void AllAddName2List(QStringList& names) const override;
    /// The FROM tables stand in for the query itself.
    void AllAddTables2List(std::vector<ExpressionTable*>& tables) override;

    /// Both also reach the FROM tables, and renew the FROM and WHERE texts where those are the generated
    /// ones.
    bool SetTableAttributes(const QString& name, const TableAttributes& attributes) override;
    void ApplySwaps(const TableSwapList& swaps) override;

    // The connection

    /// Shares the report's connection to the data source, or makes it. A refused login is asked for; any
    /// other failure is shown.
    bool Connect2Source(const ConnectRequest& request) override;
    void AddFilesToRead(const ConnectRequest& request, QStringList& files) const override;
    bool Connected() const override;
    void Close() override;

    Login StoredLogin() const;
    void SetStoredLogin(const Login& login);
    /// Connects with a login that the user has typed, and stores it when the data source accepts it.
    bool TryLogin(const Login& login);
    /// The driver's message about the last attempt to connect; empty when that succeeded.
    QString ConnectErrorMessage() const;

    // The statement

    void InitExpressions(ExpressionScope& section) override;
    QString RelationKeyText(const QString& text) const override;
    /// Only column names are translated: all else reaches the server as it is written.
    QString BuildOptimizedFilter(const QString& filter) override;
    QString BuildOptimizedSort(const SortOrder& order) override;
    bool CanSortUniquely(bool) const override { return true; }

    /// Marks as used each column that a compiled expression names, or all of them for `lSQLSelectAll`.
    void MarkNamedColumns();
    /// The statement that a preparation would execute now.
    SelectStatement Statement(const PushDown& pushDown = {});

    // Rows

    /// Executes the statement, or releases its result. False when there is no row.
    bool PrepareData(bool reset, const PushDown& pushDown = {}) override;
    bool Scrollable() const;
    FetchMode Mode() const { return nFetchMode; }

    bool GoTop() override;
    bool EoF() const override { return lCursorEOF; }
    bool Seek(const Value& key, bool soft) override;
    bool GoTo(RecordNumber row) override;
    RecordNumber RecNo() const override { return nCursorRow; }
    void GotoGhostRecord() override;

    /// A positive number reads that field and marks it used, a negative one a user column, 0 the row number.
    Value FieldGet(int selector) override;
    Block BindField(int selector) override;

    void ExportCfg(RecordWriter& file) const override;
    void ImportCfg(RecordReader& file, const TableSwapList& swaps) override;

private:
    /// Shared with every compiled expression that names one column.
    struct ColumnClaim {
        GuardedPtr<tsSQLQuery> query;
    };

    QString WhyNotConnected() const override;
    Login LoginFor(const ConnectRequest& request) const;
    bool Connect(QWidget* owner, const Login& login);
    void ChangeFromTree(const std::function<void(tsSQLTable&)>& change);

    void ExecuteSQLStatement(const PushDown& pushDown);
    SQLResult ExecuteAndWait();
    void BindColumns();
    /// How many columns of the result come before the generated ones.
    int UserColumnsDelivered();
    void BindUserColumns();
    void Bind(const std::shared_ptr<tsSQLField>& column);
    void ReleaseResult();
    [[noreturn]] void RaiseStatementError() const;
    /// Whether a fetch delivered a row; raises the error of one that failed.
    bool Fetched(SQLResult result) const;

    void CreateResultBuffer();
    bool FetchIntoBuffer();
    void ForceFillBuffer();
    void CopyDataBuffer2DBF();
    void CopyDBF2DataBuffer();
    int ExpressionArea() const override { return 0; }
    void OrderByRelation() override;

    void StepForward() override;
    bool SettleOnCursorRow(SQLResult fetch, RecordNumber row);
    bool SettleOnBufferRow();

    std::unique_ptr<SQLStatement> oStatement;
    std::vector<std::shared_ptr<tsSQLField>> aFlds;
    std::vector<std::shared_ptr<tsSQLField>> aUserCols;
    std::vector<std::shared_ptr<tsSQLField>> boundColumns_; ///< in the order of the result
    std::map<int, std::shared_ptr<ColumnClaim>> claims_;    ///< by field number
    FetchMode nFetchMode = FetchMode::ForwardOnly;
    bool hasResult_ = false;
    bool lCursorEOF = false;
    RecordNumber nCursorRow = 0; ///< 0 on the ghost row
};

/// The first query at or below `node` whose display name in upper case is `name`, or any query for an empty
/// name. Null when there is none.
tsSQLQuery* LocateSQLQuery(tsRDDTable* node, const QString& name);

} // namespace tessaly
