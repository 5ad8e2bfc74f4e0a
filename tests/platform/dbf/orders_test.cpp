/*
 * Checks that a work area moves and seeks rightly by an index. StoredOrders runs for all three
 * drivers on index files written by MakeIndex, where a Tag can dictate the sequence of records,
 * even a partial or wrong one. TemporaryOrders lets the work area sort a table itself with
 * CreateOrder, in one test while the table goes on changing. Results are mostly read with Walk,
 * WalkBack and Place, which gives 0 on the ghost row.
 */
#include "platform/dbf/dbf_fixture.h"
#include "platform/os/paths.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

namespace tessaly::test {
namespace {

class StoredOrders : public DriverTest {
protected:
    // The third part of a Tag lists the records in the sequence to store; without it the entries
    // are sorted by key. The added order takes control, so moves in the returned area follow it.
    WorkArea& Open(const QString& structure, const std::vector<Row>& rows, const Tag& tag)
    {
        const QString table = MakeTable(scratch.Path("words.dbf"), driver, Structure(structure), rows);
        WorkArea& area = OpenTable(driver, table);
        area.AddIndex(MakeIndex(scratch.Path("extra." + kind), driver, table, {tag}));
        return area;
    }
};

TEST_P(StoredOrders, TheListKeepsTheProductionIndex)
{
    WorkArea& area = OpenTable(driver, Sample("PEOPLE"));
    const int production = area.OrderCount();
    EXPECT_EQ(area.ControllingOrder(), 0);
    EXPECT_THROW(area.Seek("A"), Error);

    const QString extra = Sample(kind == "ntx" ? "BORN" : "PEOPLE_X");
    area.AddIndex(extra);
    const int count = area.OrderCount();
    // The same file under another spelling must be recognised, so that its orders are not listed
    // twice.
    area.AddIndex(extra.toLower() + '.' + kind);
    EXPECT_EQ(area.OrderCount(), count);
    EXPECT_EQ(area.ControllingOrder(), production + 1);
    EXPECT_EQ(area.OrderNumber(area.OrderName(count).toLower(), extra), count);
    // The working folder is not the table's.
    for (const QString& bare : {FileNameOf(extra).toLower() + '.' + kind, FileNameOf(extra) + ' '})
        EXPECT_EQ(area.OrderNumber(area.OrderName(count), bare), count) << bare;
    EXPECT_EQ(area.OrderNumber(area.OrderName(count), "OTHER." + kind), 0);
    EXPECT_EQ(area.OrderName(count + 1), "");
    EXPECT_THROW(area.SetOrder("NAME", extra), Error);
    EXPECT_THROW(area.SetOrder(count + 1), Error);
    EXPECT_THAT([&] { area.Seek("text"); }, RaisesErrorNaming("type C"));
    EXPECT_FALSE(area.Seek(Value()));

    // An order created without a name is found under that of its file. Once the file is removed no
    // order is in control, not even the one that was before.
    area.CreateOrder({}, scratch.Path("sort.tmp"), "ID");
    EXPECT_EQ(area.OrderNumber("sort", scratch.Path("SORT.TMP")), count + 1);
    area.RemoveIndex(scratch.Path("sort.tmp"));
    EXPECT_EQ(area.ControllingOrder(), 0);
    area.ClearIndexes();
    EXPECT_EQ(area.OrderCount(), production);
}

TEST_P(StoredOrders, ARecordIsFoundAmongManyEqualKeysInAnySequence)
{
    // All keys are equal and the stored sequence is shuffled, so neither key nor record number
    // leads straight to a record's entry. The highest index tried is 2998, which leaves
    // records[2999] as its successor.
    Records records(3000);
    std::iota(records.begin(), records.end(), 1);
    std::ranges::shuffle(records, std::mt19937(1));
    WorkArea& area = Open("N N 4", std::vector<Row>(records.size(), {-7}), {"N", "N", records});
    for (const int index : {2500, 17, 2998, 1024}) {
        area.GoTo(records[index]);
        area.Skip();
        EXPECT_EQ(area.RecNo(), records[index + 1]);
    }
    EXPECT_TRUE(area.Seek(-7));
    EXPECT_EQ(area.RecNo(), records[0]);
    // A soft seek without a match returns false but stops at the next higher key, or on the ghost
    // row if there is none.
    EXPECT_FALSE(area.Seek(-1e30, true));
    EXPECT_EQ(Place(area), records[0]);
    EXPECT_FALSE(area.Seek(1e30, true));
    EXPECT_EQ(Place(area), 0);
}

TEST_P(StoredOrders, ARecordWithoutAnEntrySkipsOnFromItsKey)
{
    // Records 2 and 4 have no entry. From 2, whose key is b, a skip lands on 3 or 1, the
    // neighbours c and a; from 4 nothing lies further on, hence 0.
    WorkArea& area = Open("WORD C 1", {{"a"}, {"b"}, {"c"}, {"d"}}, {"WORD", "WORD", {1, 3}});
    for (const auto& [from, step, to] : {std::tuple{2, 1, 3}, {2, -1, 1}, {4, 1, 0}, {4, -1, 3}}) {
        area.GoTo(from);
        area.Skip(step);
        EXPECT_EQ(Place(area), to) << from << ' ' << step;
    }
}

TEST_P(StoredOrders, KeysInANationalSequenceAreStillFound)
{
    // Ärger is stored between Apfel and Birne, although its first letter has a higher code than Z,
    // so a search that compared codes would go the wrong way.
    WorkArea& area =
        Open("WORD C 5", {{"Zaun"}, {"Ärger"}, {"Birne"}, {"Apfel"}}, {"WORD", "WORD", {4, 2, 3, 1}});
    EXPECT_EQ(Walk(area), (Records{4, 2, 3, 1}));
    for (const auto& [word, record] :
         {std::pair{"Birne", 3}, {"Är", 2}, {"Zaun", 1}, {"Kiwi", 0}, {"Жук", 0}}) {
        EXPECT_EQ(area.Seek(word), record != 0);
        EXPECT_EQ(Place(area), record) << word;
    }
    area.Seek("Kiwi", true);
    EXPECT_EQ(Place(area), 1);
}

TEST_P(StoredOrders, AWalkThatMeetsKeysOutOfOrderOrARecordTwiceIsRefused)
{
    const std::vector<Row> numbers{{3}, {-1}, {2}};
    const std::vector<Row> dates{{Date(2020, 1, 3)}, {Date(2020, 1, 1)}, {Date(2020, 1, 2)}};
    const std::vector<Row> words{{"a"}, {"b"}, {"c"}};
    // Sorted, the numbers would give records 2, 3, 1; stored as 2, 1, 3 their keys read -1, 3, 2
    // and fall at the end. The texts read a, b, b, which is in order, so just the repeated record
    // gives them away.
    const struct {
        const char* structure;
        const std::vector<Row>& rows;
        Records stored;
        const char* complaint;
    } cases[] = {
        {"N N 4", numbers, {2, 1, 3}, "out of order"},
        {"N D", dates, {2, 1, 3}, "out of order"},
        {"N C 1", words, {1, 2, 2}, "record 2 twice"},
    };
    for (const auto& [structure, rows, stored, complaint] : cases) {
        WorkArea& area = Open(structure, rows, {"N", "N", stored});
        EXPECT_THAT([&] { Walk(area); }, RaisesErrorNaming(complaint)) << structure;
        EXPECT_THAT([&] { WalkBack(area); }, RaisesErrorNaming(complaint)) << structure;
        CloseAllAreas();
    }
}

TEST_P(StoredOrders, AKeyWithAnUnknownFunctionIsUsedAsStored)
{
    Open("WORD C 3", {{"b"}, {"c"}, {"a"}}, {"WORD", "Lower(WORD)"});
    // Both function names have five letters, so no byte of the index is shifted. The key can no
    // longer be worked out, and moves have to go by the stored keys.
    scratch.Write("extra." + kind, scratch.Read("extra." + kind).replace("Lower(", "Plain("));
    WorkArea& area = OpenTable(driver, scratch.Path("words"), {}, 1);
    area.AddIndex(scratch.Path("extra"));
    area.GoTo(1);
    area.Skip();
    EXPECT_EQ(area.RecNo(), 2);
    EXPECT_TRUE(area.Seek("a  "));
    EXPECT_EQ(area.RecNo(), 3);
}

TEST_P(StoredOrders, GoTopSeesWhatOthersHaveWritten)
{
    WorkArea& area = Open("WORD C 1", {{"b"}, {"c"}}, {"WORD", "WORD"});
    EXPECT_EQ(Walk(area), (Records{1, 2}));

    // The area stays open while its table and index are replaced by ones with a third record, so
    // the walk is right only if GoTop looks at the files again.
    const QString grown =
        MakeTable(scratch.Path("grown.dbf"), driver, Structure("WORD C 1"), {{"b"}, {"c"}, {"a"}});
    scratch.Write("words.dbf", ReadFile(grown));
    scratch.Write("extra." + kind,
                  ReadFile(MakeIndex(scratch.Path("grown.ind"), driver, grown, {{"WORD", "WORD"}})) + "room");
    EXPECT_EQ(Walk(area), (Records{3, 1, 2}));
}

FOR_EACH_DRIVER(StoredOrders);

class TemporaryOrders : public DbfTest {
protected:
    WorkArea& Create(const QString& structure, const Row& values)
    {
        WorkArea& area = CreateTable("DBFCDX", scratch.Path("work"), Structure(structure),
                                     "W" + QString::number(FreeAreaNumber()));
        for (const Value& value : values) {
            area.Append();
            area.FieldPut(1, value);
        }
        return area;
    }
};

TEST_F(TemporaryOrders, SortEveryTypeOfKey)
{
    struct Case {
        const char* structure;
        const char* key;
        Row values;
        Records sorted;
    };
    // Equal keys go by record number: 0.1 + 0.2 is slightly more than 0.3, but with two decimals
    // both are 0.30, so record 5 comes before 6. Memo texts compare as if padded with blanks: the
    // tab puts record 4 before 3, while 3 and 5 tie. NIL sorts before numbers, as the empty date
    // does before other dates.
    for (const auto& [structure, key, values, sorted] :
         std::initializer_list<Case>{{"F N 9 2", "F", {3, -10, 0, -2.5, 0.1 + 0.2, 0.3}, {2, 4, 3, 5, 6, 1}},
                                     {"F D", "F", {Date(2001, 1, 1), Date(), Date(1999, 5, 5)}, {2, 3, 1}},
                                     {"F L", "F", {true, false, true}, {2, 1, 3}},
                                     {"F C 3", "F", {"é", "€", "a", "Z", "Ж"}, {4, 3, 2, 1, 5}},
                                     {"F C 3", "Descend(F)", {"a", "aä", "ab", "b"}, {4, 2, 3, 1}},
                                     {"F M", "F", {"ab", "", "a", "a\t", "a "}, {2, 4, 3, 5, 1}},
                                     {"F N 1", "IIf(F == 0, NIL, -F)", {1, 0, 2}, {2, 3, 1}}}) {
        WorkArea& area = Create(structure, values);
        area.CreateOrder("F", scratch.Path("sort"), key);
        EXPECT_EQ(Walk(area), sorted) << structure << ' ' << key;
        EXPECT_EQ(WalkBack(area), sorted);
    }
    WorkArea& area = Create("F L", {true, false});
    EXPECT_THROW(area.CreateOrder("F", scratch.Path("sort"), "IIf(F, 1, 'a')"), Error);
    EXPECT_EQ(area.OrderCount(), 0);
}

TEST_F(TemporaryOrders, ATextSeekMatchesLeadingCharacters)
{
    WorkArea& area = Create("F C 4", {"abc", "ab", "b", "ab"});
    // F is padded to 4 characters and the number to 3, so the keys sort as "ab    2", "ab    4",
    // "abc   1", "b     3". Blanks beyond the key's length do not prevent a match, and a soft seek
    // for abd goes on to record 3.
    area.CreateOrder("F", scratch.Path("sort"), "_field->f + Str(RecNo(), 3)");
    for (const auto& [text, exact, soft] : {std::tuple{"", 2, 2},
                                            {"a", 2, 2},
                                            {"abc", 1, 1},
                                            {"ab    4", 4, 4},
                                            {"b     3   ", 3, 3},
                                            {"abd", 0, 3},
                                            {"c", 0, 0}}) {
        area.Seek(text);
        EXPECT_EQ(Place(area), exact) << text;
        area.Seek(text, true);
        EXPECT_EQ(Place(area), soft) << text;
    }
    EXPECT_THROW(area.Seek(1), Error);
}

TEST_F(TemporaryOrders, AUniqueOrderKeepsTheFirstVisibleRecordOfEachKey)
{
    WorkArea& area = Create("F C 1", {"b", "a", "b", "a", "b"});
    // The filter hides record 1, so record 3 is the first b to be seen.
    area.SetFilter(area.Compile("RecNo() > 1"));
    area.CreateOrder("F", scratch.Path("sort"), "F", true);
    EXPECT_EQ(Walk(area), (Records{2, 3}));
}

TEST_F(TemporaryOrders, StayRightWhileTheTableChanges)
{
    for (const bool unique : {false, true}) {
        WorkArea& area = Create("F N 3", {});
        area.CreateOrder("F", scratch.Path("sort"), "F", unique);
        std::mt19937 random(2);
        std::vector<int> keys;
        for (int round = 0; round < 300; ++round) {
            if (round == 100) {
                area.Zap();
                keys.clear();
            }
            // Every fiftieth round changes record 1 instead of adding a record, so its old entry
            // has to go. In a unique order another record with the old key must then take its
            // place.
            if (round % 50 == 49) {
                area.GoTo(1);
            } else {
                area.Append();
                keys.push_back(0);
            }
            area.FieldPut(1, keys[area.RecNo() - 1] = static_cast<int>(random() % 60));

            // The set sorts by key and then by record, so equal keys are neighbours and the first
            // of them is the one that a unique order keeps.
            std::set<std::pair<int, RecordNumber>> entries;
            for (RecordNumber record = 1; record <= keys.size(); ++record)
                entries.emplace(keys[record - 1], record);
            Records expected;
            for (const auto& [key, record] : entries) {
                if (!unique || expected.empty() || keys[expected.back() - 1] != key)
                    expected.push_back(record);
            }
            ASSERT_EQ(round % 2 ? Walk(area) : WalkBack(area), expected) << round;
            const std::size_t index = random() % expected.size();
            area.GoTo(expected[index]);
            area.Skip();
            ASSERT_EQ(Place(area), index + 1 < expected.size() ? expected[index + 1] : 0);
        }
    }
}

TEST_F(TemporaryOrders, SortMoreThanFitsIntoMemory)
{
    constexpr int count = 20011;
    Row numbers;
    // 7919 and 20011 have no common factor, so the remainders run through 0 to 20010 once. Halved,
    // the values up to 10004 come twice and 10005 once, which makes 10006 keys in a unique order.
    // Keys of over 300 characters bring the whole to some six megabytes.
    for (int record = 0; record < count; ++record)
        numbers.push_back(record * 7919 % count / 2);
    WorkArea& area = Create("F N 6", numbers);
    for (const bool unique : {false, true}) {
        area.CreateOrder("F", scratch.Path("sort"), "Str(F, 6) + Replicate('x', 300 + F % 7)", unique);
        // There is no GoTop here, so CreateOrder must leave the area on the first row.
        int rows = 0;
        for (; !area.EoF(); area.Skip(), ++rows)
            ASSERT_EQ(area.FieldGet(1).AsInt(), unique ? rows : rows / 2);
        EXPECT_EQ(rows, unique ? count / 2 + 1 : count);
    }
    // The area is still open at this point, and neither its table nor the sorting may show a file
    // in the folder.
    EXPECT_TRUE(scratch.Entries().isEmpty());
}

} // namespace
} // namespace tessaly::test
