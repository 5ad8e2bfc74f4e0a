#pragma once

#include "engine/datasources/source_fixture.h"
#include "harness/dbf_writer.h"

namespace tessaly::test {

/// Customers, their orders, and two tables to look up. Customer C3 has no orders, and order 5 no carrier.
class TradingTables : public SourceFixture {
protected:
    void WriteTables(const QString& driver = "DBFCDX")
    {
        MakeTable(scratch.Path("cust.dbf"), driver,
                  Structure("NO C 4, NAME C 10, REGION C 1, BALANCE N 8 2, SINCE D, ACTIVE L, NOTE M"),
                  {{"C2", "bell", "S", -5.5, Date(2021, 3, 1), true, "ab"},
                   {"C1", "Ash", "N", 120.0, Date(2019, 7, 9), false, "a"},
                   {"C4", "Dunn", "N", -40.25, Value(), true, ""},
                   {"C3", "Cole", "S", 0.0, Date(2020, 1, 2), true, "b"}});
        MakeTable(scratch.Path("orders.dbf"), driver, Structure("ID N 3, NO C 4, AMOUNT N 8 2, VIA C 1"),
                  {{1, "C1", 10.0, "R"},
                   {2, "C2", -7.0, "S"},
                   {3, "C1", 2.5, "S"},
                   {4, "C4", -70.0, "R"},
                   {5, "C1", 10.0, "?"}});
        MakeTable(scratch.Path("region.dbf"), driver, Structure("CODE C 1, TITLE C 8"),
                  {{"S", "South"}, {"N", "North"}, {"N", "Twice"}});
        MakeTable(scratch.Path("via.dbf"), driver, Structure("CODE C 1, TITLE C 8"),
                  {{"S", "Sea"}, {"R", "Rail"}});
    }

    /// Cust, with Orders (and their Via) and Region below it.
    void BuildTree(const QString& driver = "DBFCDX")
    {
        WriteTables(driver);
        cust = &AddTable("Cust", nullptr, driver);
        orders = &AddTable("Orders", cust, driver);
        Relate(*orders, "Orders.No", "Cust.No");
        Relate(AddTable("Via", orders, driver), "via.code", "Orders.Via", joinFirstRow);
        Relate(AddTable("Region", cust, driver), "Region.Code", "Cust.Region", joinFirstRow);
    }

    /// Gives a table a stored index on a key, and selects it.
    void Index(tsRDDTable& table, const QString& key)
    {
        const QString name = "by" + table.cAbsName.toLower();
        table.cNtx = name + "." + table.cDriver.right(3).toLower();
        table.cNtxTag = name;
        MakeIndex(scratch.Path(table.cNtx), table.cDriver, scratch.Path(table.cTable), {{name, key}});
    }

    tsRDDTable* cust = nullptr;
    tsRDDTable* orders = nullptr;
};

} // namespace tessaly::test
