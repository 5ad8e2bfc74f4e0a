#include "engine/datasources/field_access.h"
#include "engine/datasources/trading_tables.h"
#include "harness/expressions.h"
#include "harness/recording_prompts.h"
#include "platform/runtime/runtime_settings.h"

#include <gmock/gmock.h>

#include <array>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sorting : public TradingTables {
protected:
    struct Case {
        const char* sort;
        bool unique;
        const char* filter;
        const char* rows;
    };

    void ExpectWithAndWithoutOptimisation(const QStringList& expressions, std::initializer_list<Case> cases)
    {
        for (const auto& [sort, unique, filter, rows] : cases) {
            for (const bool optimise : {true, false}) {
                source.lOptimizeSort = source.lOptimizeFilter = optimise;
                source.SetSortOrder(sort, unique);
                source.SetFilterExpression(filter);
                EXPECT_EQ(Rows(expressions).join(' '), rows) << sort << ", " << filter << ", " << optimise;
            }
        }
        EXPECT_THAT(Prompted().Shown(), IsEmpty());
    }

    /// Sorts by the work table alone, with all rows in memory and with so little memory that they go to
    /// scratch space, a row or a few at a time. A case without rows is only compared between the two.
    void ExpectTheSameOrderWhenSpilled(const QStringList& expressions, std::initializer_list<Case> cases)
    {
        source.lOptimizeSort = false;
        for (const auto& [sort, unique, filter, rows] : cases) {
            source.SetSortOrder(sort, unique);
            source.SetFilterExpression(filter);
            source.sortMemoryBytes = ForeignSortTable::defaultMemoryBytes;
            const QStringList inMemory = Rows(expressions);
            if (rows) {
                EXPECT_EQ(inMemory.join(' '), rows) << sort << ", " << filter;
            }
            for (const std::size_t bytes : {1, 300}) {
                source.sortMemoryBytes = bytes;
                EXPECT_EQ(Rows(expressions), inMemory) << sort << ", " << filter << ", " << bytes;
            }
        }
        EXPECT_THAT(Prompted().Shown(), IsEmpty());
    }
};

TEST_F(Sorting, OneTableByEveryTypeOfField)
{
    WriteTables();
    AddTable("Cust");
    Connect();
    ExpectWithAndWithoutOptimisation({"Cust.No"},
                                     {
                                         {"Cust.Name", false, "", "C1 C2 C3 C4"},
                                         {"cust.name desc", false, "", "C4 C3 C2 C1"},
                                         {"Cust.Balance", false, "", "C4 C2 C3 C1"},
                                         {"Cust.Balance DESC", false, "", "C1 C3 C2 C4"},
                                         {"Cust.Since", false, "", "C4 C1 C3 C2"},
                                         {"Cust.Active, Cust.Since DESC", false, "", "C2 C3 C4 C1"},
                                         {"Cust.Note, Cust.Region", false, "", "C4 C1 C2 C3"},
                                         {"Cust.Note DESC", false, "", "C3 C2 C1 C4"},
                                         {"Cust.Region DESC, Cust.Balance", false, "Cust.Active", "C2 C3 C4"},
                                         {"Cust.Region", true, "", "C1 C2"},
                                         {"Cust.Region", true, "Cust.Active", "C4 C2"},
                                         {"Cust.Missing, Cust.No DESC", false, "", "C4 C3 C2 C1"},
                                         {"Cust.No", false, "Cust.Balance > 1000", ""},
                                     });
}

TEST_F(Sorting, ATreeByFieldsOfAnyTable)
{
    BuildTree();
    Connect();
    ExpectWithAndWithoutOptimisation(
        {"Cust.No", "Orders.Id"},
        {
            {"Orders.Amount", false, "", "C4|4 C2|2 C3|0 C1|3 C1|1 C1|5"},
            {"Region.Title DESC, Orders.Amount DESC", false, "", "C3|0 C2|2 C1|1 C1|5 C1|3 C4|4"},
            {"Orders.Amount DESC", true, "Orders.Amount <> 0", "C1|1 C1|3 C2|2 C4|4"},
            {"Cust.Balance", false, "Cust.Region = 'N' .and. Via.Title <> 'Sea'", "C4|4 C1|1 C1|5"},
            {"Cust.Region", true, "", "C1|1 C2|2"},
        });
}

TEST_F(Sorting, RowsThatGoToScratchSpaceKeepTheirOrder)
{
    BuildTree();
    Connect();
    ExpectTheSameOrderWhenSpilled(
        {"Cust.No", "Orders.Id", "Region.Title"},
        {
            {"Orders.Amount", false, "", "C4|4|North C2|2|South C3|0|South C1|3|North C1|1|North C1|5|North"},
            {"Region.Title DESC, Orders.Amount DESC", false, "",
             "C3|0|South C2|2|South C1|1|North C1|5|North C1|3|North C4|4|North"},
            {"Orders.Amount DESC", true, "Orders.Amount <> 0", "C1|1|North C1|3|North C2|2|South C4|4|North"},
        });

    // Enough rows for the runs to be merged before the last, with many equal keys and texts that differ
    // only in case or in trailing blanks.
    std::vector<test::Row> items;
    for (int id = 1; id <= 300; ++id) {
        constexpr std::array kinds{"bolt", "Bolt", "nut", "washer", "", "nut  ", "bolt long", "Ähre"};
        items.push_back({id, kinds[id * 5 % kinds.size()], (id * 37 % 23 - 11) / 4.0, id % 7 == 0});
    }
    MakeTable(scratch.Path("item.dbf"), "DBFCDX", Structure("ID N 4, KIND C 12, WEIGHT N 6 2, SPARE L"),
              items);
    source.SetFilterExpression("");
    AddTable("Item");
    Connect();
    ExpectTheSameOrderWhenSpilled({"Item.Id"},
                                  {
                                      {"Item.Kind, Item.Weight DESC", false, "", nullptr},
                                      {"Item.Weight", true, "", nullptr},
                                      {"Item.Spare DESC, Item.Kind DESC", false, "Item.Weight > 0", nullptr},
                                      {"Item.Kind", true, "", "4 5 6 1 7 3"},
                                      {"Item.Id", false, "Item.Weight > 99", ""},
                                  });
}

TEST_F(Sorting, ARangeOfAStoredIndexIsSortedAndFilteredAsItIs)
{
    WriteTables();
    Index(AddTable("Cust"), "NO");
    source.SetSeekExpression("'C2'");
    source.SetWhileExpression("Cust.No < 'C4'");
    Connect();
    ExpectWithAndWithoutOptimisation({"Cust.No"}, {{"Cust.Balance DESC", false, "", "C3 C2"}});
    source.SetStartRecord(2);
    ExpectWithAndWithoutOptimisation({"Cust.No"}, {{"", false, "Cust.Active", "C2 C3"}});
}

TEST_F(Sorting, TextsFollowTheCollation)
{
    MakeTable(scratch.Path("words.dbf"), "DBFCDX", Structure("WORD C 8"), {{"Zebra"}, {"Äpfel"}, {"birne"}});
    AddTable("Words");
    Connect();
    ExpectWithAndWithoutOptimisation({"Words.Word"}, {{"Words.Word", false, "", "birne Zebra Äpfel"}});

    const RuntimeSettingsGuard settings;
    SetCollation(Collation::Windows);
    ExpectWithAndWithoutOptimisation({"Words.Word"}, {{"Words.Word", false, "", "Äpfel birne Zebra"},
                                                      {"Words.Word DESC", false, "", "Zebra birne Äpfel"}});
}

TEST_F(Sorting, ASortByNoKnownFieldIsAnError)
{
    BuildTree();
    Connect();
    source.SetSortOrder("Cust.Age, Colour", false);
    EXPECT_TRUE(ErrorOf([&] { Start({}); }).endsWith(": CUST.AGE, COLOUR"));
}

TEST_F(Sorting, TheRootTakesOnlyWhatItCanDoAlone)
{
    BuildTree();
    section.Define("Balance", "0");
    Connect();
    EXPECT_EQ(cust->BuildOptimizedSort(ParseSortOrder("Cust.Name DESC, Cust.Balance, Cust.Since")),
              "descend(upper(NAME))+tsSortStr(BALANCE,8,2)+dtos(SINCE)");
    EXPECT_EQ(cust->BuildOptimizedSort(ParseSortOrder("Cust.Name, Orders.Id")), "");

    EXPECT_EQ(cust->BuildOptimizedFilter("cust.balance>0.and.Cust.Name<>'Cust.No'"),
              "BALANCE>0.and.NAME<>'Cust.No'");
    for (const char* refused :
         {"Cust.Balance", ".t. .or. Orders.Id = 1", "iif(.t., .t., Balance > 0)", ".t. .or. Limit > 0",
          ".t. .or. (2)->(ID) = 1", ".t. .or. tsFieldGet(2,1) = 1"})
        EXPECT_EQ(cust->BuildOptimizedFilter(refused), "") << refused;

    cust->cFilterExp = "x";
    EXPECT_EQ(cust->BuildOptimizedFilter("Cust.Active"), "");
}

TEST_F(Sorting, TheOrderIsReadFromTextAndWrittenAsText)
{
    for (const auto& [given, text] : {std::pair{" name  desc , city", "NAME DESC, CITY ASC"},
                                      {"a asc,,b", "A ASC"},
                                      {"a b desc", "A ASC"},
                                      {"", ""}}) {
        source.SetSortOrder(given, true);
        EXPECT_EQ(source.SortOrderText(), text);
    }
    EXPECT_TRUE(source.SortOrderUnique());
}

TEST(SortableTexts, KeepTheOrderOfNumbers)
{
    ExpectValues({{"tsNum2Str(12.5, 6, 2)", "1012.50"},
                  {"tsNum2Str(-12.5, 6, 2)", "0987.49"},
                  {"tsNum2Str(0, 6, 2)", "1000.00"},
                  {"tsNum2Str(-0.01, 6, 2)", "0999.98"},
                  {"tsSortStr(12.5, 6, 2)", " 12.50"},
                  {"tsSortStr(-0.5, 4, 2) < tsSortStr(-0.25, 4, 2)", true},
                  {"tsSortStr(-0.25, 4, 2) < tsSortStr(0, 4, 2)", true}});
}

TEST(DefaultPicture, FollowsTheTypeAndTheSettings)
{
    const RuntimeSettingsGuard settings;
    SetDateFormat("DD.MM.YYYY");
    SetDigits(4);
    EXPECT_EQ(_DefaultPicture(Date()), "99.99.9999");
    EXPECT_EQ(_DefaultPicture(1.5), "9999.99");
    EXPECT_EQ(_DefaultPicture(7), "999,999,999,999");
    EXPECT_EQ(_DefaultPicture(true), "L");
    EXPECT_EQ(_DefaultPicture("text"), "");
}

} // namespace
} // namespace tessaly::test
