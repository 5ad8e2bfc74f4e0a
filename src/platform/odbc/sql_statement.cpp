#include "platform/odbc/sql_statement.h"

#include "platform/odbc/column_buffer.h"
#include "platform/odbc/odbc_api.h"
#include "platform/odbc/sql_connection.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <type_traits>
#include <utility>

namespace tessaly {
namespace {

constexpr std::chrono::milliseconds pollPause{20};

} // namespace

SQLStatement::SQLStatement(std::shared_ptr<SQLConnection> connection, QString text)
    : connection_(connection ? std::move(connection) : std::make_shared<SQLConnection>()),
      text_(std::move(text))
{
    connection_->statements_.push_back(this);
}

SQLStatement::~SQLStatement()
{
    FreeStmt(SQLFreeOption::Drop);
    std::erase(connection_->statements_, this);
}

bool SQLStatement::Allocate()
{
    if (handle_)
        return true;
    if (!connection_->Connected()) {
        errInfo_.emplace(
            "08003",
            QString("There is no connection to the data source \"%1\".").arg(connection_->DataSource()));
        return false;
    }
    return Succeeded(Checked(SQLAllocHandle(SQL_HANDLE_STMT, connection_->ConnHandle(), &handle_)));
}

SQLResult SQLStatement::Checked(int code)
{
    const auto result = static_cast<SQLResult>(code);
    if (Succeeded(result) || result == SQLResult::NoData || result == SQLResult::StillExecuting)
        return result;
    errInfo_.emplace(connection_->EnvHandle(), connection_->ConnHandle(), handle_);
    return SQLResult::Failure;
}

void SQLStatement::SetSQLString(QString text)
{
    text_ = std::move(text);
    prepared_ = false;
}

bool SQLStatement::SetStatementOption(SQLStatementOption option, unsigned value)
{
    if (!Allocate())
        return false;
    // A driver without an asynchronous mode may accept the option all the same, and then block.
    if (option == SQLStatementOption::AsyncEnable &&
        connection_->Info(SQLNumberInfo::AsyncMode) == SQL_AM_NONE) {
        useWorker_ = value != 0;
        return true;
    }
    return SQL_SUCCEEDED(SQLSetStmtAttr(handle_, static_cast<SQLINTEGER>(option), AsAttribute(value), 0));
}

bool SQLStatement::Prepare()
{
    FreeStmt(SQLFreeOption::Close);
    errInfo_.reset();
    prepared_ = false;
    if (!Allocate())
        return false;

    OdbcText text(text_);
    SQLResult result;
    while ((result = Checked(SQLPrepare(handle_, text.Data(), SQL_NTS))) == SQLResult::StillExecuting)
        std::this_thread::sleep_for(pollPause);
    prepared_ = Succeeded(result);
    return prepared_;
}

SQLResult SQLStatement::Execute()
{
    if (!executing_) {
        if (!prepared_ && !Prepare())
            return SQLResult::Failure;
        FreeStmt(SQLFreeOption::Close);
        cancelled_ = false;
        if (useWorker_)
            worker_ = std::async(std::launch::async, SQLExecute, handle_);
    }
    const SQLResult result = worker_.valid() ? PollWorker() : PollDriver();
    executing_ = result == SQLResult::StillExecuting;
    return result;
}

SQLResult SQLStatement::PollWorker()
{
    if (worker_.wait_for(pollPause) == std::future_status::ready)
        return Checked(worker_.get());
    // A request that came before the statement reached the server was lost.
    if (cancelled_)
        SQLCancel(handle_);
    return SQLResult::StillExecuting;
}

SQLResult SQLStatement::PollDriver()
{
    const SQLResult result = Checked(SQLExecute(handle_));
    if (result == SQLResult::StillExecuting)
        std::this_thread::sleep_for(pollPause);
    return result;
}

SQLResult SQLStatement::Cancel()
{
    if (!executing_)
        return SQLResult::Success;
    cancelled_ = true;
    // Once the worker is done, SQLCancel would discard the diagnostics or the rows that Execute() answers
    // with.
    if (worker_.valid() && worker_.wait_for(std::chrono::seconds{0}) == std::future_status::ready)
        return SQLResult::Success;
    return Checked(SQLCancel(handle_));
}

void SQLStatement::AbandonExecution()
{
    Cancel();
    while (executing_)
        Execute();
}

int SQLStatement::ColumnCount()
{
    SQLSMALLINT count = 0;
    return Allocate() && Succeeded(Checked(SQLNumResultCols(handle_, &count))) ? count : 0;
}

std::optional<SQLColumnInfo> SQLStatement::DescribeCol(int column)
{
    OdbcAnswer<512> name;
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    SQLSMALLINT decimals = 0;
    SQLSMALLINT nullable = 0;
    if (!Allocate() ||
        !Succeeded(Checked(SQLDescribeCol(handle_, static_cast<SQLUSMALLINT>(column), name.Data(),
                                          name.capacity, &nameLength, &type, &size, &decimals, &nullable))))
        return std::nullopt;

    OdbcAnswer<128> typeName;
    SQLColAttribute(handle_, static_cast<SQLUSMALLINT>(column), SQL_DESC_TYPE_NAME, typeName.Data(),
                    typeName.capacity, &nameLength, nullptr);

    // Some drivers answer SQL_NO_TOTAL for a size they don't know.
    const auto knownSize = std::clamp<SQLLEN>(static_cast<SQLLEN>(size), 0, std::numeric_limits<int>::max());
    return SQLColumnInfo{name.Text(), SQLTypeFromCode(type, typeName.Text()), static_cast<int>(knownSize),
                         std::max<int>(decimals, 0)};
}

bool SQLStatement::BindCol(int column, std::shared_ptr<ColumnBuffer> buffer)
{
    static_assert(std::is_same_v<SQLLEN, decltype(buffer->indicator_)>);
    if (!Allocate() || !Succeeded(Checked(SQLBindCol(
                           handle_, static_cast<SQLUSMALLINT>(column), buffer->CType(), buffer->value_.data(),
                           static_cast<SQLLEN>(buffer->value_.size()), &buffer->indicator_))))
        return false;
    buffers_[column] = std::move(buffer);
    return true;
}

SQLResult SQLStatement::Fetch()
{
    return Allocate() ? Checked(SQLFetch(handle_)) : SQLResult::Failure;
}

SQLResult SQLStatement::ExtendedFetch(SQLFetchType type, std::int64_t row)
{
    if (!Allocate())
        return SQLResult::Failure;
    // ODBC would count a negative row from the end.
    if (type == SQLFetchType::Absolute && row < 1)
        return SQLResult::NoData;

    SQLULEN fetched = 0;
    SQLUSMALLINT status = SQL_ROW_SUCCESS;
    const SQLRETURN code = SQLExtendedFetch(handle_, static_cast<SQLUSMALLINT>(type), row, &fetched, &status);
    // A row that could not be converted is only a warning to ODBC.
    return Checked(SQL_SUCCEEDED(code) && status == SQL_ROW_ERROR ? SQL_ERROR : code);
}

void SQLStatement::FreeStmt(SQLFreeOption option)
{
    if (!handle_)
        return;
    AbandonExecution();
    if (option == SQLFreeOption::Drop) {
        SQLFreeHandle(SQL_HANDLE_STMT, std::exchange(handle_, nullptr));
        prepared_ = false;
        useWorker_ = false;
    } else {
        SQLFreeStmt(handle_, static_cast<SQLUSMALLINT>(option));
    }
    if (option != SQLFreeOption::Close)
        buffers_.clear();
}

} // namespace tessaly
