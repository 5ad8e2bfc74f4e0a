#include "harness/full_disk.h"
#include "harness/name_swapper.h"
#include "harness/other_users.h"
#include "harness/scratch.h"
#include "harness/special_files.h"
#include "platform/os/file_identity.h"
#include "platform/os/safe_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

std::optional<struct stat> StatusOf(const QString& path)
{
    struct stat status {};
    return lstat(Encoded(path).constData(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool Write(const QString& path, const QByteArray& content, SafeFile::NameMatch match)
{
    SafeFile file(path, match);
    return file.Open() && file.Device().write(content) == content.size() && file.Commit();
}

constexpr SafeFile::NameMatch bothMatches[] = {SafeFile::NameMatch::AnyCase, SafeFile::NameMatch::Exact};

// The output's name is a socket, beside it is a second name of a table that is read, and another process
// swaps the two names as fast as it can: the output is checked and written through what was opened, and
// whatever it says about that is so.
TEST(WrittenFiles, GoIntoNoInputThatTakesTheirNameAfterTheCheck)
{
    const ScratchDirectory scratch;
    const QString table = scratch.Write("data/ORDERS.DBF", "table");
    NoteInput(table);
    const QString output = scratch.Path("out.pdf");
    const QString beside = scratch.Path("beside");
    constexpr QByteArrayView pdf = "%PDF-1.4 made in the race";
    QElapsedTimer elapsed;
    elapsed.start();
    int rounds = 0;
    for (; rounds < 3000 && !elapsed.hasExpired(8000); ++rounds) {
        ASSERT_TRUE(MakeSocket(output));
        ASSERT_EQ(link(Encoded(table).constData(), Encoded(beside).constData()), 0);
        std::optional<QString> refusal;
        {
            const NameSwapper swapper(output, beside);
            SafeFile file(output, SafeFile::NameMatch::Exact);
            if (!file.Open() || file.Device().write(pdf.data(), pdf.size()) != pdf.size() || !file.Commit())
                refusal = file.ErrorText();
        }
        ASSERT_EQ(ReadFile(table), "table")
            << "after " << rounds << " rounds in " << elapsed.elapsed() << " ms";
        int pdfs = 0;
        for (const QString& name : {output, beside})
            pdfs += PlainContent(name) == pdf.toByteArray();
        ASSERT_EQ(pdfs, refusal ? 0 : 1)
            << "after " << rounds << " rounds: " << refusal.value_or("").toStdString();
        if (refusal) {
            EXPECT_FALSE(refusal->isEmpty());
        }
        for (const QString& name : {output, beside})
            ASSERT_EQ(unlink(Encoded(name).constData()), 0);
    }
}

// The output's name and a link to another file swap names all the while: each write finds one of the two
// as it stands when it looks, and fails only where the name kept changing while it was being opened.
TEST(WrittenFiles, FindWhatTheNameIsNowWhereItChangesWhileTheyLook)
{
    const ScratchDirectory scratch;
    const QString output = scratch.Write("out.pdf", "old");
    const QString other = scratch.Write("other.pdf", "other");
    const QString link = scratch.Path("other.link");
    ASSERT_EQ(symlink("other.pdf", Encoded(link).constData()), 0);
    const NameSwapper swapper(output, link);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int round = 0; round < 3000 && !elapsed.hasExpired(3000); ++round) {
        SafeFile file(output, SafeFile::NameMatch::Exact);
        if (!file.Open() || file.Device().write("new") != 3 || !file.Commit()) {
            ASSERT_THAT(file.ErrorText().toStdString(), testing::HasSubstr("went from one file to another"))
                << "after " << round << " rounds";
        }
    }
}

// A name such as /dev/stdout gives a descriptor that this process has open, which may append to a file, as
// `>> log.html` does: the output goes through it, and nothing takes the file's place.
TEST(WrittenFiles, GoThroughTheDescriptorThatTheirNameGives)
{
    const ScratchDirectory scratch;
    const QString log = scratch.Write("log.html", "earlier\n");
    const auto before = StatusOf(log);
    const int appending = open(Encoded(log).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(appending, 0);
    const QString number = QString::number(appending);
    for (const QString& name : {"/proc/self/fd/" + number, "/dev/fd/" + number})
        EXPECT_TRUE(Write(name, name.toUtf8() + '\n', SafeFile::NameMatch::Exact)) << name.toStdString();
    std::fflush(stdout);
    const int standard = dup(STDOUT_FILENO);
    dup2(appending, STDOUT_FILENO);
    const bool toStandard = Write("/dev/stdout", "standard\n", SafeFile::NameMatch::Exact);
    dup2(standard, STDOUT_FILENO);
    close(standard);
    close(appending);
    EXPECT_TRUE(toStandard);
    EXPECT_EQ(scratch.Read("log.html"),
              "earlier\n/proc/self/fd/" + number.toUtf8() + "\n/dev/fd/" + number.toUtf8() + "\nstandard\n");
    EXPECT_EQ(StatusOf(log)->st_ino, before->st_ino);
    EXPECT_THAT(scratch.Entries(), ElementsAre("log.html"));

    // A pipe, and a descriptor of a table that is read, which is refused as the table's name would be.
    int pipe[2];
    ASSERT_EQ(pipe2(pipe, O_CLOEXEC), 0);
    EXPECT_TRUE(Write("/dev/fd/" + QString::number(pipe[1]), "piped", SafeFile::NameMatch::Exact));
    close(pipe[1]);
    char piped[8] = {};
    EXPECT_EQ(read(pipe[0], piped, sizeof piped), 5);
    close(pipe[0]);
    EXPECT_STREQ(piped, "piped");
    const QString table = scratch.Write("ORDERS.DBF", "table");
    NoteInput(table);
    const int opened = open(Encoded(table).constData(), O_RDWR | O_CLOEXEC);
    SafeFile overTable("/proc/self/fd/" + QString::number(opened), SafeFile::NameMatch::Exact);
    EXPECT_FALSE(overTable.Open());
    EXPECT_EQ(overTable.OverwrittenInput(), table);
    close(opened);
    EXPECT_EQ(scratch.Read("ORDERS.DBF"), "table");
}

/// An access list as the system stores it: a version, then tag, permissions and user or group of each entry.
QByteArray AccessList(std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> entries)
{
    QByteArray list;
    const auto put = [&](auto number) { list.append(reinterpret_cast<const char*>(&number), sizeof number); };
    put(std::uint32_t{2});
    for (const auto& [tag, permissions, id] : entries) {
        put(tag);
        put(permissions);
        put(id);
    }
    return list;
}

enum AccessTag : std::uint16_t {
    Owner = 1,
    User = 2,
    OwningGroup = 4,
    Group = 8,
    Mask = 0x10,
    Others = 0x20
};
constexpr std::uint32_t noId = 0xffffffff;
constexpr const char* accessName = "system.posix_acl_access";

std::optional<QByteArray> Attribute(const QString& path, const char* name)
{
    QByteArray value(4096, '\0');
    const ssize_t size = lgetxattr(Encoded(path).constData(), name, value.data(), value.size());
    return size < 0 ? std::nullopt : std::optional(value.left(size));
}

bool SetAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return lsetxattr(Encoded(path).constData(), name, value.constData(), value.size(), 0) == 0;
}

// A file of 0600 that one more user may read and write keeps that list, and its other attributes, when it is
// replaced; a folder's list for new files gives the replacement of a file without one none.
TEST(WrittenFiles, KeepTheAccessListAndTheOtherAttributesOfAReplacedFile)
{
    constexpr uid_t named = 4343;
    constexpr uid_t member = 4344;
    const ScratchDirectory scratch;
    const QString file = scratch.Write("shared.pdf", "old");
    ASSERT_EQ(chmod(Encoded(scratch.Path()).constData(), 0755), 0);
    const QByteArray list = AccessList(
        {{Owner, 6, noId}, {User, 6, named}, {OwningGroup, 0, noId}, {Mask, 6, noId}, {Others, 0, noId}});
    if (!SetAttribute(file, accessName, list) || !SetAttribute(file, "user.origin", "scanner"))
        GTEST_SKIP() << "the file system keeps no access lists or attributes";
    ASSERT_TRUE(QDir(scratch.Path()).mkdir("inherits"));
    const QString plain = scratch.Write("inherits/plain.pdf", "old");
    ASSERT_TRUE(SetAttribute(scratch.Path("inherits"), "system.posix_acl_default", list));

    for (const SafeFile::NameMatch match : bothMatches) {
        const auto before = StatusOf(file);
        EXPECT_TRUE(Write(file, "new", match));
        EXPECT_NE(StatusOf(file)->st_ino, before->st_ino) << "replaced, not rewritten";
        EXPECT_EQ(StatusOf(file)->st_mode & 07777, 0660);
        EXPECT_EQ(Attribute(file, accessName), list);
        EXPECT_EQ(Attribute(file, "user.origin"), "scanner");
        EXPECT_TRUE(Write(plain, "new", match));
        EXPECT_EQ(Attribute(plain, accessName), std::nullopt);
        EXPECT_EQ(StatusOf(plain)->st_mode & 07777, 0644);
    }
    // The user that the list names may read it, the members of its group may not.
    const auto reads = [&](uid_t user) {
        return AsUser(user, user, {StatusOf(file)->st_gid}, [&] { return PlainContent(file) == "new"; });
    };
    if (const auto namedReads = reads(named)) {
        EXPECT_TRUE(*namedReads);
        EXPECT_EQ(reads(member), false);
    }
}

// Only the superuser may give a file away, and only a member of a group may give it that group; a file that
// has other names keeps them only as it is. Such a file gets the new content itself, once it is whole.
TEST(WrittenFiles, GoIntoTheOldFileWhereANewOneCouldNotKeepWhatItHad)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can write as users of a group";
    constexpr uid_t owner = 4341;
    constexpr uid_t member = 4342;
    constexpr gid_t group = 4350;
    constexpr gid_t foreign = 4351;
    const ScratchDirectory scratch;
    const QByteArray folder = Encoded(scratch.Path());
    ASSERT_EQ(chown(folder.constData(), owner, group), 0);
    ASSERT_EQ(chmod(folder.constData(), 0775), 0);
    const struct {
        const char* name;
        gid_t fileGroup;
        uid_t writer;
        std::vector<gid_t> groups;
    } cases[] = {
        {"member.pdf", group, member, {group}}, // a member of the group rewrites the owner's file
        {"foreign.pdf", foreign, owner, {}},    // the owner rewrites a file of a group not theirs
    };
    for (const auto& rewrite : cases) {
        const QString file = scratch.Write(rewrite.name, "old");
        ASSERT_EQ(chown(Encoded(file).constData(), owner, rewrite.fileGroup), 0);
        ASSERT_EQ(chmod(Encoded(file).constData(), 0660), 0);
        const auto before = StatusOf(file);
        for (const SafeFile::NameMatch match : bothMatches) {
            const auto written = AsUser(rewrite.writer, rewrite.writer, rewrite.groups, [&] {
                return Write(file, "new " + QByteArray(rewrite.name), match);
            });
            ASSERT_TRUE(written.has_value()) << "cannot write as another user";
            EXPECT_TRUE(*written) << rewrite.name;
            const auto after = StatusOf(file);
            EXPECT_EQ(after->st_ino, before->st_ino) << rewrite.name;
            EXPECT_EQ(after->st_uid, owner) << rewrite.name;
            EXPECT_EQ(after->st_gid, rewrite.fileGroup) << rewrite.name;
            EXPECT_EQ(after->st_mode & 07777, 0660) << rewrite.name;
            EXPECT_EQ(AsUser(owner, owner, {},
                             [&] { return PlainContent(file) == "new " + QByteArray(rewrite.name); }),
                      true)
                << rewrite.name;
        }
    }

    // Every name of a file with several has the new content; and a write that fails leaves the old one.
    const QString linked = scratch.Write("linked.pdf", "old");
    ASSERT_EQ(link(Encoded(linked).constData(), Encoded(scratch.Path("other name")).constData()), 0);
    for (const SafeFile::NameMatch match : bothMatches)
        EXPECT_TRUE(Write(linked, "new and longer", match));
    EXPECT_EQ(scratch.Read("other name"), "new and longer");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{20, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced =
        Write(linked, "more than twenty bytes, too many for the limit", SafeFile::NameMatch::Exact);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(scratch.Read("other name"), "new and longer");
    EXPECT_THAT(scratch.Entries(), ElementsAre("foreign.pdf", "linked.pdf", "member.pdf", "other name"));
}

// A file with another name is written into on a disk that holds the new content once but has too little room
// left for it to grow into: whether or not the file system can reserve that room first, the old content stays
// as it was under both names, and no piece is left.
TEST(WrittenFiles, LeaveTheOldContentOfAFileThatTheyGoIntoWhereTheDiskFills)
{
    const ScratchDirectory scratch;
    const QByteArray old(4000, 'o');
    const QByteArray made(30000, 'n');
    for (const bool reserving : {true, false}) {
        const auto result = FullDisk::Run(scratch.Path(), [&] {
            const QString file = scratch.Write("linked.pdf", old);
            const bool linked =
                link(Encoded(file).constData(), Encoded(scratch.Path("other name")).constData()) == 0;
            // Of 16 pages, the new file takes 8 of the 11 left, and the old one would need 7 more.
            scratch.Write("filler", QByteArray(16384, 'f'));
            if (!linked || (!reserving && !RefuseReservingRoom()))
                return false;
            return !Write(file, made, SafeFile::NameMatch::Exact) && ReadFile(file) == old &&
                   scratch.Read("other name") == old &&
                   scratch.Entries() == QStringList{"filler", "linked.pdf", "other name"};
        });
        if (result == FullDisk::Unavailable)
            GTEST_SKIP() << "this user may mount no file system";
        EXPECT_EQ(result, FullDisk::Held) << (reserving ? "reserving room" : "without reserving room");
    }
}

} // namespace
} // namespace tessaly::test
