/*
 * Opens tables for the engine and deals with failures. OpenTable raises errors; TsDbUseArea turns
 * them into 0 and OpenDatabase into false, with a message if asked, while OpenDbfValid shows the
 * reason and lets the user try other drivers.
 */
#include "engine/datasources/open_table.h"

#include "engine/support/errors.h"
#include "engine/support/file_names.h"
#include "engine/support/messages.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/datasources.h"
#include "platform/dbf/dbf_driver.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"

namespace tessaly {

void ShowOpenFailure(QWidget* owner, const QString& file, const QString& reason)
{
    const QString text = tsLangString(Text::CannotOpenFile) + file;
    ErrorMsg(owner, Text::FileErrorCaption, reason.isEmpty() ? text : text + u'\r' + reason);
}

QString GetUniqueAlias()
{
    // Until an area is freed, every alias below the last answer stays taken, so the search goes on from
    // there.
    static int searchFrom = 1;
    static std::uint64_t closingsSeen = 0;
    // A closed area may have freed a lower alias, so the search begins again at 1.
    if (AreaClosings() != closingsSeen) {
        closingsSeen = AreaClosings();
        searchFrom = 1;
    }
    for (;; ++searchFrom) {
        const QString alias = "_XY" + QString::number(searchFrom);
        // The number is not advanced on return: with _XY1 to _XY3 taken the answer is _XY4, and
        // the next call tests _XY4 again.
        if (AreaNumber(alias) == 0)
            return alias;
    }
}

int TsDbUseArea(const QString& driver, const QString& file, const QString& alias, int area)
{
    return Protected([&] { return OpenTable(driver, file, alias, area).Number(); }).value_or(0);
}

bool OpenDatabase(const QString& driver, const QString& file, const QString& alias, int area,
                  OpenFailure failure)
{
    const int opened = TsDbUseArea(driver.isEmpty() ? DriverName(DbfDriver::Cdx) : driver, file, alias, area);
    // The current area changes only on success. Since TsDbUseArea drops the error, the message
    // carries no reason.
    if (opened)
        SelectArea(opened);
    else if (failure == OpenFailure::Shown)
        ShowOpenFailure(nullptr, file);
    return opened != 0;
}

bool OpenDbfValid(QWidget* owner, const QString& file, QString& driver)
{
    for (;;) {
        QString reason;
        const auto area = Protected([&] { return OpenTable(driver, file, GetUniqueAlias()).Number(); },
                                    [&](const Error& error) { reason = error.Message(); });
        if (area) {
            // The opening is only a test, under an alias of its own, so the area is closed at
            // once.
            CloseArea(*area);
            return true;
        }
        // The reason tells a damaged file, which no driver reads, from a table of another kind.
        const QString question = tsLangString(Text::DriverRejectsTable) + u'\r' +
                                 (reason.isEmpty() ? QString() : reason + u'\r') +
                                 tsLangString(Text::TryAnotherDriver);
        if (!YesNo(owner, Text::FileErrorCaption, question))
            return false;
        const auto chosen = CurrentPrompts().AskForDriver(owner, driver);
        if (!chosen)
            return false;
        // Set before the next try, so the caller gets the last choice even if the user then gives
        // up.
        driver = *chosen;
    }
}

bool IsProduction(const QString& driver, const QString& tableFile, const QString& indexFile)
{
    for (const DbfDriver kind : {DbfDriver::Cdx, DbfDriver::Mdx}) {
        // Under the CDX driver orders.dbf and orders.cdx belong together, while orders.dbf and
        // names.cdx do not. A driver other than these two gives false.
        if (driver.compare(DriverName(kind), Qt::CaseInsensitive) == 0)
            return ParseExt(indexFile) == IndexExtension(kind) &&
                   ParseAllWoExt(tableFile) == ParseAllWoExt(indexFile);
    }
    return false;
}

} // namespace tessaly
