/*
 * Makes the data that the report benchmarks read and finds their report files. MakeBooking derives
 * a row from its number alone, so the tables and the loops that draw without a table get equal
 * values. DataFolder and SalesFolder write their tables at the first request for a size and then
 * hand out the same folder until exit.
 */
#include "report_data.h"

#include "harness/dbf_writer.h"
#include "platform/os/paths.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace tessaly::bench {
namespace {

void WriteTable(const QString& path, int rows)
{
    // The values added below must follow the order of these columns.
    test::DbfWriter table(
        path, "DBFNTX",
        test::Structure("CODE C 10, DEPOT C 16, BOOKED D, QTY N 4, PRICE N 8 2, AMOUNT N 12 2"));
    for (int number = 1; number <= rows; ++number) {
        const Booking row = MakeBooking(number);
        table.Add({row.code, row.depot, row.booked, row.quantity, row.price, row.amount});
    }
    table.Finish();
}

constexpr int ordersPerCustomer = 10;
// The longest name, "Centre", just fills the 6 characters of REGION.
constexpr std::array regions{"North", "East", "South", "West", "Centre"};

/// Customer c, counted from 1, of `customers`. Names and regions are scattered, so that neither follows the
/// record order.
void WriteCustomers(const QString& path, int customers)
{
    test::DbfWriter table(path, "DBFNTX", test::Structure("CUSTNO C 8, COMPANY C 24, CITY C 14, REGION C 6"));
    for (int c = 1; c <= customers; ++c) {
        // Of 10,000 customers, the first gets 7919 and the second 15838 % 10000 = 5838. The
        // product passes the range of int from customer 271,182 on, hence the 64 bits.
        const auto scattered = static_cast<int>(std::int64_t{c} * 7919 % customers);
        table.Add({QString::asprintf("C%07d", c), QString::asprintf("Company %07d", scattered),
                   QString::asprintf("City %02d", c % 60), regions[scattered % regions.size()]});
    }
    table.Finish();
}

/// Order i goes to a customer that its neighbours don't, so that the relation needs its index.
void WriteOrders(const QString& path, int orders, int customers)
{
    test::DbfWriter table(
        path, "DBFNTX",
        test::Structure("ORDERNO N 8, CUSTNO C 8, ORDERED D, SHIPVIA C 8, AMOUNT N 9 2, PAID L"));
    constexpr std::array carriers{"Courier", "Road", "Air", "Pickup"};
    for (int number = 1; number <= orders; ++number) {
        const Booking row = MakeBooking(number);
        // With 10,000 customers, order 1 goes to customer 2 and order 10,000 to customer 1, so the
        // ten orders of a customer lie 10,000 records apart.
        table.Add({number, QString::asprintf("C%07d", number % customers + 1), row.booked,
                   carriers[number % carriers.size()], row.amount, number % 3 == 0});
    }
    table.Finish();
}

} // namespace

Booking MakeBooking(int number)
{
    const int quantity = 17 * number % 50 + 1;
    // Reckoned in whole cents, from 100 to 9999, and divided only at the end. Number 1 gives 18 *
    // 137 = 2466 cents, an amount of 24.66. The int product holds up to number 58,040,098.
    const int cents = 37 * number % 9900 + 100;
    return {.code = QString::asprintf("A%09d", number),
            .depot = QString::asprintf("Depot %02d", 7 * number % 40 + 1),
            .booked = Date(2024, 1, 1).AddDays(13 * number % 366),
            .quantity = quantity,
            .price = cents / 100.0,
            .amount = quantity * cents / 100.0};
}

QString ReportFile(const QString& name)
{
    return ProgramDirectory() + PROGRAM_TO_REPORTS + name + ".rpt";
}

QString SampleFile(const QString& name)
{
    return ProgramDirectory() + PROGRAM_TO_SAMPLES + name + ".rpt";
}

QString SalesFolder(int orders)
{
    static std::map<int, QTemporaryDir> folders;
    // Creates the temporary folder only if the size is new; otherwise it returns the folder that
    // is there.
    const auto [folder, isNew] = folders.try_emplace(orders);
    if (isNew) {
        // Fewer than ten orders still need one customer, since WriteOrders takes a remainder by
        // this number.
        const int customers = std::max(orders / ordersPerCustomer, 1);
        WriteCustomers(folder->second.filePath("CUSTOMER.DBF"), customers);
        WriteOrders(folder->second.filePath("ORDERS.DBF"), orders, customers);
    }
    return folder->second.path();
}

QString DataFolder(int rows)
{
    // Kept apart from the folders of SalesFolder, so an equal number there means another folder.
    static std::map<int, QTemporaryDir> folders;
    const auto [folder, isNew] = folders.try_emplace(rows);
    if (isNew)
        WriteTable(folder->second.filePath("BENCH.DBF"), rows);
    return folder->second.path();
}

} // namespace tessaly::bench
