/*
 * Tests how a report's data source opens tables and indexes: where it looks, what it asks the
 * user, what it falls back on, and what it frees or leaves alone at the end. Most tests write
 * tables into the scratch folder, add nodes for them, call Connect, and then read the result from
 * the rows, the recorded prompts and the nodes themselves, because connecting writes the driver,
 * index and tag that it settled on back into the node. The last two tests work on OpenDatabase and
 * the work areas without a report.
 */
#include "engine/datasources/open_table.h"
#include "engine/datasources/trading_tables.h"
#include "harness/recording_prompts.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/error.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Opening : public TradingTables {
protected:
    /// Writes a table whose one row says which folder it is in.
    void WritePlace(const QString& folder)
    {
        QDir().mkpath(scratch.Path(folder));
        // The field is eight characters wide, so the folder's name must not be longer.
        MakeTable(scratch.Path(folder + "/PLACE.DBF"), "DBFNTX", Structure("NAME C 8"), {{folder}});
    }
};

TEST_F(Opening, ATableIsLookedForInTheDataPathThenAsStoredThenBesideTheReport)
{
    request.dataPath = scratch.Path("data");
    request.reportPath = scratch.Path("report");
    // The folders are filled from the last place searched to the first, so each round's new table
    // must win over the earlier ones: the report's alone, then the stored one over it, then the
    // data path's over both.
    for (const char* folder : {"report", "stored", "data"}) {
        WritePlace(folder);
        // The stored name has backslashes and small letters, while the file is PLACE.DBF: the
        // search has to bridge both differences.
        AddTable("Place").cTable = scratch.Path("stored/place.dbf").replace('/', '\\');
        EXPECT_TRUE(Connect());
        EXPECT_THAT(Rows({"Place.Name"}), ElementsAre(folder));
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(Opening, AMissingTableIsAskedForWithAChoiceOfDrivers)
{
    struct User : RecordingPrompts {
        std::optional<QString> AskForTable(QWidget*, const QString& title, const QString&,
                                           const std::function<bool(const QString&)>& accept) override
        {
            EXPECT_TRUE(title.endsWith(": place.dbf"));
            // The caller's own check decides on the file, and a refused file is answered as if the
            // user had chosen none.
            return accept(file) ? std::optional(file) : std::nullopt;
        }
        std::optional<QString> AskForDriver(QWidget*, const QString&) override { return "DBFMDX"; }
        QString file;
    } user;
    const ScopedPrompts prompts(user);
    WritePlace("found");
    user.file = scratch.Path("found/PLACE.DBF");
    user.answers = {Answer::Yes};
    // The reference is kept because Connect replaces the unknown driver in the node with the one
    // that the user chose.
    const tsRDDTable& table = AddTable("Place", nullptr, "UNKNOWN");

    EXPECT_TRUE(Connect());
    EXPECT_EQ(table.cDriver, "DBFMDX");
    EXPECT_THAT(Rows({"Place.Name"}), ElementsAre("found"));
    EXPECT_TRUE(user.messages.back().text.contains("\rThere is no database driver \"UNKNOWN\".\r"));

    // Whether another driver can help depends on what is wrong with the file.
    scratch.Write("found/bad.dbf", "no table");
    user.file = scratch.Path("found/bad.dbf");
    AddTable("Place", nullptr, "DBFCDX");
    EXPECT_FALSE(Connect());
    EXPECT_TRUE(user.messages.back().text.contains(user.file)) << user.messages.back().text.toStdString();
}

TEST_F(Opening, ATableThatStaysMissingFailsTheRunButNotItsNeighbours)
{
    BuildTree();
    // Only the table in the middle of the tree is missing. Its child is still connected and
    // PrepareData still succeeds, but Start fails with an error that ends in the missing file's
    // name.
    orders->cTable = "gone.dbf";
    EXPECT_FALSE(Connect());
    EXPECT_TRUE(Prompted().messages.front().text.startsWith("Cannot open the file gone.dbf\r"));
    EXPECT_TRUE(orders->aChildTables.front()->Connected());
    EXPECT_TRUE(ErrorOf([&] { Start({}); }).endsWith("gone.dbf"));
    EXPECT_TRUE(source.PrepareData(true));
}

TEST_F(Opening, AFileThatIsFoundButRefusedIsNamedWithTheReason)
{
    request.reportPath = scratch.Path("elsewhere");
    WriteTables();
    // The table itself is found, but it cannot be opened without its memo file, so the message
    // must name the memo file.
    QFile::remove(scratch.Path("cust.fpt"));
    AddTable("Cust");
    EXPECT_FALSE(Connect());
    EXPECT_TRUE(Prompted().messages.back().text.contains("cust.fpt", Qt::CaseInsensitive));

    scratch.Write("broken.cdx", "no index");
    AddTable("Orders").cNtx = "broken.cdx";
    EXPECT_FALSE(Connect());
    EXPECT_TRUE(Prompted().messages.back().text.contains(scratch.Path("broken.cdx") + "\" is damaged"));
}

TEST_F(Opening, AMissingIndexIsNamedWithTheFoldersWhereItWasLookedFor)
{
    request.reportPath = scratch.Path("elsewhere");
    WriteTables();
    // The message is to give the bare file name, without the stored folder, and then the folders
    // searched. The stored C:\OLD is looked for as /OLD here.
    AddTable("Cust").cNtx = "C:\\OLD\\gone.cdx";
    EXPECT_FALSE(Connect());
    const QString text = Prompted().messages.back().text;
    EXPECT_TRUE(text.startsWith("Cannot open the file gone.cdx\r")) << text.toStdString();
    // The stored folder is searched where this system has it.
    for (const QString& folder :
         {QFileInfo(scratch.Path("gone.cdx")).absolutePath(), scratch.Path("elsewhere"), QString("/OLD")})
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(folder))) << text.toStdString();
}

TEST_F(Opening, IndexAndTagFallBackOnWhatThereIs)
{
    WriteTables();
    const QString table = scratch.Path("cust.dbf");
    // This index has the table's base name, so it is found without being named. The other one is
    // used only where a node names it.
    MakeIndex(scratch.Path("cust.cdx"), "DBFCDX", table, {{"BALANCE", "BALANCE"}, {"NUMBER", "NO"}});
    MakeIndex(scratch.Path("other.cdx"), "DBFCDX", table, {{"SINCE", "SINCE"}});

    // With no index named, cust.cdx is kept, and an unknown tag gives way to Balance; both count
    // as complete. With an index named, whatever cannot be met makes Connect answer false:
    // cust.cdx with Gone keeps the index but reads in record order, C2 C1 C4 C3, while other.cdx,
    // which has no Number, gives way to the Number tag of cust.cdx, as the missing gone.cdx does.
    const struct {
        const char* index;
        const char* tag;
        bool complete;
        const char* keptIndex;
        const char* keptTag;
        const char* rows;
    } cases[] = {
        {"", "", true, "cust.cdx", "", "C2 C1 C4 C3"},
        {"", "Number", true, "cust.cdx", "Number", "C1 C2 C3 C4"},
        {"", "Gone", true, "cust.cdx", "Balance", "C4 C2 C3 C1"},
        {"C:\\OLD\\other.cdx", "Since", true, "other.cdx", "Since", "C4 C1 C3 C2"},
        {"cust.cdx", "Gone", false, "cust.cdx", "", "C2 C1 C4 C3"},
        {"other.cdx", "Number", false, "cust.cdx", "Number", "C1 C2 C3 C4"},
        {"gone.cdx", "Number", false, "cust.cdx", "Number", "C1 C2 C3 C4"},
    };
    for (const auto& [index, tag, complete, keptIndex, keptTag, rows] : cases) {
        SCOPED_TRACE(std::string(index) + " " + tag);
        tsRDDTable& node = AddTable("Cust");
        node.cNtx = index;
        node.cNtxTag = tag;
        EXPECT_EQ(Connect(), complete);
        EXPECT_EQ(Rows({"Cust.No"}).join(' '), rows);
        EXPECT_EQ(node.cNtx, scratch.Path(keptIndex));
        EXPECT_EQ(node.cNtxTag, keptTag);
    }
    // Three of the cases answer false, yet only one message is shown for all seven.
    EXPECT_EQ(Prompted().messages.size(), 1);

    // Unlike Connect, SetIndex does not fall back: an unknown tag is refused. Two empty names are
    // valid and bring back the record order.
    EXPECT_FALSE(source.SetIndex(scratch.Path("cust.cdx"), "Gone"));
    EXPECT_TRUE(source.SetIndex(scratch.Path("cust.cdx"), "Balance"));
    EXPECT_EQ(Rows({"Cust.No"}).join(' '), "C4 C2 C3 C1");
    EXPECT_TRUE(source.SetIndex("", ""));
    EXPECT_EQ(Rows({"Cust.No"}).join(' '), "C2 C1 C4 C3");
}

TEST_F(Opening, ClosingFreesAreasAndNamesAlsoAfterASecondConnect)
{
    BuildTree();
    Connect();
    EXPECT_THAT(report.aNames, ElementsAre("CUST", "ORDERS", "VIA", "REGION"));
    EXPECT_EQ(AreaAlias(orders->nArea), "_XY2");
    // The list is replaced between two connects, and Close must leave just this entry, without the
    // names that either connect added.
    report.aNames = {"OTHER"};
    EXPECT_TRUE(Connect());

    source.Close();
    EXPECT_THAT(report.aNames, ElementsAre("OTHER"));
    // Eight areas are twice the four tables of the tree, so areas left over from the first Connect
    // would be found too.
    for (int area = 1; area <= 8; ++area)
        EXPECT_EQ(FindArea(area), nullptr);
}

TEST_F(Opening, AHostsAreaIsReadAsItIsAndLeftAsItWas)
{
    WriteTables();
    WorkArea& lent = OpenTable("DBFCDX", scratch.Path("cust.dbf"), "MINE");
    WorkArea& related = OpenTable("DBFCDX", scratch.Path("region.dbf"), "AREAS");
    related.CreateOrder("CODE", scratch.Path("code.cdx"), "CODE");
    lent.CreateOrder("NAME", scratch.Path("name.cdx"), "upper(NAME)");
    lent.SetRelation("AREAS", lent.Compile("REGION"), "REGION");
    lent.SetFilter(lent.Compile("ACTIVE"), "ACTIVE");
    // No such file exists, so the rows can come only from the lent area. It is matched although
    // the names differ in case and in outer spaces.
    AddTable("Cust").cTable = "gone.dbf";
    Read(Written(source), {{.name = " cust ", .area = "mine"}});
    // The record is set before connecting, so that the checks at the end can tell whether reading
    // has moved the host's area for good.
    lent.GoTo(3);

    source.cFilterExp = "Cust.Region = 'S'";
    source.SetSortOrder("Cust.No DESC", false);
    Connect();
    EXPECT_THAT(Rows({"Cust.No"}), ElementsAre("C3", "C2"));
    // This second Connect comes without a Close between. The state to restore must still be the
    // host's own, not the filter and order that the first Connect set for the report.
    Connect();
    source.Close();

    ASSERT_EQ(FindArea(AreaNumber("MINE")), &lent);
    EXPECT_EQ(lent.RecNo(), 3);
    EXPECT_EQ(lent.OrderCount(), 1);
    EXPECT_EQ(lent.ControllingOrder(), 1);
    EXPECT_EQ(lent.FilterText(), "ACTIVE");
    EXPECT_EQ(related.RecNo(), 2);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(Opening, ARelationIsProposedOnTheFirstCommonField)
{
    BuildTree();
    Connect();
    tsRDDTable& via = *orders->aChildTables.front();
    EXPECT_TRUE(orders->AutoSelectRelation());
    EXPECT_EQ(orders->cRelationExp + "=" + orders->cParentExp, "Orders.No=Cust.No");
    // Where no relation can be proposed the answer is false, and the node's expressions are not
    // emptied.
    EXPECT_FALSE(via.AutoSelectRelation());
    EXPECT_EQ(via.cRelationExp + "=" + via.cParentExp, "Via.Code=Orders.Id");
}

TEST_F(Opening, OpenDatabaseSelectsTheAreaOrSaysWhyNot)
{
    WriteTables();
    const AreaSelection selection(3);
    EXPECT_FALSE(OpenDatabase("", scratch.Path("gone.dbf"), "T", 7, OpenFailure::Shown));
    // The failed opening leaves the earlier selection in place, although area 7 was asked for.
    // Only a success selects it.
    EXPECT_EQ(CurrentAreaNumber(), 3);
    EXPECT_EQ(Prompted().messages.size(), 1);
    EXPECT_TRUE(OpenDatabase("", scratch.Path("via.dbf"), "T", 7, OpenFailure::Shown));
    EXPECT_EQ(CurrentArea().Alias(), "T");
    EXPECT_EQ(CurrentAreaNumber(), 7);
}

TEST_F(Opening, AliasesAndAreasAreTheLowestFreeAlsoAfterOneIsFreed)
{
    WriteTables();
    // Opens a table under the alias and answers its area's number, which is the lowest one free.
    const auto open = [&](const QString& alias) {
        return OpenTable("DBFNTX", scratch.Path("via.dbf"), alias).Number();
    };
    for (const int expected : {1, 2, 3})
        EXPECT_EQ(open(GetUniqueAlias()), expected);
    EXPECT_EQ(GetUniqueAlias(), "_XY4");

    CloseArea(2);
    // An alias is found whatever its case and trailing spaces, and an alias that is not in use
    // answers 0.
    EXPECT_EQ(AreaNumber("_xy3 "), 3);
    EXPECT_EQ(AreaNumber("_XY2"), 0);
    EXPECT_EQ(FreeAreaNumber(), 2);
    EXPECT_EQ(GetUniqueAlias(), "_XY2");
    // Another holder of the next alias is passed over.
    EXPECT_EQ(open("_XY2"), 2);
    // From here the numbers in aliases and areas part: _XY5 takes area 4, so the free _XY4 goes to
    // area 5, and the next free alias is _XY6.
    EXPECT_EQ(open("_XY5"), 4);
    EXPECT_EQ(GetUniqueAlias(), "_XY4");
    EXPECT_EQ(open(GetUniqueAlias()), 5);
    EXPECT_EQ(GetUniqueAlias(), "_XY6");
    // An alias in use cannot be given to a second area.
    EXPECT_THROW(open("_XY5"), Error);

    CloseAllAreas();
    EXPECT_EQ(FreeAreaNumber(), 1);
    EXPECT_EQ(GetUniqueAlias(), "_XY1");
}

} // namespace
} // namespace tessaly::test
