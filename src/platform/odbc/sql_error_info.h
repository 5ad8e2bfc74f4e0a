#pragma once

#include "platform/odbc/sql_types.h"

#include <QString>

namespace tessaly {

/// The diagnostics of a failed ODBC call.
class SQLErrorInfo {
public:
    /// Collects what the innermost of the handles that has anything to say reports. Handles may be null.
    SQLErrorInfo(SQLHandle environment, SQLHandle connection, SQLHandle statement);
    SQLErrorInfo(QString sqlState, QString errorMessage);

    /// The five-character state.
    const QString& SQLState() const { return sqlState_; }
    /// The driver's message; never empty.
    const QString& ErrorMessage() const { return errorMessage_; }

    /// The state of a refused or missing login, whatever the driver itself calls it.
    static constexpr QLatin1String LoginRefusedState{"28000"};
    bool LoginRefused() const { return sqlState_ == LoginRefusedState; }

private:
    QString sqlState_;
    QString errorMessage_;
};

} // namespace tessaly
