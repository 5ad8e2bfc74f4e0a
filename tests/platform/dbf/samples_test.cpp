/*
 * Compares sample tables and their indexes with expectations kept in tab-separated files beside
 * them. The tests read tables.tsv, orders.tsv and seeks.tsv as lines keyed by heading, open the
 * table or order that a line names, and check rows, order properties, skips and seeks against its
 * cells. Record numbers link the two sides: an order's expected sequence is a list of them, and 0
 * stands for no record. The last test also changes the global runtime settings and has to put them
 * back.
 */
#include "platform/dbf/dbf_fixture.h"

#include <QStringList>

#include <map>

namespace tessaly::test {
namespace {

using Line = std::map<QString, QString>;

// Takes off the first and last character, whatever they are, and resolves escapes in between, so
// "a\tb" with its quotes becomes a, a tab and b. Only a backslash, t, r or n may follow a
// backslash. A cell of fewer than three characters gives an empty text.
QString Unquoted(const QString& cell)
{
    QString text;
    for (qsizetype at = 1; at < cell.size() - 1; ++at) {
        const bool escaped = cell[at] == '\\';
        // For an escape this steps on to the letter after the backslash; the loop's own step then
        // passes that letter.
        const QChar character = cell[at += escaped];
        // The two strings run parallel: t is at index 1 of the letters, and index 1 of the other
        // string is the tab.
        text += escaped ? QString("\\\t\r\n").at(QString("\\trn").indexOf(character)) : character;
    }
    return text;
}

// Only C and M cells are quoted. Types without a case of their own are read as numbers, and a cell
// that is no number gives 0.
Value ValueOf(QChar type, const QString& cell)
{
    if (type == 'C' || type == 'M')
        return Unquoted(cell);
    return type == 'D' ? Value(SToD(cell)) : type == 'L' ? Value(cell == "T") : Value(cell.toDouble());
}

class SampleTables : public DriverTest {
protected:
    QList<QStringList> Cells(const QString& name) const
    {
        QList<QStringList> lines;
        // Dropping empty lines keeps the final newline from adding a row, while empty cells
        // between tabs stay and hold the columns in place.
        for (const QString& line : QString::fromUtf8(ReadFile(Sample(name))).split('\n', Qt::SkipEmptyParts))
            lines << line.split('\t');
        return lines;
    }

    // Turns each line after the heading into a map from heading to cell. The file must have a
    // heading line, and no line may have fewer cells than it.
    std::vector<Line> Lines(const QString& name) const
    {
        const auto cells = Cells(name);
        std::vector<Line> lines(cells.size() - 1);
        for (qsizetype line = 1; line < cells.size(); ++line) {
            for (qsizetype column = 0; column < cells[0].size(); ++column)
                lines[line - 1][cells[0][column]] = cells[line][column];
        }
        return lines;
    }

    // Each call uses alias SAMPLE and area 1 again, so a reference from an earlier call must not
    // be used after the next one.
    WorkArea& OpenInOrder(const Line& order) const
    {
        WorkArea& area = OpenTable(driver, Sample(order.at("table")), "SAMPLE", 1);
        area.AddIndex(Sample(order.at("index_file")));
        // The tag is asked for in lower case, so finding an order must not depend on case.
        area.SetOrder(order.at("tag").toLower(), Sample(order.at("index_file")));
        return area;
    }

    static Records RecordsOf(const Line& order)
    {
        Records records;
        // The copy is needed because remove() changes the text in place. A lone "-" marks an order
        // without entries and gives an empty list; "3 1 2" gives records 3, 1 and 2.
        for (const QString& record : QString(order.at("recnos")).remove('-').split(' ', Qt::SkipEmptyParts))
            records.push_back(record.toUInt());
        return records;
    }
};

TEST_P(SampleTables, HoldTheExpectedRows)
{
    for (const Line& table : Lines("tables.tsv")) {
        SCOPED_TRACE(table.at("table"));
        WorkArea& area = OpenTable(driver, Sample(table.at("table")));
        EXPECT_EQ(area.OrderCount() > 0, table.at("production_index") != "-");
        const auto lines = Cells(QString(table.at("table")).replace(".dbf", ".rows.tsv"));
        // These two checks stop the test on failure, because the loops below index the lines by
        // record number and the headings by field position.
        ASSERT_EQ(area.LastRec(), lines.size() - 1);
        // Two columns come before the fields, the second being the deleted flag, so field 1 is in
        // column 2.
        ASSERT_EQ(area.FieldCount(), lines[0].size() - 2);

        for (int position = 1; position <= area.FieldCount(); ++position) {
            const QStringList heading = lines[0][position + 1].split(':');
            // A field that the sample lists as F is expected to be reported as N.
            const QChar type = heading[1] == "F" ? 'N' : heading[1][0];
            const FieldInfo field{heading[0], FieldType{type.toLatin1()}, heading[2].toInt(),
                                  heading[3].toInt()};
            EXPECT_EQ(area.Field(position), field);
            for (area.GoTop(); !area.EoF(); area.Skip()) {
                const QStringList& line = lines[area.RecNo()];
                Value expected = ValueOf(type, line[position + 1]);
                // Character fields read back at full width: "ab" in a field of 4 is expected as
                // "ab" and two blanks.
                if (type == 'C')
                    expected = expected.AsText().leftJustified(field.length);
                const Value value = area.FieldGet(position);
                ASSERT_TRUE(value == expected)
                    << field.name << " of " << area.RecNo() << ": " << value.ToText();
                ASSERT_EQ(area.Deleted(), line[1] == "1");
            }
        }
    }
}

TEST_P(SampleTables, HaveTheExpectedOrders)
{
    for (const Line& line : Lines("orders.tsv")) {
        SCOPED_TRACE(line.at("tag"));
        WorkArea& area = OpenInOrder(line);
        const OrderInfo order = area.Orders(Sample(line.at("index_file"))).at(line.at("number").toInt() - 1);
        EXPECT_EQ(order.name, line.at("tag"));
        EXPECT_EQ(order.keyText, line.at("key"));
        EXPECT_EQ(order.forText.isEmpty() ? "-" : order.forText, line.at("for"));
        EXPECT_EQ(order.unique, line.at("unique") == "1");
        EXPECT_EQ(order.descending, line.at("descending") == "1");
        EXPECT_EQ(Walk(area), RecordsOf(line));
        // WalkBack is held to the same list as Walk, so it must return its records in
        // top-to-bottom sequence.
        EXPECT_EQ(WalkBack(area), RecordsOf(line));
    }
}

TEST_P(SampleTables, SkipOnFromAnyRecord)
{
    for (const Line& order : Lines("orders.tsv")) {
        WorkArea& area = OpenInOrder(order);
        const Records records = RecordsOf(order);
        for (std::size_t turn = 0; turn < records.size(); ++turn) {
            // Multiplying by a prime scatters the starting points: with 100 records the indexes
            // run 0, 19, 38 and so on. Each index comes up once unless the count is a multiple of
            // 7919.
            const std::size_t index = turn * 7919 % records.size();
            area.GoTo(records[index]);
            area.Skip();
            ASSERT_EQ(Place(area), index + 1 < records.size() ? records[index + 1] : 0) << order.at("tag");
            area.GoTo(records[index]);
            area.Skip(-1);
            // Skipping back from the first record stays on it.
            ASSERT_EQ(Place(area), records[index > 0 ? index - 1 : 0]) << order.at("tag");
        }
    }
}

TEST_P(SampleTables, AnswerTheExpectedSeeks)
{
    const auto seeks = Lines("seeks.tsv");
    // Counts the seeks that matched an order, so that a misspelt tag or file in seeks.tsv fails
    // the test instead of being passed over.
    std::size_t made = 0;
    for (const Line& order : Lines("orders.tsv")) {
        WorkArea& area = OpenInOrder(order);
        for (const Line& seek : seeks) {
            if (seek.at("index_file") != order.at("index_file") || seek.at("tag") != order.at("tag"))
                continue;
            for (const char* kindOfSeek : {"exact", "soft"}) {
                const bool found =
                    area.Seek(ValueOf(seek.at("type")[0], seek.at("value")), *kindOfSeek == 's');
                // "EOF" converts to 0, which is also what Place gives when the area is on no
                // record.
                EXPECT_EQ(Place(area), seek.at(kindOfSeek).toUInt())
                    << kindOfSeek << ' ' << seek.at("tag") << ' ' << seek.at("value");
                // Both kinds expect the same answer: a soft seek that only lands on the next
                // higher key still reports false.
                EXPECT_EQ(found, seek.at("exact") != "EOF");
            }
            ++made;
        }
    }
    EXPECT_EQ(made, seeks.size());
}

// Checks that a whole walk makes of the index must not fire on walks that begin in the middle, turn round
// or follow a seek, however they were preceded.
TEST_P(SampleTables, WalksThatBeginInTheMiddleOrTurnRoundAreNotTakenForDamage)
{
    const auto seeks = Lines("seeks.tsv");
    for (const Line& order : Lines("orders.tsv")) {
        SCOPED_TRACE(order.at("tag"));
        WorkArea& area = OpenInOrder(order);
        const Records records = RecordsOf(order);
        // The records from here to the end, or to the top in top-to-bottom sequence.
        const auto rest = [&](bool forward) {
            Records walked;
            for (; forward ? !area.EoF() : !area.BoF(); area.Skip(forward ? 1 : -1))
                walked.push_back(area.RecNo());
            return forward ? walked : Records(walked.rbegin(), walked.rend());
        };
        // Takes about five starting points at most: 12 records give turns 1, 4, 7 and 10.
        for (std::size_t turn = 1; turn < records.size(); turn += 1 + records.size() / 5) {
            // Part of a walk from the top, then a jump into the middle, and on to the end.
            area.GoTop();
            area.Skip(static_cast<int>(turn / 2));
            area.GoTo(records[turn]);
            EXPECT_EQ(rest(true), Records(records.begin() + turn, records.end()));
            // From the bottom up part of the way, then down again to the end.
            area.GoBottom();
            area.Skip(-static_cast<int>(turn));
            // Skipping back by turn from the last record leaves turn + 1 records to the end: with
            // 12 records and turn 4, those at indexes 7 to 11.
            EXPECT_EQ(rest(true), Records(records.end() - turn - 1, records.end()));
            // A whole walk, and back up from the middle.
            EXPECT_EQ(Walk(area), records);
            area.GoTo(records[turn]);
            EXPECT_EQ(rest(false), Records(records.begin(), records.begin() + turn + 1));
        }
        for (const Line& seek : seeks) {
            if (seek.at("index_file") != order.at("index_file") || seek.at("tag") != order.at("tag"))
                continue;
            area.GoTop();
            area.Skip(3);
            area.Seek(ValueOf(seek.at("type")[0], seek.at("value")), true);
            // When the seek finds nothing, Place is 0, find() gives the end, and the expected rest
            // is empty.
            const auto from = std::ranges::find(records, Place(area));
            EXPECT_EQ(rest(true), Records(from, records.end())) << seek.at("value");
        }

        // Walks that pass over hidden records still meet every entry.
        RuntimeOptions hidingDeleted = RuntimeSettings();
        hidingDeleted.deleted = true;
        SetRuntimeSettings(hidingDeleted);
        const Records visible = Walk(area);
        EXPECT_EQ(WalkBack(area), visible);
        EXPECT_LE(visible.size(), records.size());
        // The setting is global and outlives the area, and the next order's walks are compared
        // with lists that include deleted records.
        hidingDeleted.deleted = false;
        SetRuntimeSettings(hidingDeleted);
    }
}

FOR_EACH_DRIVER(SampleTables);

} // namespace
} // namespace tessaly::test
