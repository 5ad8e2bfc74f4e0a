// Table headers that other writers end in their own ways, and those whose lengths would shift every field.

#include "harness/put_bytes.h"
#include "platform/dbf/bytes.h"
#include "platform/dbf/dbf_fixture.h"

#include <functional>

namespace tessaly::test {
namespace {

using Headers = DbfTest;

// Ctrl-Z, the byte that dBASE-style writers put after the last record.
constexpr char endMark = '\x1A';

/// Every field of every record, or the error's words.
QStringList Read(const QString& table)
{
    QStringList rows;
    try {
        WorkArea& area = OpenTable("DBFNTX", table, "T", 1);
        for (RecordNumber record = 1; record <= area.LastRec(); ++record) {
            area.GoTo(record);
            QString row = area.Deleted() ? "*" : "";
            for (int field = 1; field <= area.FieldCount(); ++field)
                row += area.FieldGet(field).ToText() + '|';
            rows += row;
        }
        // Both ways out close the area, because callers go on to write t.dbf anew.
        CloseAllAreas();
    } catch (const Error& error) {
        CloseAllAreas();
        // Rows read before the error are dropped, so a caller gets all the rows or just the error.
        rows = QStringList{QString("error: ") + error.what()};
    }
    return rows;
}

// A table cut into parts, which Joined puts together again with other endings.
struct Layout {
    QByteArray header; ///< up to and without the terminator
    QByteArray records;
};

/// The table as a header whose descriptors end with `ending`, its records and `tail`.
QByteArray Joined(const Layout& layout, const QByteArray& ending, const QByteArray& tail,
                  int lengthChange = 0)
{
    QByteArray header = layout.header + ending;
    // The stated length counts the header with its ending; lengthChange makes it differ while the
    // bytes stay as they are. Two fields give 32 + 2 * 32 = 96 bytes without the terminator, so a
    // bare terminator states 97, and a change of -1 makes that 96.
    PutLittle(header, 8, 2, header.size() + lengthChange);
    return header + layout.records + tail;
}

TEST_F(Headers, AreJudgedByWhetherTheRecordsFillTheFile)
{
    // The first field begins with a blank, as a deletion mark would.
    const QString plain = MakeTable(scratch.Path("plain.dbf"), "DBFNTX", Structure("ID N 3, NAME C 10"),
                                    {{1, "Name 001"}, {2, "Name 002"}, {3, "Name 003"}});
    const QStringList rows = Read(plain);
    ASSERT_EQ(rows.size(), 3) << rows.join('\n').toStdString();
    const QByteArray whole = ReadFile(plain);
    const int headerLength = Bytes(whole).U16(8);
    const int recordLength = Bytes(whole).U16(10);
    // The layout below cuts off exactly one byte, so the table made here must end its header with
    // a bare terminator.
    ASSERT_EQ(whole[headerLength - 1], '\r');
    // Takes the three records of 14 bytes and leaves behind anything that follows them.
    const Layout layout{whole.left(headerLength - 1), whole.mid(headerLength, 3 * recordLength)};
    QByteArray deletedFirst = layout.records;
    deletedFirst[0] = '*';

    // Some forms are close to each other. "A byte long" states 98, and 98 + 42 = 140 is just the
    // size of its file with the end mark, the same sum as for "terminator and blank" without one.
    // The blank that starts the ID field even looks like a deletion mark there. One must be
    // refused and the other read, so comparing sizes is not enough.
    const struct {
        const char* form;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"terminator", Joined(layout, "\r", ""), true},
        {"terminator and end mark", Joined(layout, "\r", QByteArray(1, endMark)), true},
        {"terminator and zero", Joined(layout, QByteArray("\r\0", 2), QByteArray(1, endMark)), true},
        {"terminator and blank", Joined(layout, "\r ", ""), true},
        {"terminator and blank, end mark", Joined(layout, "\r ", QByteArray(1, endMark)), true},
        {"terminator and asterisk", Joined(layout, "\r*", QByteArray(1, endMark)), true},
        {"no terminator", Joined(layout, "", ""), true},
        {"no terminator, end mark", Joined(layout, "", QByteArray(1, endMark)), true},

        {"a byte short", Joined(layout, "\r", QByteArray(1, endMark), -1), false},
        {"a byte short, no end mark", Joined(layout, "\r", "", -1), false},
        {"a byte long", Joined(layout, "\r", QByteArray(1, endMark), 1), false},
        {"a byte long, no end mark", Joined(layout, "\r", "", 1), false},
        {"blank, a byte long", Joined(layout, "\r ", QByteArray(1, endMark), 1), false},
        {"no terminator, more after the records", Joined(layout, "", "  "), false},
        {"terminator and blank, more after the records", Joined(layout, "\r ", "xx"), false},
        {"terminator and blank, one record short", Joined(layout, "\r ", "").chopped(recordLength), false},
        {"first record without mark", Joined({layout.header, "x" + layout.records.mid(1)}, "\r", ""), false},
    };
    for (const auto& [form, bytes, read] : cases) {
        const QStringList got = Read(scratch.Write("t.dbf", bytes));
        if (read)
            EXPECT_EQ(got, rows) << form;
        else
            EXPECT_THAT(got.join('\n').toStdString(),
                        testing::StartsWith("error: The file \"" + scratch.Path("t.dbf").toStdString()))
                << form;
    }
    // A deleted first record begins the records as well as a blank does.
    const QStringList deleted =
        Read(scratch.Write("t.dbf", Joined({layout.header, deletedFirst}, "\r ", "")));
    EXPECT_EQ(deleted.value(0), '*' + rows[0]);
}

TEST_F(Headers, ARecordOfOtherLengthThanItsFieldsIsRefused)
{
    const QString plain = MakeTable(scratch.Path("plain.dbf"), "DBFNTX", Structure("ID N 3, NAME C 10"),
                                    {{1, "Name 001"}, {2, "Name 002"}, {3, "Name 003"}});
    const QByteArray whole = ReadFile(plain);
    for (const int change : {-1, 1, 2}) {
        // With one record fewer, the longer records still fit in the file.
        QByteArray bytes = whole;
        // The deletion mark and the fields take 14 bytes, and the header now says 13, 15 or 16.
        PutLittle(bytes, 10, 2, Bytes(whole).U16(10) + change);
        // Two records of 16 bytes need 32 of the 42 that are there, so the file's size gives no
        // ground for refusal and the error has to be about the fields.
        PutLittle(bytes, 4, 4, 2);
        EXPECT_THAT(Read(scratch.Write("t.dbf", bytes)).join('\n').toStdString(),
                    testing::HasSubstr("don't make up a record"))
            << change;
    }
}

} // namespace
} // namespace tessaly::test
