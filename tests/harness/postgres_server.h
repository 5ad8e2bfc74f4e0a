#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tessaly::test {

/// A PostgreSQL server in a scratch directory, reached through a socket there. It can't outlive the process.
class PostgresServer {
public:
    static constexpr const char* user = "reporter";
    /// Holds the characters that would break a connection string.
    static constexpr const char* password = "s3;cr}et{=%41+'x";

    PostgresServer();
    ~PostgresServer();

    QString SocketDirectory() const { return directory_.path(); }
    void CreateDatabase(const QString& name) const;

private:
    void Start(QProcess& process, const QString& program, const QStringList& arguments) const;
    void Run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir directory_;
    QProcess server_;
};

} // namespace tessaly::test
