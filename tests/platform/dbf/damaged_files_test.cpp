/*
 * Damages copies of a table, its memo file and its index, and expects reading them to raise an
 * Error that names the file. The DamagedFiles fixture copies the samples into a scratch folder,
 * opens them together and puts a sample back after a damaged version was tried, so that one file
 * is wrong at a time. Several tests work out from the driver's file format which bytes to change.
 */
#include "harness/put_bytes.h"
#include "harness/table_reading.h"
#include "platform/dbf/dbf_fixture.h"

#include <QtEndian>

#include <QDir>

#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace tessaly::test {
namespace {

class DamagedFiles : public DriverTest {
protected:
    // The names of the files depend on kind, which the base class has set by now, and they are
    // members, so they are ready before this body copies the files.
    DamagedFiles()
    {
        for (const QString& name : {table, memos, index})
            scratch.Write(name, ReadFile(Sample(name)));
    }

    /// Opens the copies and touches every part of them.
    void ReadEverything() const
    {
        WorkArea& area = OpenTable(driver, scratch.Path(table), "PEOPLE", 1);
        area.AddIndex(scratch.Path(index));
        TouchEveryPart(area);
    }

    // Puts the sample back at the end, not what was there before, so it suits files that have a
    // sample, and it drops an index that a test has rebuilt.
    void ExpectErrorNaming(const QString& name, const QByteArray& content) const
    {
        scratch.Write(name, content);
        EXPECT_THAT([&] { ReadEverything(); }, RaisesErrorNaming(qPrintable(name)));
        scratch.Write(name, ReadFile(Sample(name)));
    }

    const QString table = "people.dbf";
    const QString memos = kind == "cdx" ? "people.fpt" : "people.dbt";
    const QString index = kind == "ntx" ? "name.ntx" : "people." + kind;
};

TEST_P(DamagedFiles, TruncatedOrForeignOnesAreNamed)
{
    for (const QString& name : {table, memos, index}) {
        const QByteArray whole = scratch.Read(name);
        // An empty file, one cut within the 32 bytes that begin a table header, and two cut
        // further on, where the start looks right but the rest is missing.
        for (const qsizetype size : {qsizetype{0}, qsizetype{20}, qsizetype{600}, whole.size() / 2})
            ExpectErrorNaming(name, whole.left(size));
    }
    for (const QString& name : {table, index}) {
        ExpectErrorNaming(name, ReadFile(Sample("people.rows.tsv")));
        ExpectErrorNaming(name, scratch.Read(name == table ? index : table));
    }
    ExpectErrorNaming(index, ReadFile(Sample(kind == "cdx" ? "../mdx/people.mdx" : "../cdx/people.cdx")));

    QFile::remove(scratch.Path(memos));
    // The error is checked for the extension in capitals, such as .FPT, and not for the whole
    // name. This stands last because the memo file stays removed.
    EXPECT_THAT([&] { ReadEverything(); }, RaisesErrorNaming(qPrintable(memos.toUpper().right(4))));
}

TEST_P(DamagedFiles, AHeaderLengthAByteOffOrARecordWithoutDeletionMarkIsNamed)
{
    // Headers end with the terminator and, in some samples, a zero byte; either way a length a byte off would
    // shift every field of a table without memos, and nothing else would show it.
    const QString plain = MakeTable(scratch.Path("plain.dbf"), driver, Structure("ID N 3, NAME C 10"),
                                    {{1, "Name 001"}, {2, "Name 002"}});
    for (const QString& name : {table, QString("plain.dbf")}) {
        const QByteArray whole = scratch.Read(name);
        const int headerLength = qFromLittleEndian<quint16>(whole.constData() + 8);
        const int recordLength = qFromLittleEndian<quint16>(whole.constData() + 10);
        // A record of plain.dbf takes 14 bytes: a deletion mark and fields of 3 and 10. The third
        // version overwrites the mark of record 2, which stands at headerLength + recordLength.
        std::vector<QByteArray> damaged(3, whole);
        PutLittle(damaged[0], 8, 2, headerLength - 1);
        PutLittle(damaged[1], 8, 2, headerLength + 1);
        damaged[2][headerLength + recordLength] = 'x';
        const auto readRecords = [&] {
            WorkArea& area = OpenTable(driver, scratch.Path(name), "DAMAGED", 1);
            for (RecordNumber record = 1; record <= area.LastRec(); ++record) {
                area.GoTo(record);
                for (int field = 1; field <= area.FieldCount(); ++field)
                    area.FieldGet(field);
            }
        };
        for (const QByteArray& bytes : damaged) {
            scratch.Write(name, bytes);
            EXPECT_THAT(readRecords, RaisesErrorNaming(qPrintable(name)));
        }
        // Written back from memory, since plain.dbf has no sample.
        scratch.Write(name, whole);
    }
}

TEST_P(DamagedFiles, WhatStandsInPlaceOfAFileIsNamed)
{
    const auto folder = [&](const QString& path) { return QDir().mkdir(path); };
    // Opening a pipe for reading waits for a writer, and /dev/zero has no end, so a reader that
    // did not look first would hang.
    const auto pipe = [&](const QString& path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; };
    const auto device = [&](const QString& path) { return QFile::link("/dev/zero", path); };
    const auto loop = [&](const QString& path) {
        return QFile::link(path + ".other", path) && QFile::link(path, path + ".other");
    };
    const std::vector<std::pair<std::function<bool(const QString&)>, const char*>> kinds{
        {folder, "is a folder"},
        {pipe, "is a pipe"},
        {device, "is a device"},
        {loop, "is a link that leads round in a circle"}};
    for (const QString& name : {table, memos, index}) {
        for (const auto& [make, said] : kinds) {
            const QString path = scratch.Path(name);
            QFile::remove(path);
            ASSERT_TRUE(make(path)) << said;
            EXPECT_THAT([&] { ReadEverything(); }, RaisesErrorNaming(qPrintable(name + "\" " + said)));
            QDir().rmdir(path);
            QFile::remove(path);
            QFile::remove(path + ".other");
        }
        scratch.Write(name, ReadFile(Sample(name)));
    }
}

TEST_P(DamagedFiles, AnIndexOfAnotherTableIsNamed)
{
    const QString other = MakeTable(scratch.Path("other.dbf"), driver, Structure("NAME C 30"), {{"Ann"}});
    WorkArea& area = OpenTable(driver, other);
    // This index asks for a field that the table lacks, so it is refused when added and leaves no
    // order behind.
    EXPECT_THAT([&] { area.AddIndex(Sample(kind == "ntx" ? "born" : "people_x")); },
                RaisesErrorNaming("has no field"));
    EXPECT_EQ(area.OrderCount(), 0);

    // NAME exists here too, so this index can be added. The walk has to find out that its entries
    // come from another table, with more than this one's single record.
    area.AddIndex(MakeIndex(scratch.Path("long." + kind), driver, scratch.Path(table), {{"NAME", "NAME"}}));
    EXPECT_THAT([&] { Walk(area); }, RaisesErrorNaming(qPrintable("long." + kind)));
}

TEST_P(DamagedFiles, APageThatPointsAtItselfIsNamed)
{
    MakeIndex(scratch.Path(index), driver, scratch.Path(table), {{"NAME", "NAME"}});
    QByteArray bytes = scratch.Read(index);
    const auto numberAt = [&](qsizetype at) { return qFromLittleEndian<std::uint32_t>(bytes.data() + at); };
    const std::uint32_t root = numberAt(kind == "ntx" ? 4 : kind == "cdx" ? 1024 : 2048);
    // In all three formats the second child of the root is aimed at the root itself. An ntx page
    // finds that entry through the 16-bit offset at root + 4. A cdx entry takes 38 bytes, with the
    // pointer in its last four, high byte first. An mdx entry takes 36, with the pointer in front.
    if (kind == "ntx")
        PutLittle(bytes, root + (numberAt(root + 4) & 0xFFFF), 4, root);
    else if (kind == "cdx")
        PutBig(bytes, root + 12 + 38 + 34, 4, root);
    else
        PutLittle(bytes, root * 512 + 8 + 36, 4, root);

    scratch.Write(index, bytes);
    EXPECT_THAT([&] { ReadEverything(); }, RaisesErrorNaming("lead in a circle"));
}

/// Pages that still form a tree, but of the wrong entries: a root aimed at a leaf, a leaf that lost its keys,
/// and two children aimed at one page. The keys are texts, whose order a walk can't check.
TEST_P(DamagedFiles, AWalkThatMissesOrRepeatsEntriesIsNamed)
{
    if (kind != "ntx")
        MakeIndex(scratch.Path(index), driver, scratch.Path(table), {{"NAME", "NAME"}});
    const QByteArray whole = scratch.Read(index);
    const auto numberAt = [&](qsizetype at) { return qFromLittleEndian<std::uint32_t>(whole.data() + at); };
    // The formats share nothing here: where the root is stored, the unit of a pointer, where a page keeps its
    // count and the pointer to one of its children.
    const qsizetype rootAt = kind == "ntx" ? 4 : kind == "cdx" ? 1024 : 2048;
    const qsizetype unit = kind == "mdx" ? 512 : 1;
    const qsizetype countAt = kind == "cdx" ? 2 : 0;
    // Byte position in the file of a page's pointer to a child, counted from 0. For child 1 of a
    // cdx page at 1024 that is 1024 + 12 + 38 + 34 = 1108.
    const auto childAt = [&](std::uint32_t page, int child) -> qsizetype {
        const qsizetype at = page * unit;
        if (kind == "ntx")
            return at + qFromLittleEndian<std::uint16_t>(whole.data() + at + 2 + 2 * child);
        return kind == "cdx" ? at + 12 + child * 38 + 34 : at + 8 + child * 36;
    };
    const auto childOf = [&](std::uint32_t page, int child) {
        const qsizetype at = childAt(page, child);
        return kind == "cdx" ? qFromBigEndian<std::uint32_t>(whole.data() + at) : numberAt(at);
    };
    // Works on a fresh copy, so the damages do not add up, and the rebuilt index is still at hand
    // after ExpectErrorNaming has put the sample back.
    const auto with = [&](qsizetype at, int size, std::uint32_t value, bool bigEndian = false) {
        QByteArray bytes = whole;
        (bigEndian ? PutBig : PutLittle)(bytes, at, size, value);
        return bytes;
    };

    const std::uint32_t root = numberAt(rootAt);
    const std::uint32_t leaf = childOf(root, 0);
    // The cdx root pointer is little-endian, unlike the pointers inside its pages, so just the
    // last damage asks for the other byte order.
    for (const QByteArray& bytes :
         {with(rootAt, 4, leaf), with(leaf * unit + countAt, kind == "mdx" ? 4 : 2, 0),
          with(childAt(root, 0), 4, childOf(root, 1), kind == "cdx")})
        ExpectErrorNaming(index, bytes);
}

TEST_P(DamagedFiles, OneThatShrinksWhileItIsOpenIsNamed)
{
    WorkArea& area = OpenTable(driver, scratch.Path(table));
    QFile::resize(scratch.Path(table), 9000);
    area.GoTo(399);
    EXPECT_THAT([&] { area.FieldGet("NAME"); }, RaisesErrorNaming("people.dbf"));
    // A second try must fail as well, and not pass the table off as empty.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { area.GoTop(); }, RaisesErrorNaming("people.dbf"));
}

TEST_P(DamagedFiles, RandomDamageGivesRowsOrAnError)
{
    std::mt19937 random(5);
    for (const QString& name : {table, memos, index}) {
        const QByteArray whole = scratch.Read(name);
        for (int round = 0; round < 40; ++round) {
            // Two rounds in three hit the first 32 bytes of some 512-byte block; the third has a
            // stride of 8 and stays near the front. With 10 blocks that means bytes 0 to 9 * 8 +
            // 31 = 103. A file under 512 bytes would make the divisor zero.
            QByteArray bytes = whole;
            // Headers hold most of the numbers that could mislead.
            for (int hit = 0; hit < 6; ++hit)
                bytes[random() % (bytes.size() / 512) * (round % 3 ? 512 : 8) + random() % 32] =
                    static_cast<char>(random());
            scratch.Write(name, bytes);
            // Changed rows are accepted, since damage to a text can go unnoticed. An exception of
            // a type other than Error would fail the test.
            try {
                ReadEverything();
            } catch (const Error& error) {
                EXPECT_FALSE(error.FileName.isEmpty()) << error.what();
            }
        }
        scratch.Write(name, whole);
    }
}

FOR_EACH_DRIVER(DamagedFiles);

} // namespace
} // namespace tessaly::test
