/*
 * Checks the handling of file names, temporary files and report files against the real file
 * system. The temporary file tests share a fixture that points the TempPath setting at a scratch
 * folder, where the process gets a folder of its own with the first name it asks for. Several
 * tests run a child process that exits or is killed, because what counts is what remains on disk
 * afterwards. Messages to the user are read back from Prompted().
 */
#include "engine/support/files.h"

#include "engine/support/errors.h"
#include "engine/support/file_names.h"
#include "engine/support/settings.h"
#include "engine/support/temp_files.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "platform/dbf/paged_file.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FileNames, ShowTheBytesThatAreNoUtf8AsTheSystemWritesThem)
{
    const ScratchDirectory scratch;
    // The bytes E9 and F4 are Latin-1 letters and no valid UTF-8 here. They are shown in octal, so
    // E9 becomes \351 and F4 becomes \364.
    const QByteArray folder = QFile::encodeName(scratch.Path()) + "D\xe9p\xf4t";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QString report = DecodeFileName(folder + "/r\xe9sum\xe9.rpt");
    const std::string shown = (scratch.Path() + R"(D\351p\364t/r\351sum\351.rpt)").toStdString();

    EXPECT_FALSE(OpenReportFile(report));
    ASSERT_EQ(Prompted().Shown().size(), 1);
    EXPECT_THAT(Prompted().Shown().front().toStdString(), testing::HasSubstr(shown));
    Prompted().messages.clear();

    ShowError(Error("The file " + report + " was not found"));
    ASSERT_EQ(Prompted().errors.size(), 1);
    EXPECT_THAT(Prompted().errors.front().toStdString(), testing::HasSubstr(shown));
    Prompted().errors.clear();
    EXPECT_EQ(::rmdir(folder.constData()), 0);
}

TEST(FileNames, SplitIntoUpperCaseParts)
{
    // The extension keeps at most its dot and three letters, so .Html gives .HTM, and only the
    // last dot of the name itself counts. "ab:" is too long for a drive, yet it is cut from the
    // name all the same.
    for (auto [name, drive, path, base, extension] :
         {std::tuple{" c:\\Data\\Sub\\Report.Html ", "C:", "\\DATA\\SUB\\", "REPORT", ".HTM"},
          {"C:\\DIR.X\\FILE", "C:", "\\DIR.X\\", "FILE", ""},
          {"/srv/a.b/orders.v2.dbf", "", "/SRV/A.B/", "ORDERS.V2", ".DBF"},
          {"\\\\server\\share\\report.", "", "\\\\SERVER\\SHARE\\", "REPORT", "."},
          {"ab:file.x", "", "", "FILE", ".X"},
          {"", "", "", "", ""}}) {
        EXPECT_THAT((QStringList{ParseDrive(name), ParsePath(name), ParseWoExt(name), ParseExt(name)}),
                    ElementsAre(drive, path, base, extension));
    }
}

struct TempFiles : testing::Test {
    TempFiles()
    {
        QDir().mkdir(scratch.Path("Temp"));
        Settings().WriteString("Environment", "TempPath", scratch.Path("Temp"));
    }

    ScratchSettings scratch;
};

/// The folder of this process's temporary files.
QString OwnFolder()
{
    // Asking for a name makes the folder if there is none, so this call has an effect of its own.
    // The result ends in a separator, which callers chop off to name the folder itself.
    return DirectoryOf(TempFile("x"));
}

TEST_F(TempFiles, GetNewNamesInAFolderOfTheirOwn)
{
    namespace fs = std::filesystem;
    // Another user cannot stop printing by taking the names that a folder would get.
    scratch.Write("Temp/Ts2/open to all");
    QFile::link(scratch.Path(), scratch.Path("Temp/Ts2-%1").arg(UserNumber()));
    QFile::link(scratch.Path(), scratch.Path("Temp/Ts2-%1").arg(getpid()));

    const QString first = TempFile("dbf");
    const QString second = TempFile(".DBF");
    EXPECT_NE(first, second);
    for (const QString& name : {first, second}) {
        // The six characters after the process number vary, so names taken beforehand do not get
        // in the way. The extension comes out in upper case with one dot, whether it was given as
        // "dbf" or ".DBF".
        EXPECT_THAT(
            name.toStdString(),
            testing::MatchesRegex(
                scratch.Path("Temp/Ts2-%1-[A-Za-z0-9]{6}/TS[0-9A-F]{8}[.]DBF").arg(getpid()).toStdString()));
        // TempFile hands out a name only; the file is left for the caller to make.
        EXPECT_FALSE(FileExists(name));
        EXPECT_TRUE(IsTempFile(name));
    }
    EXPECT_EQ(DirectoryOf(first), DirectoryOf(TsGetTempFileName()));
    EXPECT_FALSE(IsTempFile(scratch.Path("Temp/Ts2/open to all")));
    const fs::path folder = DirectoryOf(first).toStdString();
    // The path ends in a separator, so parent_path() merely drops that and still means the folder
    // itself. symlink_status does not follow links, so a link in the folder's place would fail the
    // next check.
    EXPECT_EQ(fs::symlink_status(folder.parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder.parent_path())));
}

TEST_F(TempFiles, GoToANewFolderWhenTheirsIsReplaced)
{
    // Where the parent folder is open to others, ours may be moved away and a link to another user's folder
    // put in its place; a cleaner may remove it, and a folder of the same name be made.
    const QString elsewhere = scratch.Path("elsewhere");
    QDir().mkdir(elsewhere);
    const QString first = OwnFolder().chopped(1);
    ASSERT_TRUE(ReplaceFile(TempFile("UND"), "undo"));
    ASSERT_TRUE(QDir().rename(first, scratch.Path("moved")));
    ASSERT_TRUE(QFile::link(elsewhere, first));
    const QString second = OwnFolder().chopped(1);
    EXPECT_NE(second, first);
    // The old path now leads to "elsewhere", so the undo file can only have been removed by way of
    // the folder itself, wherever it had moved.
    EXPECT_THAT(scratch.Entries("moved"), IsEmpty()) << "what was written in the folder that was moved";

    ASSERT_TRUE(QDir().rmdir(second));
    // This time a real folder takes the name, so a check that merely looked for a link would
    // accept it.
    ASSERT_TRUE(QDir().mkdir(second));
    const QString third = OwnFolder().chopped(1);
    EXPECT_NE(third, second);
    EXPECT_EQ(DirectoryOf(third), scratch.Path("Temp/"));

    TempKiller();
    EXPECT_THAT(scratch.Entries("elsewhere"), IsEmpty());
    // The link and the remade folder stay, as neither was made by the code under test. The third
    // folder was, and it is gone.
    EXPECT_THAT(scratch.Entries("Temp"),
                testing::UnorderedElementsAre(FileNameOf(first), FileNameOf(second)));
}

TEST_F(TempFiles, KeepComingWhereverTheSettingHasPointedBefore)
{
    const auto madeIn = [&](const QString& parent) {
        Settings().WriteString("Environment", "TempPath", parent);
        // Chopping the separator makes DirectoryOf give the parent of the process's folder, which
        // must be the one just set.
        return DirectoryOf(OwnFolder().chopped(1)) == WithSeparator(parent);
    };
    // A user who points the setting somewhere new now and then over a long day; a cleaner takes the old.
    for (int round = 0; round < 40; ++round) {
        const QString parent = scratch.Path(QString("gone%1").arg(round));
        ASSERT_TRUE(QDir().mkdir(parent));
        EXPECT_TRUE(madeIn(parent)) << round;
        ASSERT_TRUE(QDir(parent).removeRecursively());
    }
    // Folders that stay are all held at once.
    for (int round = 0; round < 20; ++round) {
        const QString parent = scratch.Path(QString("kept%1").arg(round));
        ASSERT_TRUE(QDir().mkdir(parent));
        EXPECT_TRUE(madeIn(parent)) << round;
    }
    // Back where the setting pointed first: that folder's place went to another, so a new one is made.
    const QString first = scratch.Path("gone0");
    ASSERT_TRUE(QDir().mkdir(first));
    EXPECT_TRUE(madeIn(first));
    EXPECT_TRUE(QDir(OwnFolder()).exists());
}

TEST_F(TempFiles, GoWhereTheSystemPutsThemWithoutASettingOrWhereTMPDIRIsNoFolder)
{
    Settings().WriteString("Environment", "TempPath", {});
    const QByteArray outer = qgetenv("TMPDIR");
    for (const QString& tmpdir : {scratch.Path("Temp"), scratch.Path("missing")}) {
        qputenv("TMPDIR", tmpdir.toUtf8());
        TempKiller();
        const QString expected = tmpdir.endsWith("missing") ? "/tmp/" : scratch.Path("Temp/");
        EXPECT_EQ(TsGetTempPath(), expected);
        EXPECT_EQ(DirectoryOf(OwnFolder().chopped(1)), expected);
    }
    qputenv("TMPDIR", outer);
    // Removes the folder made in /tmp/ by the second round, which lies outside the scratch
    // directory.
    TempKiller();
}

/// Writes three pages into scratch space whose cache holds one, so that it must spill into a file.
void Spill(PagedFile& space)
{
    for (const char page : {'a', 'b', 'c'})
        space.Append(QByteArray(4096, page));
}

/// How many of the files that this process has open are in the folder, with a name or without.
int OpenFilesIn(const QString& folder)
{
    namespace fs = std::filesystem;
    const std::string start = folder.toStdString();
    int open = 0;
    std::error_code error;
    // The link of a deleted file still starts with its old path, so files without a name are
    // counted too. A link that cannot be read gives an empty path and adds nothing.
    for (const fs::directory_entry& link : fs::directory_iterator("/proc/self/fd"))
        open += fs::read_symlink(link.path(), error).string().starts_with(start);
    return open;
}

TEST_F(TempFiles, RaiseAnErrorWithoutADirectory)
{
    QDir().rmdir(scratch.Path("Temp"));
    EXPECT_EQ(TsGetTempFileName(), "");
    EXPECT_THROW(TempFile("UND"), Error);
    // Making the space needs no file yet; the error comes only when the pages no longer fit in the
    // cache.
    PagedFile space = PagedFile::Scratch("sort.ntx", 4096);
    EXPECT_THROW(Spill(space), Error);
}

TEST_F(TempFiles, TakeWhatScratchSpaceSpills)
{
    // Neither beside the file that the space is named for nor in the system's folder.
    const QByteArray outer = qgetenv("TMPDIR");
    QDir().mkdir(scratch.Path("System"));
    qputenv("TMPDIR", scratch.Path("System").toUtf8());
    QDir().mkdir(scratch.Path("Data"));
    for (const QString& name : {QString("sort.ntx"), scratch.Path("Data/sort.ntx")}) {
        PagedFile space = PagedFile::Scratch(name, 4096);
        Spill(space);
        // Offset 4096 is the start of the second page. The cache holds one page and "c" was
        // written last, so these bytes come back from the spilled file.
        EXPECT_EQ(space.Read(4096, 3), "bbb");
        EXPECT_EQ(OpenFilesIn(OwnFolder()), 1) << name;
        EXPECT_EQ(OpenFilesIn(scratch.Path("System")) + OpenFilesIn(scratch.Path("Data")), 0) << name;
    }
    EXPECT_EQ(OpenFilesIn(OwnFolder()), 0);
    EXPECT_THAT(scratch.Entries("System"), IsEmpty());
    EXPECT_THAT(scratch.Entries("Data"), IsEmpty());
    qputenv("TMPDIR", outer);
}

TEST_F(TempFiles, DoNotOutliveTheHost)
{
    const auto host = [] {
        const QString table = TempFile("DBF");
        // The memo file has a name that TempFile never gave out, and TsGetTempFileName, unlike
        // TempFile, makes its file at once. All three must go when the process exits.
        const bool made = ReplaceFile(table, "rows") && ReplaceFile(WithExtension(table, ".FPT"), "memos") &&
                          FileExists(TsGetTempFileName());
        std::exit(made ? 0 : 1);
    };
    EXPECT_EXIT(host(), testing::ExitedWithCode(0), "");
    EXPECT_THAT(scratch.Entries("Temp"), IsEmpty());
}

TEST_F(TempFiles, LeftByKilledProcessesAreRemovedAtStartUp)
{
    // Each child leaves its folder behind: one is killed, one ends while a file is being written, and one
    // lives on in a process of its own.
    const auto leave = [](bool hold) {
        EXPECT_TRUE(ReplaceFile(TempFile("PDF"), "spooled pages"));
        // Tells the parent that the file is written, so that it does not count the folders too
        // early.
        if (hold)
            kill(getppid(), SIGUSR1);
        while (hold)
            pause();
        // SIGKILL cannot be handled, so no clean-up runs and the folder stays.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(leave(false), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(leave(false), testing::KilledBySignal(SIGKILL), "");
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    // Blocked before the fork, so that a signal sent before sigwait is reached stays pending.
    // Unblocked, SIGUSR1 would end the test process by default.
    sigprocmask(SIG_BLOCK, &usr1, nullptr);
    const pid_t living = fork();
    if (living == 0)
        leave(true);
    int signal = 0;
    sigwait(&usr1, &signal);
    sigprocmask(SIG_UNBLOCK, &usr1, nullptr);

    scratch.Write("Temp/Ts2-1-abcdef/of a process that counts as living");
    // Two folders of killed children, one of the living child and the one named for process 1.
    EXPECT_EQ(scratch.Entries("Temp").size(), 4);
    const QString own = OwnFolder();

    // Returns how many folders were removed: those of the two killed children, but not those of
    // the living child, of process 1 or of this process.
    EXPECT_EQ(TempInit(), 2);
    kill(living, SIGKILL);
    // A killed child keeps its process number until it is waited for, so without this it could
    // still pass for living.
    waitpid(living, nullptr, 0);
    EXPECT_EQ(TempInit(), 1);
    EXPECT_THAT(scratch.Entries("Temp"),
                testing::UnorderedElementsAre("Ts2-1-abcdef", FileNameOf(own.chopped(1))));
}

TEST_F(TempFiles, GoAtOnceWhenASignalEndsTheProgram)
{
    const auto host = [] {
        EXPECT_TRUE(ReplaceFile(TempFile("UND"), "undo"));
        std::signal(SIGTERM, [](int) {
            TempKillerNow();
            // With the default action restored, raising the signal again ends the process by
            // SIGTERM, and whoever waits for it sees the true cause.
            std::signal(SIGTERM, SIG_DFL);
            std::raise(SIGTERM);
        });
        std::raise(SIGTERM);
    };
    EXPECT_EXIT(host(), testing::KilledBySignal(SIGTERM), "");
    EXPECT_THAT(scratch.Entries("Temp"), IsEmpty());
}

TEST(ReportFiles, AreKnownByTheirSignature)
{
    const ScratchDirectory scratch;
    // The path is passed in upper case, so the file must be found whatever the case of its name.
    // What follows the signature does not matter.
    EXPECT_TRUE(ValidReportFile(scratch.Write("old.rpt", "TSW_V01.003_RPT_FILE...").toUpper()));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
    for (const char* start : {"TSW_V", "TSW_V02.002_RPT_FILE"})
        EXPECT_FALSE(ValidReportFile(scratch.Write("other.rpt", start)));
    EXPECT_THAT(Prompted().Shown(),
                testing::Each(tsLangString(Text::NotAReportFile) + "\r\r" + scratch.Path("other.rpt")));
    // Each also holds for an empty list, so the count proves that both files were reported.
    EXPECT_EQ(Prompted().messages.size(), 2u);
}

TEST(ReportFiles, AreDeletedByTheNameThatTheSystemGives)
{
    const ScratchDirectory scratch;
    // This name holds the character that a lossy decoding puts in place of the byte E9. Deleting
    // by such a name would hit this file.
    const QString other = scratch.Write("Caf\ufffd.rpt", "other");
    const QByteArray bytes = QFile::encodeName(scratch.Path()) + "Caf\xe9.rpt";
    const int file = open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(file, 0);
    close(file);

    EXPECT_TRUE(tsDeleteFile(DecodeFileName(bytes)));
    EXPECT_NE(access(bytes.constData(), F_OK), 0);
    EXPECT_TRUE(QFile::exists(other)) << "another file went instead";
    // The file is gone by now, so a second deletion fails, as it does for an empty name and for a
    // folder.
    EXPECT_FALSE(tsDeleteFile(DecodeFileName(bytes)));
    EXPECT_FALSE(tsDeleteFile({}));
    EXPECT_FALSE(tsDeleteFile(scratch.Path()));
    unlink(bytes.constData());
}

TEST(ReportFiles, ThatCannotBeOpenedOrMadeAreReportedWithTheReason)
{
    const ScratchDirectory scratch;
    const QString path = scratch.Path("missing/a.rpt");
    EXPECT_EQ(OpenReportFile(path), nullptr);
    EXPECT_EQ(CreateReportFile(path), nullptr);
    const QString reason = "\r[No such file or directory]";
    EXPECT_THAT(Prompted().Shown(), ElementsAre("Cannot open the file " + path + reason,
                                                "Cannot create the file " + path + reason));
}

} // namespace
} // namespace tessaly::test
