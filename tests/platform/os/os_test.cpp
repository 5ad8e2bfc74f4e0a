#include "harness/full_disk.h"
#include "harness/locations.h"
#include "harness/other_users.h"
#include "harness/scratch.h"
#include "platform/os/file_identity.h"
#include "platform/os/guarded.h"
#include "platform/os/module.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"
#include "platform/os/windows1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QVersionNumber>
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/file.h>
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

// What a killed save left goes with the next save of the same file; a file that only looks like it stays,
// and so does the new file of a save that is still being written, and one that has other names too.
TEST(SafeFiles, RemoveOnlyWhatAKilledSaveLeft)
{
    const ScratchDirectory scratch;
    const QString path = scratch.Write("Report.rpt", "old");
    const QString longName = QString(253, u'n');
    const QString longPath = scratch.Write(longName, "old");
    for (const char* name :
         {".Report.rpt.~tessaly~3", ".Report.rpt.~tessaly~f", ".Report.rpt.~3", ".Report.rpt.~Ab3dEF",
          ".Report.rpt.~tessaly~my.bak", ".Other.rpt.~tessaly~3", ".Report.rpt.~tessaly~4", "kept.rpt"})
        scratch.Write(name, "left");
    ASSERT_EQ(link(QFile::encodeName(scratch.Path("kept.rpt")).constData(),
                   QFile::encodeName(scratch.Path(".Report.rpt.~tessaly~5")).constData()),
              0);
    // Where the usual name would be too long, the new file is named by a digest of the target's name.
    scratch.Write(".~" +
                      QCryptographicHash::hash(longName.toUtf8(), QCryptographicHash::Sha1).toHex().left(16) +
                      ".~tessaly~0",
                  "left");
    const int live =
        open(QFile::encodeName(scratch.Path(".Report.rpt.~tessaly~4")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(live, LOCK_EX), 0);
    EXPECT_TRUE(ReplaceFile(path, "new"));
    EXPECT_TRUE(ReplaceFile(longPath, "new"));
    close(live);
    EXPECT_THAT(SystemEntries(scratch.Path()),
                testing::UnorderedElementsAre(".Other.rpt.~tessaly~3", ".Report.rpt.~tessaly~4",
                                              ".Report.rpt.~tessaly~5", ".Report.rpt.~3",
                                              ".Report.rpt.~Ab3dEF", ".Report.rpt.~tessaly~my.bak",
                                              "Report.rpt", "kept.rpt", longName.toUtf8()));
}

// However many saves of one file are being written at once, or files that no save may remove hold the
// names that the next one would take first, it is written and none of them is touched.
TEST(SafeFiles, ReplaceAFileWhileEveryUsualNameBesideItIsTaken)
{
    const ScratchDirectory scratch;
    const QString path = scratch.Write("Report.rpt", "old");
    std::vector<int> held;
    for (const char letter : QByteArray("0123456789abcdef")) {
        const QString piece = scratch.Write(QString(".Report.rpt.~tessaly~") + letter, "live");
        held.push_back(open(QFile::encodeName(piece).constData(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(flock(held.back(), LOCK_EX), 0);
    }
    EXPECT_TRUE(ReplaceFile(path, "unnamed"));
    EXPECT_EQ(scratch.Read("Report.rpt"), "unnamed");
    // Without /proc each new file has a name from the start, two of them here at once.
    const auto result = FullDisk::Run("/proc", [&] {
        SafeFile first(path);
        return first.Open() && first.Device().write("first") == 5 && ReplaceFile(path, "second") &&
               first.Commit();
    });
    if (result != FullDisk::Unavailable) {
        EXPECT_EQ(result, FullDisk::Held);
        EXPECT_EQ(scratch.Read("Report.rpt"), "first");
    }
    for (const int handle : held)
        close(handle);
    const QStringList left = scratch.Entries();
    EXPECT_EQ(left.size(), 17);
    for (const QString& entry : left)
        EXPECT_TRUE(entry == "Report.rpt" || ReadFile(scratch.Path(entry)) == "live") << entry.toStdString();
}

// A file system takes names up to 255 bytes; the new file beside the target must fit too.
TEST(SafeFiles, ReplaceFilesWithTheLongestNamesThatTheSystemTakes)
{
    const ScratchDirectory scratch;
    for (const int length : {240, 246, 247, 251, 252, 255}) {
        const QByteArray name(length, 'x');
        const QString path = scratch.Path(QString::fromLatin1(name));
        EXPECT_TRUE(ReplaceFile(path, "old")) << length;
        EXPECT_TRUE(ReplaceFile(path, "new")) << length;
        EXPECT_EQ(SystemRead(QFile::encodeName(path)), "new") << length;
        ASSERT_EQ(unlink(QFile::encodeName(path).constData()), 0) << length;
    }
    SafeFile tooLong(scratch.Path(QString(256, u'x')));
    EXPECT_FALSE(tooLong.Open());
    EXPECT_EQ(tooLong.ErrorText(), qt_error_string(ENAMETOOLONG));
    EXPECT_THAT(SystemEntries(scratch.Path()), IsEmpty());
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

    // Names that a setting or a report file stores are no user's output, and a settings file is saved so:
    // into the file itself while it has another name, which would otherwise keep the old content.
    EXPECT_TRUE(ReplaceFile(table, "new table"));
    EXPECT_EQ(scratch.Read("hard"), "new table");
    EXPECT_FALSE(SafeFile(table, SafeFile::NameMatch::Exact).Open());
    ASSERT_EQ(unlink(QFile::encodeName(scratch.Path("hard")).constData()), 0);
    EXPECT_TRUE(ReplaceFile(table, "newer table"));
    // The name now leads to another file, which nothing has read.
    SafeFile again(table, SafeFile::NameMatch::Exact);
    EXPECT_TRUE(again.Open() && again.Commit());
    EXPECT_THAT(scratch.Entries(), ElementsAre("LOGO.BMP", "ORDERS.DBF", "soft"));
}

// The system follows 40 links in one name; output named through more has nowhere it can be sure to go.
TEST(SafeFiles, FollowAsManyLinksAsTheSystemAndRefuseLongerChains)
{
    const ScratchDirectory scratch;
    const QString table = scratch.Write("ORDERS.DBF", "table");
    const QString other = scratch.Write("other.pdf", "other");
    NoteInput(table);
    const auto chain = [&](const QString& end, int links, const QString& name) {
        QString next = end;
        for (int link = links; link > 1; --link) {
            const QString path = scratch.Path(QString("%1-%2").arg(name).arg(link));
            EXPECT_TRUE(QFile::link(next, path));
            next = path;
        }
        EXPECT_TRUE(QFile::link(next, scratch.Path(name)));
        return scratch.Path(name);
    };
    for (const int links : {40, 41, 128}) {
        const QString toTable = chain(table, links, QString("table%1").arg(links));
        SafeFile output(toTable, SafeFile::NameMatch::Exact);
        EXPECT_FALSE(output.Open()) << links;
        EXPECT_EQ(output.OverwrittenInput(), links == 40 ? table : QString()) << links;
        if (links > 40) {
            EXPECT_EQ(output.ErrorText(), qt_error_string(ELOOP)) << links;
        }
        EXPECT_EQ(InputAt(toTable), links == 40 ? std::optional(table) : std::nullopt) << links;

        const QString toOther = chain(other, links, QString("other%1").arg(links));
        EXPECT_EQ(ReplaceFile(toOther, "new"), links == 40) << links;
    }
    EXPECT_EQ(ReadFile(table), "table");
    EXPECT_EQ(ReadFile(other), "new");
}

constexpr uid_t writer = 4322;
// The name that the system gives an open file once it is removed leads to no file; output to it must not
// make one of that name.
TEST(SafeFiles, WriteNothingToAnOpenFileThatWasRemoved)
{
    const ScratchDirectory scratch;
    const QByteArray removed = QFile::encodeName(scratch.Write("out.pdf", "old"));
    const int handle = open(removed.constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(unlink(removed.constData()), 0);
    SafeFile output("/proc/self/fd/" + QString::number(handle), SafeFile::NameMatch::Exact);
    EXPECT_FALSE(output.Open());
    EXPECT_EQ(output.ErrorText(), qt_error_string(ENOENT));
    close(handle);
    EXPECT_THAT(scratch.Entries(), IsEmpty());
}

// A folder that a link of /proc leads to is the one that the system finds, which the link's text names only
// as the process that it belongs to sees it: here one that has another file system on the same folder.
TEST(SafeFiles, WriteIntoTheFolderOfAnotherProcessThatTheSystemFinds)
{
    if (geteuid() != 0)
        GTEST_SKIP()
            << "only the superuser may look into the folders of a process with file systems of its own";
    const ScratchDirectory scratch;
    const QString outside = "/proc/" + QString::number(getpid()) + "/root" + scratch.Path("out.pdf");
    const auto result = FullDisk::Run(scratch.Path(), [&] {
        return ReplaceFile(outside, "new") && ReadFile(outside) == "new" && scratch.Entries().isEmpty();
    });
    if (result == FullDisk::Unavailable)
        GTEST_SKIP() << "this user may mount no file system";
    EXPECT_EQ(result, FullDisk::Held);
    EXPECT_EQ(scratch.Read("out.pdf"), "new");
}

constexpr uid_t planter = 4321;

bool MakeLink(const QString& target, const QString& link, uid_t owner)
{
    return QFile::link(target, link) && lchown(QFile::encodeName(link).constData(), owner, owner) == 0;
}

// As the system's protection of links in shared folders has it, whether it is on or not.
TEST(SafeFiles, FollowALinkInASharedFolderOnlyWhereTheSystemWould)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a link of another user and write as a third";
    const ScratchDirectory scratch;
    ASSERT_EQ(chmod(QFile::encodeName(scratch.Path()).constData(), 0755), 0);
    const QString mine = scratch.Write("mine/mine.pdf", "mine");
    for (const QString& own : {mine, scratch.Path("mine")})
        ASSERT_EQ(chown(QFile::encodeName(own).constData(), writer, writer), 0);
    for (const char* folder : {"shared", "open", "owned"}) {
        ASSERT_TRUE(QDir(scratch.Path()).mkdir(folder));
        ASSERT_EQ(chmod(QFile::encodeName(scratch.Path(folder)).constData(),
                        folder == QString("open") ? 0777 : 01777),
                  0);
    }
    ASSERT_EQ(chown(QFile::encodeName(scratch.Path("owned")).constData(), planter, planter), 0);
    const struct {
        const char* link;
        const char* target;
        uid_t owner;
        bool followed;
    } cases[] = {
        {"shared/out.pdf", "mine/mine.pdf", planter, false},
        {"shared/reports", "mine", planter, false},
        {"shared/own.pdf", "mine/mine.pdf", writer, true},
        {"shared/root.pdf", "mine/mine.pdf", 0, true},     // the folder owner's
        {"owned/out.pdf", "mine/mine.pdf", planter, true}, // likewise
        {"open/out.pdf", "mine/mine.pdf", planter, true},  // in a folder without the sticky bit
    };
    for (const auto& link : cases)
        ASSERT_TRUE(MakeLink(scratch.Path(link.target), scratch.Path(link.link), link.owner)) << link.link;
    for (const auto& link : cases) {
        const QString output = scratch.Path(link.link) + (QString(link.target) == "mine" ? "/new.pdf" : "");
        const auto held = AsUser(writer, writer, {}, [&] {
            SafeFile file(output, SafeFile::NameMatch::Exact);
            const bool written = file.Open() && file.Device().write(link.link) > 0 && file.Commit();
            return written == link.followed &&
                   (written || file.ErrorText().contains(scratch.Path(link.link)));
        });
        ASSERT_TRUE(held.has_value()) << "cannot write as another user";
        EXPECT_TRUE(*held) << link.link;
    }
    EXPECT_EQ(ReadFile(mine), "open/out.pdf");
    EXPECT_THAT(scratch.Entries("mine"), ElementsAre("mine.pdf"));
}

// Only the superuser may give a new file another owner, and only a member of a group that group: the file
// that another user rewrites keeps its owner and its group as it gets the new content itself.
TEST(SafeFiles, KeepTheOwnerAndTheGroupOfAFileThatAnotherUserRewrites)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can write as a member of another user's group";
    constexpr gid_t shared = 4330;
    constexpr gid_t foreign = 4331;
    const ScratchDirectory scratch;
    ASSERT_EQ(chmod(QFile::encodeName(scratch.Path()).constData(), 0777), 0);
    for (const auto& [name, group] : {std::pair{"shared.rpt", shared}, {"foreign.rpt", foreign}}) {
        const QByteArray path = QFile::encodeName(scratch.Write(name, "old"));
        ASSERT_EQ(chown(path.constData(), planter, group), 0);
        ASSERT_EQ(chmod(path.constData(), 0666), 0);
        const auto held =
            AsUser(writer, writer, {shared}, [&] { return ReplaceFile(DecodeFileName(path), "new"); });
        ASSERT_TRUE(held.has_value()) << "cannot write as another user";
        EXPECT_TRUE(*held) << name;
        struct stat status {};
        ASSERT_EQ(stat(path.constData(), &status), 0);
        EXPECT_EQ(status.st_uid, planter) << name;
        EXPECT_EQ(status.st_gid, group) << name;
        EXPECT_EQ(status.st_mode & 07777, 0666) << name;
        EXPECT_EQ(SystemRead(path), "new") << name;
    }
}

TEST(SafeFiles, SayThatTheFolderRefusesWhereTheFileMayBeWritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can write as another user";
    const ScratchDirectory scratch;
    ASSERT_EQ(chmod(QFile::encodeName(scratch.Path()).constData(), 0755), 0);
    const QString kept = scratch.Write("kept.pdf", "old");
    ASSERT_EQ(chmod(QFile::encodeName(kept).constData(), 0666), 0);
    const auto told = AsUser(writer, writer, {}, [&] {
        SafeFile existing(kept, SafeFile::NameMatch::Exact);
        SafeFile fresh(scratch.Path("new.pdf"), SafeFile::NameMatch::Exact);
        return !existing.Open() &&
               existing.ErrorText() ==
                   "its folder refuses the new file that is to replace it, though the file "
                   "itself may be written (Permission denied)" &&
               !fresh.Open() && fresh.ErrorText() == "its folder refuses new files (Permission denied)";
    });
    ASSERT_TRUE(told.has_value()) << "cannot write as another user";
    EXPECT_TRUE(*told);
    EXPECT_EQ(ReadFile(kept), "old");
}

// Without /proc a new file cannot be given a name once it is whole; it then has one from the start, which
// only its writer may open.
TEST(SafeFiles, WriteANamedNewFileThatNobodyElseMayOpen)
{
    const ScratchDirectory scratch;
    const QString path = scratch.Write("Report.rpt", "old");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0644), 0);
    const QString added = scratch.Path("new.rpt");
    const auto result = FullDisk::Run("/proc", [&] {
        umask(027);
        SafeFile file(path);
        if (!file.Open() || file.Device().write("new") != 3 || !file.Device().flush())
            return false;
        const QStringList entries = QDir(scratch.Path()).entryList(QDir::Files | QDir::Hidden);
        if (entries.size() != 2)
            return false;
        const QString piece = scratch.Path(entries[entries[0] == "Report.rpt" ? 1 : 0]);
        struct stat status {};
        if (stat(QFile::encodeName(piece).constData(), &status) != 0 || (status.st_mode & 07777) != 0600)
            return false;
        struct stat replaced {};
        struct stat created {};
        return file.Commit() && ReplaceFile(added, "new") &&
               stat(QFile::encodeName(path).constData(), &replaced) == 0 &&
               (replaced.st_mode & 07777) == 0644 &&
               stat(QFile::encodeName(added).constData(), &created) == 0 && (created.st_mode & 07777) == 0640;
    });
    if (result == FullDisk::Unavailable)
        GTEST_SKIP() << "this user may mount no file system over /proc";
    EXPECT_EQ(result, FullDisk::Held);
    EXPECT_EQ(scratch.Read("Report.rpt"), "new");
    EXPECT_THAT(scratch.Entries(), ElementsAre("Report.rpt", "new.rpt"));
}

// A file rewritten with as many bytes and its old time of modification put back is still another file.
TEST(FileStamps, TellAChangeThatPutTheTimeOfModificationBack)
{
    const ScratchDirectory scratch;
    const QString path = scratch.Write("DADOV.INI", "[Engine]\nYield=100\n");
    const auto before = StampOf(path);
    ASSERT_TRUE(before);
    EXPECT_EQ(StampOf(path), before);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    QThread::msleep(20);
    scratch.Write("DADOV.INI", "[Engine]\nYield=900\n");
    const timespec times[2] = {status.st_atim, status.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    const auto after = StampOf(path);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->modifiedNanoseconds, before->modifiedNanoseconds);
    EXPECT_NE(after, before);
    EXPECT_FALSE(StampOf(scratch.Path("missing")));
}

TEST(Inputs, AReportFileIsNoDataUnlessItIsReadAsDataToo)
{
    const ScratchDirectory scratch;
    const QString report = scratch.Write("list.rpt", "report");
    const QString table = scratch.Write("list.dbf", "table");
    const QString both = scratch.Write("both.rpt", "report");
    const QString first = scratch.Write("first.dbf", "table");
    NoteInput(report, InputRole::Report);
    NoteInput(table);
    NoteInput(both, InputRole::Report);
    NoteInput(both);
    NoteInput(first);
    NoteInput(first, InputRole::Report);
    for (const auto& [file, data] : {std::pair{report, false}, {table, true}, {both, true}, {first, true}}) {
        EXPECT_EQ(InputAt(file), file);
        EXPECT_EQ(DataInputAt(file).has_value(), data) << file.toStdString();
    }
}

TEST(Inputs, AFileReadAsDataStaysDataWhenItIsReadAsAReportThroughALinkThatOutputWouldNotFollow)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a link of another user in a folder of a third";
    const ScratchDirectory scratch;
    const QString table = scratch.Write("people.dbf", "table");
    NoteInput(table);
    ASSERT_TRUE(QDir(scratch.Path()).mkdir("shared"));
    ASSERT_EQ(chmod(QFile::encodeName(scratch.Path("shared")).constData(), 01777), 0);
    ASSERT_EQ(chown(QFile::encodeName(scratch.Path("shared")).constData(), planter, planter), 0);
    ASSERT_TRUE(MakeLink(table, scratch.Path("shared/list.rpt"), writer));
    ASSERT_FALSE(InputAt(scratch.Path("shared/list.rpt"))) << "output follows the link";
    NoteInput(scratch.Path("shared/list.rpt"), InputRole::Report);
    EXPECT_TRUE(DataInputAt(table));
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
