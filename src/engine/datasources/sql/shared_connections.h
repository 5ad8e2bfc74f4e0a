#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace tessaly {

class SQLConnection;

/// The SQL connections of a report. All its queries on one ODBC data source share a connection.
class SharedConnections {
public:
    struct Entry {
        std::shared_ptr<SQLConnection> connection;
        bool owned = false; ///< made by the report; a host's connection is never disconnected
        int uses = 0;
    };

    SharedConnections() = default;
    SharedConnections(const SharedConnections&) = delete;
    SharedConnections& operator=(const SharedConnections&) = delete;

    void AddHostConnection(std::shared_ptr<SQLConnection> connection);

    /// Takes a use of the first connection to the data source, whose name may be in any case. When there is
    /// none, that is a new read-only one for the caller to connect, which waits for the server as long as the
    /// setting `LoginTimeout` says.
    std::shared_ptr<SQLConnection> Acquire(const QString& dataSource);

    /// Connects an owned connection again when its server was lost, so that a report can run again once the
    /// server is back; until that succeeds, each call tries again. A host's connection is left to the host.
    void Revive(SQLConnection& connection);

    /// Gives a use back. An owned connection ends with its last use.
    void Release(const SQLConnection* connection);

    /// Disconnects the owned connections and forgets all.
    void Clear();

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace tessaly
