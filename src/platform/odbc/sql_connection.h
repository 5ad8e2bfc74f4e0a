#pragma once

#include "platform/odbc/sql_error_info.h"
#include "platform/odbc/sql_types.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class SQLStatement;

enum class SQLConnectOption { AccessMode = 101, LoginTimeout = 103 };
enum SQLAccessMode { SQLReadWrite = 0, SQLReadOnly = 1 };

/// Facts about a driver that are texts.
enum class SQLTextInfo {
    PatternEscape = 14,
    DatabaseName = 16,
    IdentifierQuote = 29,
    QualifierSeparator = 41
};
/// Facts about a driver that are numbers.
enum class SQLNumberInfo { FetchDirections = 8, QualifierLocation = 114, AsyncMode = 10021 };
enum SQLQualifierLocation { SQLQualifierAtStart = 1, SQLQualifierAtEnd = 2 };

/// A connection to an ODBC data source. It never prompts and shows nothing: a call that fails answers so
/// and leaves the reason in ErrInfo(). Statements share its ownership, so make it with std::make_shared.
class SQLConnection {
public:
    /// How many seconds Connect() waits for a server that does not answer, unless the option LoginTimeout
    /// says otherwise; 0 waits as long as the driver does.
    static constexpr int defaultLoginTimeout = 30;

    SQLConnection();
    SQLConnection(const SQLConnection&) = delete;
    SQLConnection& operator=(const SQLConnection&) = delete;
    virtual ~SQLConnection();

    /// Takes effect at the next Connect(). A driver may ignore it.
    void SetConnectOption(SQLConnectOption option, int value);

    /// Ends an earlier connection and makes a new one. An empty user id or password leaves it to the
    /// data source's own settings.
    bool Connect(const QString& dataSource, const QString& userId = {}, const QString& password = {});
    /// Also drops the connection's statements; their later calls fail.
    void Disconnect();
    bool Connected() const { return connected_; }
    /// Whether the driver has found that the server is gone, so that nothing more can be done with it, or
    /// whether Reconnect() has failed since.
    bool Lost() const;
    /// Connects again with the data source and login of the last Connect() that succeeded.
    bool Reconnect();

    /// The name last given to Connect(), whether or not that succeeded.
    const QString& DataSource() const { return dataSource_; }
    /// The login of the last Connect() that succeeded.
    const QString& UserID() const { return userId_; }
    const QString& Password() const { return password_; }

    /// Why the last Connect() failed; nothing when it succeeded.
    const std::optional<SQLErrorInfo>& ErrInfo() const { return errInfo_; }

    /// The driver's answer; empty or 0 when it gives none.
    QString Info(SQLTextInfo type) const;
    unsigned Info(SQLNumberInfo type) const;

    /// Whether ExtendedFetch() can go to the next, first, prior and any numbered row.
    virtual bool Scrollable() const;

    SQLHandle EnvHandle() const { return environment_; }
    SQLHandle ConnHandle() const { return connection_; }

private:
    friend class SQLStatement;

    /// Notes the files that the connection reads, so that no output goes over them.
    void NoteInputs() const;

    /// The driver's answer as it gives it, which need not be UTF-8.
    QByteArray InfoBytes(SQLTextInfo type) const;

    SQLHandle environment_ = nullptr;
    SQLHandle connection_ = nullptr;
    bool connected_ = false;
    bool lost_ = false;
    QString dataSource_;
    QString userId_;
    QString password_;
    std::optional<SQLErrorInfo> errInfo_;
    std::vector<SQLStatement*> statements_;
};

/// The names of the user's and the machine's ODBC data sources.
QStringList SQLListDataSources();

} // namespace tessaly
