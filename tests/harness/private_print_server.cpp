/*
 * Runs cupsd with its settings, spool and socket in a scratch directory and points this process at
 * it until the destructor restores the former server. The constructor writes the settings first,
 * then starts the daemon and polls it until it answers. Queues are administered through lpadmin,
 * while jobs are read back over IPP and from the spool folder.
 */
#include "harness/private_print_server.h"

#include "harness/locations.h"
#include "platform/spooler/print_server.h"
#include "platform/spooler/printers.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace tessaly::test {
namespace {

using namespace std::chrono_literals;

// %1 is the root folder and must end in a slash, as names follow it directly. The policy allows
// every operation without authentication, which lpadmin needs here, and hides no job attributes
// from `Jobs`.
constexpr char serverSettings[] = R"(Listen %1socket
MaxJobsPerPrinter %2
Browsing No
WebInterface No
<Policy default>
JobPrivateValues none
<Limit All>
Order deny,allow
</Limit>
</Policy>
)";

// `FileDevice` permits file: addresses, without which `AddQueue` couldn't send its queues to
// /dev/null.
constexpr char fileSettings[] = R"(FileDevice Yes
ServerRoot %1etc
RequestRoot %1spool
TempDir %1spool/tmp
CacheDir %1cache
StateDir %1state
Printcap %1printcap
AccessLog %1access.log
ErrorLog %1error.log
PageLog %1page.log
)";

QString SystemProgram(const QString& name)
{
    // Looks in these folders rather than in PATH, which often lacks /usr/sbin for ordinary users.
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"});
}

void UseServer(const QByteArray& address)
{
    // The variable reaches programs started later, such as lpadmin; `cupsSetServer` changes the
    // library already at work in this process.
    qputenv("CUPS_SERVER", address);
    cupsSetServer(address.constData());
    ForgetPrinters();
}

void Administer(const QStringList& arguments)
{
    QProcess lpadmin;
    lpadmin.start(SystemProgram("lpadmin"), arguments);
    if (!lpadmin.waitForFinished() || lpadmin.exitCode() != 0)
        throw std::runtime_error("lpadmin failed: " + lpadmin.readAllStandardError().toStdString());
    ForgetPrinters();
}

bool Answers()
{
    PrintServer server(1s);
    // A new server has no queues and replies "not found", which proves just as well that it is up.
    return server.Send(PrintServer::NewRequest(IPP_OP_CUPS_GET_PRINTERS)) ||
           cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
}

int NumberOf(ipp_t* message, const char* attribute)
{
    // A missing attribute gives 0 here, and an empty text in `TextOf`.
    return ippGetInteger(ippFindAttribute(message, attribute, IPP_TAG_INTEGER), 0);
}

QString TextOf(ipp_t* message, const char* attribute)
{
    // The zero tag matches any type, since names and keywords are both read through here.
    return QString::fromUtf8(ippGetString(ippFindAttribute(message, attribute, IPP_TAG_ZERO), 0, nullptr));
}

} // namespace

PrivatePrintServer::PrivatePrintServer() : outerServer_(qgetenv("CUPS_SERVER"))
{
    const QString root = directory_.Path();
    for (const char* folder : {"etc", "spool/tmp", "cache", "state"})
        QDir(root).mkpath(folder);
    const QString server =
        directory_.Write("cupsd.conf", QString(serverSettings).arg(root).arg(jobsPerQueue).toUtf8());
    const QString files = directory_.Write("cups-files.conf", QString(fileSettings).arg(root).toUtf8());

    // A test that crashes takes its server with it.
    daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    daemon_.start(SystemProgram("cupsd"), {"-f", "-c", server, "-s", files});
    UseServer(directory_.Path("socket").toUtf8());
    if (!daemon_.waitForStarted() || !QTest::qWaitFor(Answers, 30'000)) {
        // The destructor doesn't run when the constructor throws, so the former server has to be
        // restored here.
        UseServer(outerServer_);
        throw std::runtime_error("cupsd did not start: " + daemon_.readAllStandardError().toStdString());
    }
}

PrivatePrintServer::~PrivatePrintServer()
{
    daemon_.kill();
    // Waits until the daemon is gone, so that it no longer uses the directory when that is
    // destroyed.
    daemon_.waitForFinished();
    UseServer(outerServer_);
}

void PrivatePrintServer::AddQueue(const QString& name)
{
    const QString description = SourcePath("tests/data/printers/office.ppd");
    Administer({"-p", name, "-v", "file:///dev/null", "-P", description});
    // lpadmin without `-E` leaves a new queue stopped and refusing jobs. Only the refusal is
    // lifted, so jobs are taken and then wait.
    PrintServer(5s).Send(PrintServer::NewRequest(IPP_OP_CUPS_ACCEPT_JOBS, name));
}

void PrivatePrintServer::MakeDefault(const QString& name)
{
    Administer({"-d", name});
}

void PrivatePrintServer::RemoveQueue(const QString& name)
{
    Administer({"-x", name});
}

std::vector<PrivatePrintServer::Job> PrivatePrintServer::Jobs(const QString& queue) const
{
    PrintServer server(5s);
    // By default this answer identifies the jobs but lacks their attributes, so each job takes a
    // second request below.
    const IppMessage list = server.Send(PrintServer::NewRequest(IPP_OP_GET_JOBS, queue));
    EXPECT_TRUE(list) << server.LastError().toStdString();

    std::vector<Job> jobs;
    for (auto* id = ippFindAttribute(list.get(), "job-id", IPP_TAG_INTEGER); id;
         id = ippFindNextAttribute(list.get(), "job-id", IPP_TAG_INTEGER)) {
        // The number also names the spooled file: the first document of job 7 is spool/d00007-001.
        const int number = ippGetInteger(id, 0);
        IppMessage request = PrintServer::NewRequest(IPP_OP_GET_JOB_ATTRIBUTES, queue);
        ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", number);
        const IppMessage answer = server.Send(std::move(request));
        ipp_t* job = answer.get();
        jobs.push_back({TextOf(job, "job-name"),
                        {NumberOf(job, "media-col/media-size/x-dimension"),
                         NumberOf(job, "media-col/media-size/y-dimension")},
                        TextOf(job, "media-col/media-source"),
                        TextOf(job, "sides"),
                        NumberOf(job, "copies"),
                        directory_.Path(QString::asprintf("spool/d%05d-001", number))});
    }
    return jobs;
}

} // namespace tessaly::test
