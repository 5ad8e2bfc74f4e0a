/*
 * Exercises work areas through small tables written to a scratch folder: numbering and aliases,
 * moves, filters, orders, expressions, relations, odd field contents and code pages. Most tests
 * start from the same table of five fruits, whose record numbers and prices the expected values
 * rely on. Tables opened from files can be read but not changed, while those made by CreateTable
 * can be written and leave nothing at the path they were given. The areas are shared by number and
 * alias, so within a test the order of opening and closing matters.
 */
#include "harness/put_bytes.h"
#include "platform/dbf/area_resolver.h"
#include "platform/dbf/dbf_env.h"
#include "platform/dbf/dbf_fixture.h"

namespace tessaly::test {
namespace {

class WorkAreas : public DbfTest {
protected:
    /// Five fruits, of which the first and the fourth are deleted.
    WorkArea& OpenFruit(const QString& alias = {})
    {
        // By record, the prices are 2, 4.5, 3, 1 and 2. The two pears, one deleted, and the two
        // prices of 2 give the tests duplicate keys. The file is written again on each call, even
        // when another area already has it open.
        return OpenTable(
            "DBFCDX",
            MakeTable(scratch.Path("fruit.dbf"), "DBFCDX", Structure("NAME C 6, PRICE N 6 2, NOTE M"),
                      {{"pear", 2}, {"fig", 4.5, "dried"}, {"pear", 3}, {"apple", 1}, {"plum", 2}}, {1, 4}),
            alias);
    }

    /// Opens a table of one record after overwriting some of its bytes.
    WorkArea& OpenPatched(const QString& structure, std::initializer_list<std::pair<int, QByteArray>> patches)
    {
        QByteArray bytes = ReadFile(MakeTable(scratch.Path("odd.dbf"), "DBFCDX", Structure(structure), {{}}));
        // Positions count from the start of the file, so a patch can change the file header, the
        // field's description or the record.
        for (const auto& [at, text] : patches)
            PutText(bytes, at, text);
        return OpenTable("DBFCDX", scratch.Write("odd.dbf", bytes), {}, 1);
    }

    // Where the data of the first record starts in a table of one field: 32 bytes of header, 32
    // for the field, the end mark and the deletion mark. With more fields it would be 32 further
    // for each.
    static constexpr int firstField = 66;
};

TEST_F(WorkAreas, AreNumberedAndNamed)
{
    EXPECT_EQ(OpenFruit().Number(), 1);
    EXPECT_EQ(OpenFruit("second").Number(), 2);
    EXPECT_EQ(AreaNumber("Fruit"), 1);
    EXPECT_EQ(AreaAlias(2), "SECOND");
    EXPECT_THAT([&] { OpenFruit("Second"); }, RaisesErrorNaming("in use"));
    EXPECT_THAT([&] { OpenTable("DBFXYZ", scratch.Path("fruit")); }, RaisesErrorNaming("DBFXYZ"));
    EXPECT_THAT([&] { OpenTable("DBFNTX", scratch.Path("none.dbf")); }, RaisesErrorNaming("none.dbf"));
    {
        const AreaSelection selection(0);
        // Selecting 0 takes a free area, and the two refused opens above have left 3 free. The
        // selection ends with the block, so area 1 is current again and is the one closed below.
        EXPECT_EQ(CurrentAreaNumber(), 3);
    }
    CloseArea(CurrentAreaNumber());
    EXPECT_EQ(AreaNumber("fruit"), 0);
    EXPECT_THROW(CurrentArea(), Error);
    // The driver's name in small letters, a path in capitals with backslashes and a missing
    // extension must all lead to the same file, in the number just given up.
    EXPECT_EQ(OpenTable("dbfntx", scratch.Path("FRUIT").replace('/', '\\')).Number(), 1);
}

TEST_F(WorkAreas, OnlyAnIndexThatTheTableClaimsIsOpenedWithIt)
{
    // This is no valid index, so trying to open it would show. The table does not claim it, and
    // its name alone must not be enough.
    scratch.Write("fruit.cdx", "left over");
    EXPECT_EQ(OpenFruit().OrderCount(), 0);
    MakeIndex(scratch.Path("fruit.cdx"), "DBFCDX", scratch.Path("fruit.dbf"), {{"NAME", "NAME"}});
    EXPECT_EQ(OpenTable("DBFCDX", scratch.Path("fruit"), "claimed").OrderCount(), 1);
    // A claimed index that has gone missing must not keep the table from opening.
    QFile::remove(scratch.Path("fruit.cdx"));
    EXPECT_EQ(OpenTable("DBFCDX", scratch.Path("fruit"), "missing").OrderCount(), 0);
}

TEST_F(WorkAreas, TheGhostRowIsEmpty)
{
    WorkArea& area = OpenFruit();
    // With five records, each of these numbers leads to the row after the last, record 6. Skipping
    // on stays there, and skipping back by 2 gives record 4.
    for (const int record : {0, 6, 99, -1}) {
        area.GoTo(record);
        EXPECT_TRUE(area.EoF());
        area.Skip();
        EXPECT_EQ(area.RecNo(), 6);
        EXPECT_TRUE(area.Compile("NAME == Space(6) .and. PRICE == 0 .and. NOTE == ''")().IsTrue());
        area.Skip(-2);
        EXPECT_EQ(area.RecNo(), 4);
    }
    // Going back beyond the top stops at record 1 and sets the beginning-of-file state.
    area.Skip(-9);
    EXPECT_TRUE(area.BoF());
    EXPECT_EQ(area.RecNo(), 1);
    EXPECT_THROW(area.FieldGet(4), Error);
    EXPECT_THROW(area.FieldGet("WEIGHT"), Error);
}

TEST_F(WorkAreas, MovesPassOverHiddenRecords)
{
    WorkArea& area = OpenFruit();
    SetDeleted(true);
    // Records 1 and 4 are deleted; the filter below also drops record 2, whose price is 4.5.
    EXPECT_EQ(Walk(area), (Records{2, 3, 5}));
    area.SetFilter(area.Compile("PRICE < 4 .and. RecNo() > 0"));
    EXPECT_EQ(WalkBack(area), (Records{3, 5}));

    area.CreateOrder("name", scratch.Path("sort"), "NAME");
    // By name the records run 4, 2, 1, 3, 5. The first pear is deleted, so the seek has to go on
    // to the second, which still counts as found.
    EXPECT_TRUE(area.Seek("pear"));
    EXPECT_EQ(area.RecNo(), 3);
    // The fig is hidden by the filter and the next key is another one, so this fails. The soft
    // seek for apple passes over records 4, 2 and 1 to reach 3.
    EXPECT_FALSE(area.Seek("fig"));
    EXPECT_TRUE(area.EoF());
    EXPECT_FALSE(area.Seek("apple", true));
    EXPECT_EQ(area.RecNo(), 3);
    // Going to a record by number reaches it even when it is hidden.
    area.GoTo(4);
    EXPECT_TRUE(area.Deleted());

    // A filter that gives no value counts as not true, so no record is left and both ends are
    // reported at once.
    area.SetFilter([] { return Value(); });
    area.GoTop();
    EXPECT_TRUE(area.EoF() && area.BoF());
}

TEST_F(WorkAreas, ExpressionsReachOtherAreas)
{
    WorkArea& first = OpenFruit("one");
    OpenFruit("two").GoTo(2);
    // The first area is on record 1 with price 2, the second on record 2 with price 4.5. No alias
    // is "fruit", so the table's own file name has to serve: 2 + 2 is 4. In the third line only
    // the part in brackets is worked out in area 2: 4.5 + 2, then + 1. A free area has record
    // number 0.
    for (const auto& [text, expected] :
         std::initializer_list<std::pair<const char*, Value>>{{"price + two->Price", 6.5},
                                                              {"_field->price + fruit->price", 4},
                                                              {"(2)->(PRICE + RecNo()) + RecNo()", 7.5},
                                                              {"Deleted() .and. !two->(Deleted())", true},
                                                              {"(0)->(RecNo() + 1)", 1}})
        EXPECT_TRUE(first.Evaluate(first.Compile(text)) == expected) << text;
    // Unknown names are refused when compiling, even in a branch of IIf that would never be
    // evaluated.
    for (const char* text : {"IIf(.T., 1, WEIGHT)", "three->PRICE", "(0)->(PRICE)"})
        EXPECT_THROW(first.Compile(text), Error) << text;

    // The block is tied to the area it was compiled for. After that area is closed and another is
    // opened, it must complain rather than read the newcomer.
    const Block price = first.Compile("two->PRICE");
    CloseArea(2);
    OpenFruit("another");
    EXPECT_THAT([&] { price(); }, RaisesErrorNaming("closed"));
}

TEST_F(WorkAreas, RelatedAreasFollowAndAreRestored)
{
    WorkArea& parent = OpenFruit("parent");
    WorkArea& child = OpenFruit("child");
    child.CreateOrder("price", scratch.Path("sort"), "PRICE");
    parent.SetRelation("child", parent.Compile("PRICE + 1"), "PRICE + 1");
    // The parent's price of 2 gives the key 3, which is record 3 of the child. On the fig the key
    // is 5.5, which no record has, so the child goes to its end.
    EXPECT_EQ(child.RecNo(), 3);
    parent.Skip();
    EXPECT_TRUE(child.EoF());
    // A relation back to the parent would make the two areas move each other without end, so it is
    // refused.
    EXPECT_THROW(child.SetRelation("parent", child.Compile("1"), "1"), Error);

    // Price 1 gives the key 2, held by records 1 and 5; the child takes the first.
    parent.GoTo(4);
    const DbfEnv env = SaveDbfEnv("parent");
    parent.ClearRelations();
    parent.CreateOrder({}, scratch.Path("sort"), "NAME");
    // Moving the child away shows that restoring really brings the relation back and does not just
    // find the child where it was.
    child.GoToGhost();
    RestDbfEnv("parent", env);
    EXPECT_EQ(parent.ControllingOrder(), 0);
    EXPECT_EQ(child.RecNo(), 1);

    CloseArea(child.Number());
    EXPECT_TRUE(parent.Relations().empty());
}

TEST_F(WorkAreas, UsersTablesAreNeverWritten)
{
    WorkArea& area = OpenFruit();
    EXPECT_THROW(area.FieldPut(1, "kiwi"), Error);
    EXPECT_THROW(area.Append(), Error);
    EXPECT_THROW(area.Zap(), Error);

    const QByteArray before = scratch.Read("fruit.dbf");
    // Both the new table and the new order are given the path of the user's table, so writing to
    // it would change the bytes compared below. Closing first brings out anything that would be
    // written late.
    CreateTable("DBFCDX", scratch.Path("fruit.dbf"), Structure("A L"), "work").Append();
    area.CreateOrder("A", scratch.Path("fruit.dbf"), "NAME");
    CloseAllAreas();
    EXPECT_EQ(scratch.Read("fruit.dbf"), before);
    EXPECT_EQ(scratch.Entries(), (QStringList{"fruit.dbf", "fruit.fpt"}));
}

TEST_F(WorkAreas, OddlyFilledFieldsReadAsTheirWritersMeant)
{
    // Stars, as left by a number too wide for its field, and "nan" read as 0, and impossible dates
    // as the empty date. Zero bytes after a text become blanks, a memo pointer of zeros means an
    // empty memo, and a type that is not supported gives no value.
    for (const auto& [structure, stored, expected] :
         std::initializer_list<std::tuple<const char*, QByteArray, Value>>{
             {"F N 5 1", "*****", 0},
             {"F N 5 1", "  -.5", -0.5},
             {"F N 5 1", "+12  ", 12},
             {"F N 5 1", "  nan", 0},
             {"F D", "20230231", Date()},
             {"F D", "00000000", Date()},
             {"F L", "y", true},
             {"F L", "?", false},
             {"F C 3", QByteArray("a\0\0", 3), "a  "},
             {"F M", QByteArray(10, 0), ""},
             {"F M 4", QByteArray(4, 0), ""},
             {"F B 8", "12345678", Value()}})
        EXPECT_TRUE(OpenPatched(structure, {{firstField, stored}}).FieldGet(1) == expected)
            << stored.toStdString();

    // The byte after the length is set to 7. Taken as the high byte of the length, it would make
    // the field 1795 characters long instead of 3.
    EXPECT_EQ(OpenPatched("F C 3", {{49, "\x07"}}).Field(1).length, 3);
    EXPECT_THAT([&] { OpenPatched("F C 3", {{15, "\x01"}}); }, RaisesErrorNaming("encrypted"));
}

TEST_F(WorkAreas, TheLanguageByteOrTheSettingChoosesTheCodePage)
{
    // The setting matters only when the language byte is 0. In the other cases the byte decides,
    // even against the setting, as 0x57 and 0x64 show.
    for (const auto& [language, ansi, expected] : {std::tuple{0x00, true, "„"},
                                                   {0x00, false, "ä"},
                                                   {0x57, false, "„"},
                                                   {0x65, true, "Д"},
                                                   {0x64, true, "ä"}}) {
        SetAnsi(ansi);
        WorkArea& area =
            OpenPatched("F C 1", {{29, QByteArray(1, static_cast<char>(language))}, {firstField, "\x84"}});
        EXPECT_EQ(area.FieldGet(1).AsText(), QString(expected));
        // The stored byte is still available as it is, whichever code page is used for the text.
        EXPECT_EQ(area.FieldBytes(1), "\x84");
    }
}

TEST_F(WorkAreas, WorkTablesKeepEveryValue)
{
    std::vector<FieldInfo> fields = Structure("TEXT C 4, NUMBER N 3, DAY D, FLAG L, NOTE M");
    // Nearly 3000 fields of 300 characters make a record of about 900,000 bytes, far more than the
    // 16-bit record length of a dbf header can express.
    while (fields.size() < 3000)
        fields.push_back({QString("FILLER_%1").arg(fields.size()), FieldType::Character, 300});
    WorkArea& area = CreateTable("DBFCDX", scratch.Path("work.dbf"), fields);
    // These values would not survive in an ordinary table: a zero and an end mark inside a text, a
    // number far too wide for N 3, and letters from several scripts.
    const Row row{QString::fromUtf16(u"Ж\0語\x1A", 4), 1e30 / 3, Date(1999, 12, 31), true,
                  QString(9000, u'ő')};
    for (int record = 0; record < 5; ++record) {
        area.Append();
        for (int field = 1; field <= 5; ++field)
            area.FieldPut(field, row[field - 1]);
    }
    area.GoTop();
    for (int field = 1; field <= 5; ++field)
        EXPECT_TRUE(area.FieldGet(field) == row[field - 1]) << field;

    // A text too long for its field is cut to the field's length, whereas a value of the wrong
    // type is refused.
    area.FieldPut("text", "abcdef");
    EXPECT_EQ(area.FieldGet(1).AsText(), "abcd");
    EXPECT_THROW(area.FieldPut("NUMBER", "1"), Error);
    area.Zap();
    // Zap leaves no record to write to, so a value can only be stored after the next Append, which
    // starts with blank fields.
    EXPECT_THROW(area.FieldPut(1, "x"), Error);
    area.Append();
    EXPECT_EQ(area.FieldGet(1).AsText(), "    ");
    // The table was created with a path in the scratch folder, yet no file may appear there, not
    // even while it is open.
    EXPECT_TRUE(scratch.Entries().isEmpty());
}

} // namespace
} // namespace tessaly::test
