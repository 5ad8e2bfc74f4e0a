#pragma once

#include "platform/odbc/sql_error_info.h"
#include "platform/odbc/sql_types.h"

#include <QString>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>

namespace tessaly {

class ColumnBuffer;
class SQLConnection;

enum class SQLStatementOption { MaxRows = 1, AsyncEnable = 4, CursorType = 6, Concurrency = 7 };
enum SQLCursorType { SQLCursorForwardOnly = 0, SQLCursorDynamic = 2 };
enum SQLConcurrency { SQLConcurReadOnly = 1 };

enum class SQLFreeOption { Close = 0, Drop = 1, Unbind = 2 };
enum class SQLFetchType { Next = 1, First = 2, Absolute = 5 };

/// One statement and its result cursor. A call that fails answers so and leaves the reason in ErrInfo();
/// that includes every call while the connection is not connected.
class SQLStatement {
public:
    explicit SQLStatement(std::shared_ptr<SQLConnection> connection, QString text = {});
    SQLStatement(const SQLStatement&) = delete;
    SQLStatement& operator=(const SQLStatement&) = delete;
    /// Cancels an execution that is still running, and waits for it.
    virtual ~SQLStatement();

    SQLConnection& Connection() const { return *connection_; }
    /// Null until the statement is first used, and after it was dropped.
    SQLHandle StatementHandle() const { return handle_; }

    /// The reason for the latest failure since Prepare().
    const std::optional<SQLErrorInfo>& ErrInfo() const { return errInfo_; }

    const QString& SQLString() const { return text_; }
    void SetSQLString(QString text);

    /// Answers whether the driver took the option. A refusal is no failure and leaves ErrInfo() alone.
    bool SetStatementOption(SQLStatementOption option, unsigned value);

    /// Closes the cursor and hands the text to the driver.
    bool Prepare();

    /// Executes the statement, preparing it first if need be. While the option AsyncEnable is on, each call
    /// waits only a moment and answers StillExecuting until the result is there, whether or not the
    /// driver has an asynchronous mode. Meanwhile use nothing of the connection but Execute() and Cancel().
    SQLResult Execute();
    /// Asks the driver to end the running execution; a later Execute() answers how it ended.
    SQLResult Cancel();

    /// Columns count from 1.
    int ColumnCount();
    std::optional<SQLColumnInfo> DescribeCol(int column);
    /// Has every fetch fill the buffer, which the statement keeps alive until it is unbound.
    bool BindCol(int column, std::shared_ptr<ColumnBuffer> buffer);

    /// The next row of a forward-only walk. Don't mix it with ExtendedFetch() on one result.
    SQLResult Fetch();
    /// A row of a scrollable result. Rows count from 1; any other number answers NoData.
    SQLResult ExtendedFetch(SQLFetchType type, std::int64_t row = 0);

    /// First ends an execution that is still running. A dropped statement starts afresh at its next use.
    void FreeStmt(SQLFreeOption option);

protected:
    /// Allocates the handle unless there is one.
    bool Allocate();
    /// Turns an ODBC return code into a result, keeping the diagnostics of a failure.
    SQLResult Checked(int code);

private:
    SQLResult PollWorker();
    SQLResult PollDriver();
    void AbandonExecution();

    std::shared_ptr<SQLConnection> connection_;
    SQLHandle handle_ = nullptr;
    QString text_;
    bool prepared_ = false;
    bool useWorker_ = false;
    bool executing_ = false;
    bool cancelled_ = false;
    std::future<short> worker_;
    std::map<int, std::shared_ptr<ColumnBuffer>> buffers_;
    std::optional<SQLErrorInfo> errInfo_;
};

} // namespace tessaly
