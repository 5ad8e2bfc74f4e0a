/*
 * Lets the queries of a report share connections and counts their uses. Each `Acquire` needs a
 * `Release`; the last one disconnects a connection that was made here, while a host's stays
 * connected and listed.
 */
#include "engine/datasources/sql/shared_connections.h"

#include "engine/support/settings.h"
#include "platform/odbc/sql_connection.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

/// The setting `LoginTimeout`, in seconds, when it is given.
int LoginTimeout()
{
    const bool given = !Settings().GetString("Engine", "LoginTimeout").isEmpty();
    return given ? Settings().GetInt("Engine", "LoginTimeout") : SQLConnection::defaultLoginTimeout;
}

} // namespace

// Starts with no uses, as the host itself does not count as one. Null is ignored.
void SharedConnections::AddHostConnection(std::shared_ptr<SQLConnection> connection)
{
    if (connection)
        entries_.push_back({std::move(connection), false, 0});
}

std::shared_ptr<SQLConnection> SharedConnections::Acquire(const QString& dataSource)
{
    // Names are compared without outer blanks or case, and the earliest entry wins, so a host's
    // connection added beforehand is preferred to a new one.
    const auto shared = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.connection->DataSource().trimmed().compare(dataSource.trimmed(), Qt::CaseInsensitive) ==
               0;
    });
    if (shared != entries_.end()) {
        ++shared->uses;
        return shared->connection;
    }
    auto connection = std::make_shared<SQLConnection>();
    connection->SetConnectOption(SQLConnectOption::AccessMode, SQLReadOnly);
    connection->SetConnectOption(SQLConnectOption::LoginTimeout, LoginTimeout());
    entries_.push_back({connection, true, 1});
    return connection;
}

void SharedConnections::Revive(SQLConnection& connection)
{
    const auto entry =
        std::ranges::find(entries_, &connection, [](const Entry& entry) { return entry.connection.get(); });
    if (entry != entries_.end() && entry->owned && connection.Lost())
        connection.Reconnect();
}

void SharedConnections::Release(const SQLConnection* connection)
{
    const auto entry =
        std::ranges::find(entries_, connection, [](const Entry& entry) { return entry.connection.get(); });
    // Uses of a host's connection are counted down too, but its entry stays. An unknown connection
    // is ignored.
    if (entry != entries_.end() && --entry->uses == 0 && entry->owned) {
        entry->connection->Disconnect();
        entries_.erase(entry);
    }
}

void SharedConnections::Clear()
{
    for (const Entry& entry : entries_) {
        if (entry.owned)
            entry.connection->Disconnect();
    }
    // Queries that still hold a pointer keep the object alive, but a later `Release` or `Revive`
    // finds no entry and does nothing.
    entries_.clear();
}

} // namespace tessaly
