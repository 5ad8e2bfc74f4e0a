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
    const Date newYear(2024, 1, 1);
    for (int row = 1; row <= rows; ++row) {
        const int quantity = 17 * row % 50 + 1;
        const int cents = 37 * row % 9900 + 100;
        table.Add({QString::asprintf("A%09d", row), QString::asprintf("Depot %02d", 7 * row % 40 + 1),
                   newYear.AddDays(13 * row % 366), quantity, cents / 100.0, quantity * cents / 100.0});
    }
    table.Finish();
}

} // namespace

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
