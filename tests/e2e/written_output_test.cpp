/*
 * Checks what the host does with an output name that is no plain new file: a socket that changes
 * places with a link to a table being read, and a standard output that appends to a log. The
 * fixture copies the sample's data files into one scratch folder, which is the host's data folder,
 * and keeps the outputs in another, so the tests can link to a table and compare it without
 * touching the samples. Both tests go through print and export alike.
 */
#include "harness/host.h"
#include "harness/name_swapper.h"
#include "harness/scratch.h"
#include "harness/special_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::StartsWith;

struct WrittenOutput : testing::Test {
    WrittenOutput()
    {
        for (const char* name : {"PRODUCTS.DBF", "PRODUCTS.DBT", "LOGO.BMP"})
            input.Write(name, ReadFile(SampleData() + "/" + name));
    }

    // Gives the arguments up to, but without, --output, which each test adds. The report is
    // written anew at each call. Print gets no type and writes PDF, while export is told to write
    // HTML.
    QStringList Command(const QString& command) const
    {
        const QStringList to = command == "print" ? QStringList{} : QStringList{"--type", "html"};
        return QStringList{command, input.Write("stock.rpt", ReadFile(SampleReport("stock-valuation"))),
                           "--data", input.Path()} +
               to;
    }

    ScratchDirectory input;
    ScratchDirectory output;
};

// The output's name is a socket, beside it is another name of the table that the run reads, and another
// process swaps the two names all the while: the table is never written, and each run says what it did.
TEST_F(WrittenOutput, GoesIntoNoTableThatTakesItsNameDuringTheRun)
{
    const QString table = input.Path("PRODUCTS.DBF");
    const QByteArray rows = input.Read("PRODUCTS.DBF");
    const QString target = output.Path("out.pdf");
    const QString beside = output.Path("beside");
    QElapsedTimer elapsed;
    elapsed.start();
    // The time is looked at only between rounds of two runs, so the last round may end after the
    // 30 seconds.
    for (int run = 0; run < 40 && !elapsed.hasExpired(30'000); ++run) {
        for (const QString& command : {QString("print"), QString("export")}) {
            ASSERT_TRUE(MakeSocket(target));
            // A hard link is the table itself under a second name, so a write through it would
            // show in PRODUCTS.DBF. It needs both scratch folders on one file system.
            ASSERT_EQ(link(QFile::encodeName(table).constData(), QFile::encodeName(beside).constData()), 0);
            HostResult result{};
            {
                // The inner block ends the swapper's life before the names are checked and removed
                // below.
                const NameSwapper swapper(target, beside);
                result = RunHost(Command(command) + QStringList{"--output", target});
            }
            ASSERT_EQ(input.Read("PRODUCTS.DBF"), rows) << command << " in run " << run;
            // Nothing can go to a socket, nor over the table.
            EXPECT_EQ(result.exitCode, 1) << command;
            // The message depends on which file the name led to at that moment: the table, the
            // socket, which cannot be opened as a file, or one that changed during the opening.
            EXPECT_THAT(result.errors.toStdString(),
                        AnyOf(HasSubstr("it is the file " + table.toStdString()),
                              HasSubstr("No such device or address"), HasSubstr("while it was being opened")))
                << command;
            // After the swaps either name may lead to the table, so both are checked: one with
            // plain content must hold exactly the table's rows.
            for (const QString& name : {target, beside}) {
                const auto start = PlainContent(name);
                EXPECT_TRUE(!start || *start == rows) << command << ' ' << name.toStdString();
                // Both names must be free for the next run, as link() fails on a name that exists.
                // The table keeps its own name in the input folder.
                ASSERT_EQ(unlink(QFile::encodeName(name).constData()), 0);
            }
        }
    }
}

// `--output /dev/stdout >> log.html`: the output goes after what the file holds, and the file stays itself.
TEST_F(WrittenOutput, GoesThroughStandardOutputToAFileThatItAppendsTo)
{
    for (const QString& command : {QString("print"), QString("export")}) {
        const QString log = output.Write("log", "earlier\n");
        struct stat before {};
        ASSERT_EQ(stat(QFile::encodeName(log).constData(), &before), 0);
        const auto appendToLog = [&] {
            // O_APPEND sends each write to the end of the file, as the shell's >> does. The
            // descriptor can be closed after dup2, since standard output then refers to the same
            // open file.
            const int appending = open(QFile::encodeName(log).constData(), O_WRONLY | O_APPEND);
            dup2(appending, STDOUT_FILENO);
            close(appending);
        };
        const HostResult result =
            HostProcess(Command(command) + QStringList{"--output", "/dev/stdout"}, appendToLog).Finish();
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        const QByteArray logged = output.Read("log");
        EXPECT_THAT(logged.toStdString(),
                    StartsWith(command == "print" ? "earlier\n%PDF" : "earlier\n<!DOCTYPE html>"));
        struct stat after {};
        ASSERT_EQ(stat(QFile::encodeName(log).constData(), &after), 0);
        // The same inode shows that the log was written in place and not replaced by a new file of
        // that name.
        EXPECT_EQ(after.st_ino, before.st_ino) << command;
        EXPECT_EQ(output.Entries(), QStringList{"log"});
        ASSERT_TRUE(QFile::remove(log));
    }
}

} // namespace
} // namespace tessaly::test
