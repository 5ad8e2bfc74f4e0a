#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tessaly {

/// A login to an ODBC data source, in plain text.
struct Login {
    QString userId;
    QString password;
};

/// What a report tells its tables and queries when it connects them.
struct ConnectRequest {
    QWidget* owner = nullptr; ///< of the dialogs that ask for a missing table or a login
    QString dataPath;         ///< where tables are looked for first
    QString reportPath;       ///< and last
    /// What the host gave takes the place of every stored login.
    std::optional<QString> userId;
    std::optional<QString> password;
    /// Handed down by a query, for child queries that have no login of their own.
    Login parentLogin;
};

} // namespace tessaly
