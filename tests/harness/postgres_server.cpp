/*
 * Creates a new database cluster in the temporary directory, starts a server on it and returns
 * from the constructor once it accepts connections. The order there matters: the directory changes
 * owner before initdb writes to it, and initdb ends before the server starts. `Start` gives each
 * program the same account, environment and working directory, while `Run` also waits and throws
 * on failure.
 */
#include "harness/postgres_server.h"

#include "platform/os/safe_file.h"
#include "platform/runtime/error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace tessaly::test {
namespace {

constexpr int patienceMs = 60'000;

QString ProgramPath(const QString& program)
{
    const QDir versions("/usr/lib/postgresql");
    const QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return names.isEmpty() ? program : versions.filePath(names.last() + "/bin/" + program);
}

// The defaults are the process's own account, with which handing over files and switching user
// change nothing.
struct Account {
    uid_t user = getuid();
    gid_t group = getgid();
};

/// The server refuses to run as root.
Account ServerAccount()
{
    const passwd* postgres = getuid() == 0 ? getpwnam("postgres") : nullptr;
    return postgres ? Account{postgres->pw_uid, postgres->pw_gid} : Account{};
}

void HandOver(const QString& path)
{
    if (chown(qPrintable(path), ServerAccount().user, ServerAccount().group) != 0)
        throw Error("Can't hand " + path + " to the server's account");
}

} // namespace

PostgresServer::PostgresServer()
{
    const QString passwordFile = directory_.filePath("password");
    if (!ReplaceFile(passwordFile, password))
        throw Error("Can't write " + passwordFile);
    HandOver(directory_.path());
    HandOver(passwordFile);

    // The relative "data" is resolved in the working directory that `Start` sets, here and for the
    // server.
    Run("initdb", {"--no-sync", "--pgdata=data", "--encoding=UTF8", "--locale=C", "--auth=scram-sha-256",
                   "--username", user, "--pwfile", passwordFile});
    // Nobody reads the log later on, and a full pipe would stall the server.
    const QString log = directory_.filePath("log");
    server_.setStandardOutputFile(log);
    // The empty `-h` turns off TCP, so servers of parallel tests don't compete for a port. `-F`
    // skips flushing to disk, as the data needn't survive a crash.
    Start(server_, "postgres", {"-D", "data", "-F", "-k", SocketDirectory(), "-h", ""});

    QFile written(log);
    QByteArray output;
    // The wait of 20 ms for an exit also paces the polling. The log is read in the loop's step,
    // after the body has had a chance to open it.
    for (QDeadlineTimer deadline(patienceMs); !output.contains("ready to accept connections");
         output += written.readAll()) {
        if (server_.waitForFinished(20) || server_.state() == QProcess::NotRunning || deadline.hasExpired())
            throw Error("PostgreSQL did not start: " + QString::fromUtf8(output));
        if (!written.isOpen())
            written.open(QIODevice::ReadOnly);
    }
}

PostgresServer::~PostgresServer()
{
    // Without a running process the id is 0, and `kill` with 0 would signal the test's whole
    // process group.
    if (server_.processId() > 0)
        kill(static_cast<pid_t>(server_.processId()), SIGQUIT);
    server_.waitForFinished();
}

void PostgresServer::CreateDatabase(const QString& name) const
{
    // `--if-exists` covers the first use of a name, and `--force` ends sessions that would keep
    // the old database from being dropped.
    Run("dropdb", {"-h", SocketDirectory(), "-U", user, "--if-exists", "--force", name});
    Run("createdb", {"-h", SocketDirectory(), "-U", user, name});
}

void PostgresServer::Start(QProcess& process, const QString& program, const QStringList& arguments) const
{
    QProcessEnvironment environment;
    environment.insert("PGPASSWORD", password);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The group must change while the process is still root. The death signal comes last because
    // changing the user or group clears it.
    process.setChildProcessModifier([account = ServerAccount()] {
        if (setgid(account.group) != 0 || setuid(account.user) != 0)
            _exit(1);
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
    });
    process.start(ProgramPath(program), arguments);
}

void PostgresServer::Run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    Start(process, program, arguments);
    if (!process.waitForFinished(patienceMs) || process.exitCode() != 0)
        throw Error(program + " failed: " + QString::fromUtf8(process.readAll()));
}

} // namespace tessaly::test
