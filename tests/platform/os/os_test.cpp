#include "harness/locations.h"
#include "harness/scratch.h"
#include "platform/os/file_identity.h"
#include "platform/os/guarded.h"
#include "platform/os/module.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"
#include "platform/os/windows1252.h"

#include <QDir>
#include <QFile>
#include <QVersionNumber>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Paths, ResolveWindowsNamesWithoutRegardToCase)
{
    const ScratchDirectory scratch;
    for (const char* name : {"Data/Orders.dbf", "Data/both.x", "Data/BOTH.X"})
        scratch.Write(name);

    for (auto [stored, local] : {std::pair{"DATA\\ORDERS.DBF", "Data/Orders.dbf"},
                                 {"data\\..\\data/both.x", "Data/../Data/both.x"},
                                 {"data\\BOTH.X", "Data/BOTH.X"},
                                 {"data\\New\\Report.RPT", "Data/New/Report.RPT"},
                                 {"DATA\\", "Data/"}})
        EXPECT_EQ(ResolvePath(scratch.Path(stored)), scratch.Path(local));

    EXPECT_EQ(FindFile("C:" + scratch.Path("data/orders.dbf").toUpper().replace('/', '\\')),
              scratch.Path("Data/Orders.dbf"));
    for (const QString& noFile : {scratch.Path("data"), scratch.Path("missing"), QString()})
        EXPECT_FALSE(FileExists(noFile)) << noFile;
}

TEST(Paths, SplitOnlyTheFileNameAtItsDot)
{
    EXPECT_EQ(WithExtension("/v1.2/Report", ".log"), "/v1.2/Report.log");
    EXPECT_EQ(WithExtension("C:\\a.b\\Report.tar.gz", ""), "C:\\a.b\\Report.tar");
    EXPECT_EQ(FileNameOf("C:Report.rpt"), "Report.rpt");
    EXPECT_EQ(DirectoryOf("a\\b/c"), "a\\b/");
}

TEST(Modules, AreFoundByTheirWindowsNames)
{
    for (const QString& name :
         {QString("GERMAN.DLL"), QString("German"), QString("libgerman.so"), BuildPath("LIB\\German.dll")})
        EXPECT_TRUE(Module::Load(name).Exports("TSVERSION26")) << name;
    for (const char* name : {"MISSING.DLL", "", "C:\\Elsewhere\\GERMAN.DLL"})
        EXPECT_FALSE(Module::Load(name)) << name;
}

TEST(Modules, WithARelativeNameComeFromTheSettingsFolderAndNeverFromTheCurrentOne)
{
    const ScratchDirectory settings;
    const ScratchDirectory current;
    for (const ScratchDirectory* folder : {&settings, &current}) {
        ASSERT_TRUE(QDir(folder->Path()).mkdir("sub"));
        ASSERT_TRUE(QFile::copy(BuildPath("lib/libgerman.so"), folder->Path("sub/libgerman.so")));
    }
    const QString outer = QDir::currentPath();
    QDir::setCurrent(current.Path());
    EXPECT_FALSE(Module::Load("sub/GERMAN.DLL"));
    EXPECT_FALSE(Module::Find("sub/GERMAN.DLL"));
    EXPECT_EQ(Module::Find("sub/GERMAN.DLL", settings.Path()), settings.Path("sub/libgerman.so"));
    EXPECT_TRUE(Module::Load("sub/GERMAN.DLL", settings.Path()).Exports("TSVERSION26"));

    // Neither a drive, nor backslashes, nor a way up out of the settings folder reach the current one.
    const QString up = "..\\" + QDir(current.Path()).dirName() + "\\sub\\GERMAN.DLL";
    ASSERT_TRUE(QDir(current.Path()).mkpath("C:/sub"));
    ASSERT_TRUE(QFile::copy(BuildPath("lib/libgerman.so"), current.Path("C:/sub/libgerman.so")));
    for (const QString& name :
         {QString("C:/sub/GERMAN.DLL"), QString("C:\\sub\\German.dll"), QString("C:sub/GERMAN.DLL"), up}) {
        EXPECT_FALSE(Module::Load(name, settings.Path())) << name;
        EXPECT_FALSE(Module::Find(name, settings.Path())) << name;
    }
    EXPECT_EQ(ResolvePath("C:/sub/libgerman.so"), "/sub/libgerman.so");

    // The loader would wait for ever on a pipe.
    ASSERT_EQ(mkfifo(QFile::encodeName(settings.Path("libpipe.so")).constData(), S_IRUSR | S_IWUSR), 0);
    EXPECT_FALSE(Module::Load("PIPE.DLL", settings.Path()));
    EXPECT_FALSE(Module::Find("PIPE.DLL", settings.Path()));
    EXPECT_TRUE(Module::StatedVersion(settings.Path("libpipe.so")).isNull());
    QDir::setCurrent(outer);
}

TEST(Windows1252, MapsEveryByteBothWays)
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    const QString text = FromWindows1252(bytes);
    EXPECT_TRUE(FitsWindows1252(text));
    EXPECT_EQ(ToWindows1252(text), bytes);
    EXPECT_EQ(FromWindows1252("\x80\x81\x8A\x93\x9F\xE9"), "€\xC2\x81Š“Ÿé");

    for (const QString& foreign : {QString("Ω"), QString(QChar(0x80))}) {
        EXPECT_FALSE(FitsWindows1252(foreign));
        EXPECT_EQ(ToWindows1252(foreign), "?");
    }
}

TEST(SafeFiles, ReplaceTheOldFileOnlyWhenCommitted)
{
    const ScratchDirectory scratch;
    scratch.Write("Report.rpt", "old");
    {
        SafeFile abandoned(scratch.Path("Report.rpt"));
        ASSERT_TRUE(abandoned.Open());
        abandoned.Device().write("half");
    }
    EXPECT_EQ(scratch.Read("Report.rpt"), "old");

    EXPECT_TRUE(ReplaceFile(scratch.Path("REPORT.RPT"), "new"));
    EXPECT_EQ(scratch.Read("Report.rpt"), "new");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Report.rpt"));
}

TEST(SafeFiles, NoticeThatTheLastBytesDidNotFit)
{
    const ScratchDirectory scratch;
    const QString path = scratch.Write("Report.rpt", "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{10, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = ReplaceFile(path, "more than ten bytes, but few enough to wait in a buffer");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Report.rpt"));
}

TEST(Paths, KeepEveryByteOfAFileName)
{
    for (const QByteArray& name :
         {QByteArray("plain.rpt"), QByteArray("caf\xc3\xa9 \xf0\x9f\x93\x84.rpt"),
          QByteArray("\xf0\x90\x82\x80"), QByteArray("r\xe9sum\xe9.rpt"), QByteArray("\xc0\xaf"),
          QByteArray("\xed\xa0\x80"), QByteArray("\xf4\x90\x80\x80"), QByteArray("cut \xe2\x82"),
          QByteArray("\xff\xfe"), QByteArray("\x80.dbf")}) {
        const QString decoded = DecodeFileName(name);
        EXPECT_EQ(EncodeFileName(decoded), name) << name.toHex().constData();
        // UTF-8 reads as Qt reads it; anything else is kept as it was rather than replaced.
        if (QString::fromUtf8(name).toUtf8() == name)
            EXPECT_EQ(decoded, QString::fromUtf8(name)) << name.toHex().constData();
        else
            EXPECT_FALSE(decoded.contains(QChar::ReplacementCharacter)) << name.toHex().constData();
    }
    EXPECT_EQ(DecodeFileName("r\xe9.rpt").size(), 6);
}

TEST(Paths, AreMadeAbsoluteWithEveryByteOfTheFolderAndTheName)
{
    const ScratchDirectory scratch;
    const QByteArray folder = QFile::encodeName(scratch.Path()) + "D\xe9p\xf4t";
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    const QString outer = QDir::currentPath();
    ASSERT_EQ(chdir(folder.constData()), 0);
    for (const auto& [given, meant] : {std::pair{QByteArray("r\xe9port.rpt"), folder + "/r\xe9port.rpt"},
                                       {"./sub/../r\xe9port.rpt", folder + "/r\xe9port.rpt"},
                                       {"../x\xff.rpt", QFile::encodeName(scratch.Path()) + "x\xff.rpt"},
                                       {"/tmp/./r\xe9port.rpt", "/tmp/r\xe9port.rpt"}})
        EXPECT_EQ(EncodeFileName(AbsolutePath(DecodeFileName(given))), meant) << given.constData();
    ASSERT_TRUE(QDir::setCurrent(outer));
    EXPECT_EQ(rmdir(folder.constData()), 0);
}

/// The names in a folder as the system has them, which Qt cannot list when they are no UTF-8.
std::vector<QByteArray> SystemEntries(const QString& folder)
{
    std::vector<QByteArray> names;
    if (DIR* directory = opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = readdir(directory)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        }
        closedir(directory);
    }
    return names;
}

TEST(SafeFiles, ReadAndReplaceAFileWhoseNameIsNoUtf8)
{
    const ScratchDirectory scratch;
    const QByteArray bytes = QFile::encodeName(scratch.Path()) + "Caf\xe9.rpt";
    const QString name = DecodeFileName(bytes);
    {
        SafeFile created(name);
        ASSERT_TRUE(created.Open());
        created.Device().write("old");
        ASSERT_TRUE(created.Commit());
    }
    {
        SafeFile abandoned(name);
        ASSERT_TRUE(abandoned.Open());
        abandoned.Device().write("half");
    }
    EXPECT_THAT(SystemEntries(scratch.Path()), ElementsAre("Caf\xe9.rpt"));
    EXPECT_TRUE(FileExists(name));
    EXPECT_TRUE(IsPlainFile(name));
    EXPECT_FALSE(IsPlainFile(scratch.Path()));

    EXPECT_TRUE(ReplaceFile(name, "new"));
    QFile file(name);
    ASSERT_TRUE(OpenForReading(file));
    EXPECT_EQ(file.readAll(), "new");
    EXPECT_THAT(SystemEntries(scratch.Path()), ElementsAre("Caf\xe9.rpt"));

    // Nor does a missing one become another that Qt would have chosen.
    scratch.Write("Caf\ufffd.rpt", "other");
    QFile missing(DecodeFileName(QFile::encodeName(scratch.Path()) + "Caf\xe8.rpt"));
    EXPECT_FALSE(OpenForReading(missing));
    EXPECT_EQ(FailureText(missing), qt_error_string(ENOENT));
    EXPECT_EQ(unlink(bytes.constData()), 0);
}

/// The bytes of a file, read by the system's calls, or nothing when it cannot be read.
std::optional<QByteArray> SystemRead(const QByteArray& path)
{
    const int handle = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    QByteArray content(4096, '\0');
    const ssize_t size = read(handle, content.data(), content.size());
    close(handle);
    return size < 0 ? std::nullopt : std::optional(content.left(size));
}

// What a killed save left goes with the next save of the same file; a file that only looks like it stays.
TEST(SafeFiles, RemoveOnlyWhatAKilledSaveLeft)
{
    const ScratchDirectory scratch;
    const QString path = scratch.Write("Report.rpt", "old");
    scratch.Write(".Report.rpt.~Ab3dEF", "left by a killed save");
    scratch.Write(".Report.rpt.~my.bak", "a user's");
    scratch.Write(".Other.rpt.~Ab3dEF", "another file's");
    EXPECT_TRUE(ReplaceFile(path, "new"));
    EXPECT_THAT(SystemEntries(scratch.Path()),
                testing::UnorderedElementsAre(".Other.rpt.~Ab3dEF", ".Report.rpt.~my.bak", "Report.rpt"));
}

// A name that is not UTF-8 takes another way to the system, which must treat the file as the usual one does.
TEST(SafeFiles, ReplaceAFileAsUsualWhateverItsName)
{
    for (const QByteArray& name : {QByteArray("Caf\xc3\xa9.rpt"), QByteArray("Caf\xe9.rpt")}) {
        SCOPED_TRACE(name.toHex().constData());
        const ScratchDirectory scratch;
        const QByteArray folder = QFile::encodeName(scratch.Path());
        const QString path = DecodeFileName(folder + name);
        const QByteArray link = folder + name;
        const QByteArray kept = folder + "kept." + name;
        ASSERT_TRUE(ReplaceFile(DecodeFileName(kept), "old"));

        // A link is followed: the file it leads to gets the content, and the link stays.
        ASSERT_EQ(symlink(("kept." + name).constData(), link.constData()), 0);
        EXPECT_TRUE(ReplaceFile(path, "new"));
        EXPECT_EQ(SystemRead(kept), "new");
        struct stat status {};
        ASSERT_EQ(lstat(link.constData(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode));
        ASSERT_EQ(unlink(link.constData()), 0);

        // The permissions stay, and a file that may not be written is left alone.
        ASSERT_EQ(chmod(kept.constData(), 0640), 0);
        EXPECT_TRUE(ReplaceFile(DecodeFileName(kept), "newer"));
        ASSERT_EQ(stat(kept.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640);
        // The superuser's save keeps a user's file theirs.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(kept.constData(), 4321, 4322), 0);
            EXPECT_TRUE(ReplaceFile(DecodeFileName(kept), "newer"));
            ASSERT_EQ(stat(kept.constData(), &status), 0);
            EXPECT_EQ(status.st_uid, 4321);
            EXPECT_EQ(status.st_gid, 4322);
            EXPECT_EQ(status.st_mode & 07777, 0640);
        }
        if (geteuid() != 0) { // nothing stops the superuser
            ASSERT_EQ(chmod(kept.constData(), 0440), 0);
            SafeFile locked(DecodeFileName(kept));
            EXPECT_FALSE(locked.Open());
            EXPECT_FALSE(locked.ErrorText().isEmpty());
            EXPECT_EQ(SystemRead(kept), "newer");
            ASSERT_EQ(chmod(kept.constData(), 0640), 0);
        }

        // A full disk leaves the old file and no other.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{3, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        const bool replaced = ReplaceFile(DecodeFileName(kept), "more than three bytes");
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
        EXPECT_FALSE(replaced);
        EXPECT_EQ(SystemRead(kept), "newer");
        EXPECT_EQ(SystemEntries(scratch.Path()).size(), 1);
        unlink(kept.constData()); // which Qt could not name to remove it
    }
}

/// How many files the process has open.
size_t OpenHandles()
{
    return SystemEntries("/proc/self/fd/").size();
}

// Saving a report tries again after a failure, as another program may hold the file for a moment.
TEST(SafeFiles, TryAgainAfterAFailureWithoutKeepingAnything)
{
    for (const QByteArray& name : {QByteArray("Caf\xc3\xa9"), QByteArray("Caf\xe9")}) {
        SCOPED_TRACE(name.toHex().constData());
        const ScratchDirectory scratch;
        const QByteArray folder = QFile::encodeName(scratch.Path()) + name;
        ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
        const size_t before = OpenHandles();
        {
            SafeFile file(DecodeFileName(folder));
            for (int attempt = 0; attempt < 3; ++attempt)
                EXPECT_FALSE(file.Open());
            EXPECT_FALSE(file.ErrorText().isEmpty());
        }
        EXPECT_EQ(OpenHandles(), before);
        EXPECT_EQ(SystemEntries(scratch.Path()).size(), 1);
        EXPECT_EQ(rmdir(folder.constData()), 0);
    }
}

// As with Qt's own replacement, the new file has no name until it is whole.
TEST(SafeFiles, LeaveNothingBehindWhenTheProcessDiesWhileWriting)
{
    for (const QByteArray& name : {QByteArray("Caf\xc3\xa9.rpt"), QByteArray("Caf\xe9.rpt")}) {
        SCOPED_TRACE(name.toHex().constData());
        const ScratchDirectory scratch;
        const QByteArray path = QFile::encodeName(scratch.Path()) + name;
        ASSERT_TRUE(ReplaceFile(DecodeFileName(path), "old"));
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SafeFile file(DecodeFileName(path));
            if (file.Open() && file.Device().write("half") == 4 && file.Device().flush())
                raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(SystemRead(path), "old");
        EXPECT_THAT(SystemEntries(scratch.Path()), ElementsAre(name));
        unlink(path.constData());
    }
}

TEST(SafeFiles, WriteOutputUnderExactlyTheGivenName)
{
    const ScratchDirectory scratch;
    scratch.Write("Sub/keep");
    QDir(scratch.Path()).mkdir("a");
    for (const QString name : {"a\\b.pdf", "sub/x.pdf"}) {
        SafeFile output(scratch.Path(name), SafeFile::NameMatch::Exact);
        EXPECT_EQ(output.Open() && output.Commit(), name != "sub/x.pdf") << name;
    }
    // Also where the system's calls stand in for Qt's.
    const QByteArray strayName = QFile::encodeName(scratch.Path()) + "a\\c\xe9.pdf";
    SafeFile stray(DecodeFileName(strayName), SafeFile::NameMatch::Exact);
    EXPECT_TRUE(stray.Open() && stray.Commit());
    EXPECT_THAT(SystemEntries(scratch.Path()),
                testing::UnorderedElementsAre("Sub", "a", "a\\b.pdf", "a\\c\xe9.pdf"));
    EXPECT_THAT(scratch.Entries("Sub"), ElementsAre("keep"));
    EXPECT_THAT(scratch.Entries("a"), IsEmpty());
    unlink(strayName.constData()); // which Qt could not name to remove it
}

TEST(SafeFiles, NeverPutOutputOverAnInput)
{
    const ScratchDirectory scratch;
    const QString table = scratch.Write("ORDERS.DBF", "table");
    const QString picture = scratch.Write("LOGO.BMP", "picture");
    ASSERT_EQ(
        ::link(QFile::encodeName(table).constData(), QFile::encodeName(scratch.Path("hard")).constData()), 0);
    ASSERT_TRUE(QFile::link(table, scratch.Path("soft")));
    NoteInput(table);

    for (const char* name : {"ORDERS.DBF", "hard", "soft"}) {
        SafeFile output(scratch.Path(name), SafeFile::NameMatch::Exact);
        EXPECT_FALSE(output.Open()) << name;
        EXPECT_EQ(output.OverwrittenInput(), table) << name;
        EXPECT_THAT(output.ErrorText().toStdString(), HasSubstr(table.toStdString())) << name;
    }
    // An input that is first read while the output is being made.
    SafeFile output(picture, SafeFile::NameMatch::Exact);
    ASSERT_TRUE(output.Open());
    output.Device().write("pdf");
    NoteInput(picture);
    EXPECT_FALSE(output.Commit());
    EXPECT_EQ(ReadFile(picture), "picture");

    // Names that a setting or a report file stores are no user's output, and a settings file is saved so.
    EXPECT_TRUE(ReplaceFile(table, "new table"));
    // The name now leads to another file, which nothing has read.
    SafeFile again(table, SafeFile::NameMatch::Exact);
    EXPECT_TRUE(again.Open() && again.Commit());
    EXPECT_THAT(scratch.Entries(), ElementsAre("LOGO.BMP", "ORDERS.DBF", "hard", "soft"));
    EXPECT_EQ(scratch.Read("hard"), "table");
}

TEST(GuardedPointers, StayWithTheOriginalAndBecomeNull)
{
    struct Thing : Guarded {};
    auto original = std::make_unique<Thing>();
    const GuardedPtr<Thing> pointer = original.get();
    const Thing copy = *original;
    *original = copy;
    EXPECT_EQ(pointer.get(), original.get());
    original.reset();
    EXPECT_FALSE(pointer);
}

} // namespace
} // namespace tessaly::test
