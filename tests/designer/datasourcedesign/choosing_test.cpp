/*
 * Tests how a report gets its data source: the list of driver kinds, the names derived from
 * captions, the table chooser, and the addition of tables to a report. The first tests call the
 * functions and the chooser directly. Those of the Choosing fixture go through StartOn, the popup
 * entries or SelectSource while a scripted user picks a row by its caption, and then look at the
 * report's names and messages.
 */
#include "designer/datasourcedesign/data_source_kinds.h"
#include "designer/datasourcedesign/database_dlg.h"
#include "designer/datasourcedesign/design_fixture.h"
#include "designer/datasourcedesign/display_names.h"
#include "designer/datasourcedesign/select_source.h"
#include "engine/datasources/source_classes.h"
#include "engine/model/crosstab/cross_tab_section.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Choosing = DesignTest;

TEST(DataSourceKinds, ComeFromTheSettingsBetweenTheStandardDriversAndSql)
{
    {
        // The key does not matter, as "Any" shows, and an empty value is skipped. Of the parts
        // between commas the first three count, with their spaces kept, so "A,B, Node,more" gives
        // "A", "B" and " Node". Without a third part the class is tsRDDTable.
        const ScratchSettings settings(
            "[DataDrivers]\nRDD1=Mine ,OWN\nRDD2=\nAny=Bare\nRDD3=A,B, Node,more\n");
        // A list set by the host does not outlast InitTsDataSourceList, which builds the list
        // afresh.
        SetTsDataSourceList({{"The host's", "X", "Y"}});
        InitTsDataSourceList();
        EXPECT_EQ(DataSourceKindList(_GetDS().begin() + 3, _GetDS().end()),
                  (DataSourceKindList{{"Mine ", "OWN", "tsRDDTable"},
                                      {"Bare", "", "tsRDDTable"},
                                      {"A", "B", " Node"},
                                      {"SQL Query", "", "tsSQLQuery"}}));
    }
    // Outside the block the scratch settings no longer apply, which leaves three standard drivers
    // and the SQL entry.
    InitTsDataSourceList();
    EXPECT_EQ(_GetDS().size(), 4U);
}

TEST(DisplayNames, KeepLettersDigitsUnderscoresAndPoints)
{
    // The first letter becomes a capital and the others small; a text with no usable character
    // becomes "T".
    for (auto [text, name] :
         {std::pair{"ORDERS", "Orders"}, {" -/ ", "T"}, {"dbo.my-old_list 2", "Dbo.myold_list2"}})
        EXPECT_EQ(TsCreateValidAbsName(text), name);
}

TEST(TableChooser, OffersTheRowsOfOneOdbcSourceUnderTheirOwnNumbers)
{
    // Source names match without regard to case and outer spaces, so " SHOP " and "shop" both
    // belong to "Shop". The first row has the same source text but is no ODBC row.
    const DesignerSourceSet set{{"a.dbf", "File", "Shop"},
                                {"b", "Elsewhere", "Other", true},
                                {"c", "First", " SHOP ", true},
                                {"d", "Second", "shop", true}};
    tsDatabaseDlg ofShop(nullptr, set, true, "Shop");
    EXPECT_THAT(ofShop.List("DBaseBox").Texts(), ElementsAre("First", "Second"));
    // Ele() is the row's number in the whole set, counted from 1, not its place in the list:
    // "First" is row 3 of the set.
    EXPECT_EQ(ofShop.Ele(), 3);
    const auto user = Drive([](DialogWindow& dialog) { DoubleClick(dialog, "DBaseBox", 1); });
    EXPECT_EQ(ofShop.Show(), 1);
    EXPECT_EQ(ofShop.Ele(), 4);

    EXPECT_EQ(tsDatabaseDlg(nullptr, set, true).List("DBaseBox").Count(), 3);
    const tsDatabaseDlg empty(nullptr, set, true, "Nowhere");
    EXPECT_EQ(empty.Ele(), 0);
    EXPECT_FALSE(empty.Get("OkBtn").isEnabled());
}

TEST_F(Choosing, NamesAreUniqueAndRelationsProposed)
{
    ASSERT_TRUE(StartOn("Clients"));
    tsRDDTable& orders = AddChild(Primary(), "Orders");
    AddChild(Primary(), "Orders");
    AddChild(orders, "Order");

    // A taken name gets a number. "Order" becomes ORDER1 although just longer names beginning with
    // ORDER are in use; as the sole table, at the end of this test, it is plain ORDER.
    EXPECT_THAT(report->aNames, ElementsAre("CLIENTS", "ORDERS", "ORDERS1", "ORDER1"));
    EXPECT_EQ(orders.cParentExp + '=' + orders.cRelationExp, "Clients.No=Orders.No");
    EXPECT_EQ(orders.cNtx, scratch.Path("orders.cdx"));
    // Clients has 2 fields, Orders 3 in each of its two copies, and Order 1: 2 + 3 + 3 + 1 = 9.
    EXPECT_EQ(Source().Fields().size(), 9U);
    EXPECT_TRUE(report->RptUpdated());
    EXPECT_THAT(prompts.Shown(), IsEmpty());

    const auto user = Picks("Order");
    ASSERT_TRUE(SelectSource(Section(), nullptr));
    EXPECT_THAT(report->aNames, ElementsAre("ORDER"));
}

TEST_F(Choosing, WhatCannotBeOpenedAddsNothingAndTakesNoName)
{
    sources.push_back({scratch.Path("gone/clients.dbf"), "Missing", "DBFCDX"});
    // This file exists and opens, so the refusal comes from the class name alone.
    sources.push_back({sources[1].table, "Strange", "DBFCDX", false, "NoSuchNode"});
    ASSERT_TRUE(StartOn("Clients"));

    for (auto [caption, complaint] : {std::pair{"Missing", "gone/clients.dbf"}, {"Strange", "NoSuchNode"}}) {
        const auto user = Picks(caption);
        EXPECT_FALSE(Run(&Primary(), Text::AddTableOption));
        EXPECT_THAT(prompts.Shown().join('\n').toStdString(), HasSubstr(complaint));
    }
    const auto user = Drive([](DialogWindow& dialog) { Press(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(Run(&Primary(), Text::AddTableOption));

    EXPECT_THAT(Primary().aChildTables, IsEmpty());
    EXPECT_THAT(report->aNames, ElementsAre("CLIENTS"));
    EXPECT_FALSE(report->RptUpdated());
}

TEST_F(Choosing, ARowMayNameTheHostsOwnClass)
{
    struct HostTable : tsRDDTable {
        using tsRDDTable::tsRDDTable;
    };
    RegisterTableClass("HostTable",
                       [](auto... arguments) { return std::make_unique<HostTable>(arguments...); });
    // The class was registered as "HostTable"; the spelling here shows that the lookup ignores
    // case.
    sources.push_back({sources[0].table, "Special", "DBFCDX", false, "HOSTTABLE"});

    ASSERT_TRUE(StartOn("Special"));
    EXPECT_NE(dynamic_cast<HostTable*>(&Primary()), nullptr);
}

TEST_F(Choosing, ABareNameIsFoundInTheDataPathAndACrossTabGetsItsOwnKindOfSource)
{
    // StartOn is not called here, so `report` is null and Section(), Primary() and Run(), which
    // dereference it, cannot be used.
    TsReport& samples = frame.AddReport();
    tsCrossTabSection crossTab(samples, SectionBandFlags::All);
    const auto user = Picks("ORDERS");

    ASSERT_TRUE(SelectSource(crossTab, nullptr));
    EXPECT_NE(crossTab.CrossTabSource(), nullptr);
    EXPECT_TRUE(crossTab.ExpBlk("Orders.Amount"));
    EXPECT_THAT(prompts.Shown(), IsEmpty());
}

} // namespace
} // namespace tessaly::test
