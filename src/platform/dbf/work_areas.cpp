/*
 * Keeps the process-wide register of work areas: a vector that owns them by number, a hash from
 * alias to number, the current number and the lowest free one. OpenTable() and CreateTable() build
 * a table and pass it to Install(), which puts it into its area; CloseArea() undoes that. These
 * two keep vector, hash and lowest free number in step, so a change to one of them belongs in both
 * functions.
 */
#include "platform/dbf/work_areas.h"

#include "platform/dbf/dbf_table.h"
#include "platform/dbf/file_error.h"
#include "platform/dbf/file_names.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_table.h"
#include "platform/runtime/error.h"

#include <QHash>

#include <memory>
#include <utility>

namespace tessaly {
namespace {

constexpr int highestAreaNumber = 65535;

int currentArea = 1;
/// Every area below it is open.
int lowestFree = 1;
// CloseAllAreas() adds one however many areas it frees, so compare two readings for equality and
// don't count with them.
std::uint64_t closings = 0;

/// Indexed by area number, so the first is always null.
std::vector<std::unique_ptr<WorkArea>>& Areas()
{
    // Never destroyed, because a host's static objects may close their tables after ours are gone.
    static auto& areas = *new std::vector<std::unique_ptr<WorkArea>>;
    return areas;
}

/// The number of each open area by its alias, so that a report with thousands of tables finds them at once.
QHash<QString, int>& Aliases()
{
    static auto& aliases = *new QHash<QString, int>;
    return aliases;
}

/// The area that is meant by a number, which may be 0.
int Chosen(int number)
{
    if (number < 0 || number > highestAreaNumber)
        throw Error(QString("There is no work area %1.").arg(number));
    return number == 0 ? FreeAreaNumber() : number;
}

WorkArea& Install(int number, const QString& alias, DbfDriver driver, std::unique_ptr<Table> table)
{
    const QString name = alias.trimmed().isEmpty() ? BaseName(table->FileName()) : alias.trimmed().toUpper();
    // Comes before CloseArea(), so a refused alias leaves the area's old table open. The area's
    // own alias may be used again, as that table is about to go.
    if (const int holder = AreaNumber(name); holder != 0 && holder != number)
        RaiseFileError(table->FileName(),
                       QString("can't be opened as %1, because that alias is in use").arg(name));

    // Must precede the insertion below, because it removes the old table's alias, which may be the
    // same as the new one.
    CloseArea(number);
    if (std::ssize(Areas()) <= number)
        Areas().resize(number + 1);
    Areas()[number] = std::make_unique<WorkArea>(number, name, driver, std::move(table));
    Aliases().insert(name, number);
    // With areas 1 and 3 open the lowest free is 2; filling 2 moves it past 3 to 4, while filling
    // 5 leaves it at 2.
    while (FindArea(lowestFree))
        ++lowestFree;
    return *Areas()[number];
}

} // namespace

int SelectArea(int number)
{
    return currentArea = Chosen(number);
}

int CurrentAreaNumber()
{
    return currentArea;
}

int FreeAreaNumber()
{
    return lowestFree;
}

std::uint64_t AreaClosings()
{
    return closings;
}

int AreaNumber(const QString& alias)
{
    // The hash gives 0 for an unknown alias, and FindArea() gives null for 0.
    return Aliases().value(alias.trimmed().toUpper());
}

QString AreaAlias(int number)
{
    const WorkArea* area = FindArea(number);
    return area ? area->Alias() : QString();
}

WorkArea* FindArea(int number)
{
    return number > 0 && number < std::ssize(Areas()) ? Areas()[number].get() : nullptr;
}

WorkArea& Area(int number)
{
    if (WorkArea* area = FindArea(number))
        return *area;
    throw Error(QString("No table is open in work area %1.").arg(number));
}

WorkArea& Area(const QString& alias)
{
    if (WorkArea* area = FindArea(AreaNumber(alias)))
        return *area;
    throw Error(QString("No table is open under the alias \"%1\".").arg(alias));
}

WorkArea& CurrentArea()
{
    return Area(currentArea);
}

WorkArea& OpenTable(const QString& driver, const QString& file, const QString& alias, int number)
{
    const DbfDriver kind = DbfDriverNamed(driver);
    WorkArea& area =
        Install(Chosen(number), alias, kind, std::make_unique<DbfTable>(ResolveFile(file, ".DBF")));
    try {
        area.OpenProductionIndex();
        area.GoTop();
    } catch (...) {
        // The table is installed already, so it has to be taken out again before the error goes
        // on. The reference is dead afterwards.
        CloseArea(area.Number());
        throw;
    }
    return area;
}

WorkArea& CreateTable(const QString& driver, const QString& file, std::vector<FieldInfo> fields,
                      const QString& alias)
{
    const DbfDriver kind = DbfDriverNamed(driver);
    // No move is needed, since a new area begins on the ghost row with BoF() true, as befits an
    // empty table.
    return Install(FreeAreaNumber(), alias, kind,
                   std::make_unique<WorkTable>(ResolveFile(file, ".DBF"), std::move(fields)));
}

void CloseArea(int number)
{
    if (!FindArea(number))
        return;
    // The alias is read from the area, so this has to happen before the area is destroyed.
    Aliases().remove(Areas()[number]->Alias());
    Areas()[number].reset();
    lowestFree = std::min(lowestFree, number);
    ++closings;
    // A relation left behind would raise an error at its owner's next move, or follow whatever
    // table is opened under this number later.
    for (const auto& area : Areas()) {
        if (area)
            area->ClearRelationsTo(number);
    }
}

void CloseAllAreas()
{
    Areas().clear();
    Aliases().clear();
    // CloseArea() leaves the current number alone; here it goes back to 1.
    currentArea = 1;
    lowestFree = 1;
    ++closings;
}

} // namespace tessaly
