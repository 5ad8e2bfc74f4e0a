#include "report_data.h"

#include "harness/dbf_writer.h"
#include "platform/os/paths.h"

#include <QTemporaryDir>

#include <map>

namespace tessaly::bench {
namespace {

void WriteTable(const QString& path, int rows)
{
    test::DbfWriter table(
        path, "DBFNTX",
        test::Structure("CODE C 10, DEPOT C 16, BOOKED D, QTY N 4, PRICE N 8 2, AMOUNT N 12 2"));
    for (int number = 1; number <= rows; ++number) {
        const Booking row = MakeBooking(number);
        table.Add({row.code, row.depot, row.booked, row.quantity, row.price, row.amount});
    }
    table.Finish();
}

} // namespace

Booking MakeBooking(int number)
{
    const int quantity = 17 * number % 50 + 1;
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

QString DataFolder(int rows)
{
    static std::map<int, QTemporaryDir> folders;
    const auto [folder, isNew] = folders.try_emplace(rows);
    if (isNew)
        WriteTable(folder->second.filePath("BENCH.DBF"), rows);
    return folder->second.path();
}

} // namespace tessaly::bench
