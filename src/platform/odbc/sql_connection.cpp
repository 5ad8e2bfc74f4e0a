#include "platform/odbc/sql_connection.h"

#include "platform/odbc/database_file.h"
#include "platform/odbc/odbc_api.h"
#include "platform/odbc/odbc_settings.h"
#include "platform/odbc/sql_statement.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"

#include <QRegularExpression>

#include <sys/stat.h>

namespace tessaly {
namespace {

SQLHandle NewEnvironment()
{
    InstallerLibrary();
    SQLHandle environment = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment)))
        return nullptr;
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, AsAttribute(SQL_OV_ODBC3), 0);
    return environment;
}

/// The PostgreSQL driver gives every failed connection the same state, so only the wording tells a refused
/// login from a server that is down.
bool IsRefusedLogin(const SQLErrorInfo& error)
{
    static const QRegularExpression wording(
        R"(authentication failed|no password supplied|no PostgreSQL user name|role ".*" does not exist)");
    return error.SQLState().startsWith("28") ||
           (error.SQLState().startsWith("08") && error.ErrorMessage().contains(wording));
}

/// As the driver manager says it of a data source that it cannot reach.
constexpr QLatin1String unableToConnectState{"08001"};

/// The file of a database that a driver would create where it is missing, as SQLite's does, leaving an empty
/// database behind in place of the one that the data source was meant to name.
std::optional<QString> MissingDatabaseOf(const QString& dataSource)
{
    const auto file = DatabaseFileNamedFor(dataSource);
    struct stat status {};
    return file && ::stat(EncodeFileName(*file).constData(), &status) != 0 ? file : std::nullopt;
}

} // namespace

SQLConnection::SQLConnection() : environment_(NewEnvironment())
{
    SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection_);
    // Without a limit, a server that takes the connection and never answers would hold the caller for good.
    SetConnectOption(SQLConnectOption::LoginTimeout, defaultLoginTimeout);
}

SQLConnection::~SQLConnection()
{
    Disconnect();
    SQLFreeHandle(SQL_HANDLE_DBC, connection_);
    SQLFreeHandle(SQL_HANDLE_ENV, environment_);
}

void SQLConnection::SetConnectOption(SQLConnectOption option, int value)
{
    SQLSetConnectAttr(connection_, static_cast<SQLINTEGER>(option), AsAttribute(value), SQL_IS_UINTEGER);
}

bool SQLConnection::Connect(const QString& dataSource, const QString& userId, const QString& password)
{
    Disconnect();
    dataSource_ = dataSource;
    errInfo_.reset();
    if (const auto missing = MissingDatabaseOf(dataSource)) {
        errInfo_ = SQLErrorInfo(unableToConnectState,
                                QString("The database file %1 of the data source %2 does not exist")
                                    .arg(*missing, dataSource.trimmed()));
        return false;
    }

    // Separate arguments, not a connection string, in which a ";" would start a setting of its own.
    connected_ =
        SQL_SUCCEEDED(SQLConnect(connection_, OdbcText(dataSource.trimmed()).Data(), SQL_NTS,
                                 OdbcText(userId).Data(), SQL_NTS, OdbcText(password).Data(), SQL_NTS));
    if (connected_) {
        lost_ = false;
        userId_ = userId;
        password_ = password;
        NoteInputs();
        return true;
    }

    const SQLErrorInfo error(environment_, connection_, nullptr);
    errInfo_ =
        IsRefusedLogin(error) ? SQLErrorInfo(SQLErrorInfo::LoginRefusedState, error.ErrorMessage()) : error;
    return false;
}

void SQLConnection::NoteInputs() const
{
    // The driver manager reads its settings again for each connection.
    for (const QString& settings : OdbcSettingsFiles())
        NoteAwaitedInput(settings);
    // A driver that keeps its tables in one file, as SQLite's does, names that file here.
    if (const auto file = DatabaseFileOf(InfoBytes(SQLTextInfo::DatabaseName))) {
        NoteInput(*file);
        for (const QString& companion : DatabaseCompanions(*file))
            NoteAwaitedInput(companion);
    }
}

void SQLConnection::Disconnect()
{
    if (!connected_)
        return;
    for (SQLStatement* statement : statements_)
        statement->FreeStmt(SQLFreeOption::Drop);
    // A driver refuses to disconnect inside a transaction, which a cursor may have begun.
    if (!SQL_SUCCEEDED(SQLDisconnect(connection_))) {
        SQLEndTran(SQL_HANDLE_DBC, connection_, SQL_ROLLBACK);
        SQLDisconnect(connection_);
    }
    connected_ = false;
}

bool SQLConnection::Lost() const
{
    if (lost_)
        return true;
    SQLUINTEGER dead = SQL_CD_FALSE;
    return connected_ &&
           SQL_SUCCEEDED(
               SQLGetConnectAttr(connection_, SQL_ATTR_CONNECTION_DEAD, &dead, sizeof dead, nullptr)) &&
           dead == SQL_CD_TRUE;
}

bool SQLConnection::Reconnect()
{
    const QString dataSource = dataSource_;
    const QString userId = userId_;
    const QString password = password_;
    lost_ = !Connect(dataSource, userId, password);
    return !lost_;
}

QString SQLConnection::Info(SQLTextInfo type) const
{
    return QString::fromUtf8(InfoBytes(type));
}

QByteArray SQLConnection::InfoBytes(SQLTextInfo type) const
{
    // Room for a path, which the name of a database may be.
    QByteArray answer(4096, '\0');
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(connection_, static_cast<SQLUSMALLINT>(type), answer.data(),
                                  static_cast<SQLSMALLINT>(answer.size()), &length)))
        return {};
    answer.truncate(qstrnlen(answer.constData(), answer.size()));
    return answer;
}

unsigned SQLConnection::Info(SQLNumberInfo type) const
{
    const auto ask = [&](auto answer) -> unsigned {
        SQLGetInfo(connection_, static_cast<SQLUSMALLINT>(type), &answer, sizeof answer, nullptr);
        return answer;
    };
    return type == SQLNumberInfo::QualifierLocation ? ask(SQLUSMALLINT{}) : ask(SQLUINTEGER{});
}

bool SQLConnection::Scrollable() const
{
    constexpr unsigned needed =
        SQL_FD_FETCH_NEXT | SQL_FD_FETCH_FIRST | SQL_FD_FETCH_PRIOR | SQL_FD_FETCH_ABSOLUTE;
    SQLUSMALLINT exists = SQL_FALSE;
    return SQLGetFunctions(connection_, SQL_API_SQLEXTENDEDFETCH, &exists) == SQL_SUCCESS &&
           exists == SQL_TRUE && (Info(SQLNumberInfo::FetchDirections) & needed) == needed;
}

QStringList SQLListDataSources()
{
    const SQLConnection manager;
    QStringList names;
    OdbcAnswer<256> name;
    OdbcAnswer<256> driver;
    SQLSMALLINT length = 0;
    while (SQL_SUCCEEDED(SQLDataSources(manager.EnvHandle(),
                                        names.isEmpty() ? SQL_FETCH_FIRST : SQL_FETCH_NEXT, name.Data(),
                                        name.capacity, &length, driver.Data(), driver.capacity, &length)))
        names << name.Text();
    names.removeDuplicates();
    return names;
}

} // namespace tessaly
