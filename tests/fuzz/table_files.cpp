/*
 * Lays out the sample table once for each driver, with the given bytes in place of one file, and
 * reads it through. A refusal ends only that driver's turn, and the next is still tried. Walks are
 * checked only when the index was replaced, and a failed check ends the process through qFatal,
 * which Refusable cannot catch.
 */
#include "table_files.h"

#include "fuzz_support.h"
#include "harness/table_reading.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

#include <QFile>
#include <QScopeGuard>

#include <array>
#include <vector>

namespace tessaly::fuzz {
namespace {

struct Kind {
    const char* folder;
    const char* driver;
    std::array<const char*, 3> files; ///< In the order of `TableFile`.
};

constexpr Kind kinds[] = {
    {"ntx", "DBFNTX", {"people.dbf", "people.dbt", "name.ntx"}},
    {"cdx", "DBFCDX", {"people.dbf", "people.fpt", "people.cdx"}},
    {"mdx", "DBFMDX", {"people.dbf", "people.dbt", "people.mdx"}},
};

QByteArray Sample(const Kind& kind, int file)
{
    QFile sample(SourcePath(QString("tests/data/tables/%1/%2").arg(kind.folder, kind.files[file])));
    if (!sample.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(sample.fileName()));
    return sample.readAll();
}

/// A walk that raised nothing has met no record twice, and every record in an order without a condition.
/// Whatever else is damaged must be refused.
void RequireWholeWalks(WorkArea& area)
{
    const std::vector<OrderInfo> orders = area.Orders();
    for (int order = 1; order <= area.OrderCount(); ++order) {
        area.SetOrder(order);
        // Record numbers count from 1, so 100 records need 101 flags and slot 0 stays unused.
        std::vector<bool> met(std::size_t{area.LastRec()} + 1);
        RecordNumber count = 0;
        // An index that leads back to an earlier record might never reach the end; the flags stop
        // such a walk at the first repeat. They also give the count its meaning: without repeats,
        // as many steps as records means that each was met.
        for (area.GoTop(); !area.EoF(); area.Skip(), ++count) {
            if (met[area.RecNo()])
                qFatal("The walk of order %d met record %u twice", order, area.RecNo());
            met[area.RecNo()] = true;
        }
        // SetOrder counts from 1 and the vector from 0, so order 1 is described by orders[0].
        const OrderInfo& info = orders[static_cast<std::size_t>(order - 1)];
        // A unique order leaves out records with a repeated key, and a condition those that fail
        // it, so a short count proves nothing there.
        if (!info.unique && info.forText.isEmpty() && count != area.LastRec())
            qFatal("The walk of order %d met %u of %u records", order, count, area.LastRec());
    }
}

void ReadEverything(const Kind& kind, const QString& table, const QString& index, bool checkWalks)
{
    // Set up before the table is opened, so that the areas are closed even when an error unwinds;
    // the next driver reuses the alias and writes its own people.dbf to the same path.
    const auto closing = qScopeGuard(CloseAllAreas);
    WorkArea& area = OpenTable(kind.driver, table, "PEOPLE", 1);
    area.AddIndex(index);
    test::TouchEveryPart(area);
    if (checkWalks)
        RequireWholeWalks(area);
}

} // namespace

void ReadPeopleWith(TableFile replaced, const QByteArray& bytes)
{
    for (const Kind& kind : kinds) {
        QString paths[3];
        for (int file = 0; file < 3; ++file) {
            // Each sample is read from the source tree once per process; a null array marks one
            // not read yet.
            static std::array<std::array<QByteArray, 3>, std::size(kinds)> samples;
            QByteArray& sample = samples[&kind - kinds][file];
            if (sample.isNull())
                sample = Sample(kind, file);
            paths[file] = WriteScratch(kind.files[file], file == static_cast<int>(replaced) ? bytes : sample);
        }
        Refusable([&] { ReadEverything(kind, paths[0], paths[2], replaced == TableFile::Index); });
    }
}

} // namespace tessaly::fuzz
