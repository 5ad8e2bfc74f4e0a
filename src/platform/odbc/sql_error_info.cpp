#include "platform/odbc/sql_error_info.h"

#include "platform/odbc/odbc_api.h"

#include <QStringList>

#include <utility>

namespace tessaly {

SQLErrorInfo::SQLErrorInfo(SQLHandle environment, SQLHandle connection, SQLHandle statement)
{
    QStringList messages;
    const auto collect = [&](SQLSMALLINT kind, SQLHandle handle) {
        for (SQLSMALLINT record = 1; handle; ++record) {
            OdbcAnswer<SQL_SQLSTATE_SIZE + 1> state;
            OdbcAnswer<4096> message;
            SQLINTEGER nativeCode = 0;
            SQLSMALLINT length = 0;
            if (!SQL_SUCCEEDED(SQLGetDiagRec(kind, handle, record, state.Data(), &nativeCode, message.Data(),
                                             message.capacity, &length)))
                break;
            if (record == 1)
                sqlState_ = state.Text();
            messages << message.Text().trimmed();
        }
        return !messages.isEmpty();
    };
    if (!collect(SQL_HANDLE_STMT, statement) && !collect(SQL_HANDLE_DBC, connection) &&
        !collect(SQL_HANDLE_ENV, environment))
        sqlState_ = "HY000";

    messages.removeDuplicates();
    errorMessage_ = messages.join('\n').trimmed();
    if (errorMessage_.isEmpty())
        errorMessage_ = "The ODBC driver failed without giving a reason.";
}

SQLErrorInfo::SQLErrorInfo(QString sqlState, QString errorMessage)
    : sqlState_(std::move(sqlState)), errorMessage_(std::move(errorMessage))
{
}

} // namespace tessaly
