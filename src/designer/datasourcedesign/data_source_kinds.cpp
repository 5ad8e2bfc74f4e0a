/*
 * Holds the process's current list of table kinds in one static object. InitTsDataSourceList
 * composes the default list and stores it through SetTsDataSourceList, the same way a host's own
 * list gets in, and _GetDS reads it.
 */
#include "designer/datasourcedesign/data_source_kinds.h"

#include "engine/datasources/sql/sql_query.h"
#include "engine/support/language.h"
#include "engine/support/settings.h"
#include "engine/support/texts/source_design.h"

#include <QStringList>

#include <utility>

namespace tessaly {
namespace {

DataSourceKindList& CurrentKinds()
{
    static DataSourceKindList kinds;
    return kinds;
}

/// Reads "description,driver,class". Blanks are part of the fields.
DataSourceKind KindFromSetting(const QString& value)
{
    const QStringList fields = value.split(u',');
    // value() answers an empty string for a field that is not there, so "Orders,X" gives the
    // driver "X" and the class of tsRDDTable.
    const QString className = fields.value(2);
    return {fields.value(0), fields.value(1),
            className.isEmpty() ? QString(tsRDDTable::className) : className};
}

} // namespace

void InitTsDataSourceList()
{
    DataSourceKindList kinds = StandardDriverKinds();
    for (const tsIniFileSpec::Entry& entry : Settings().GetSection("DataDrivers")) {
        if (!entry.value.isEmpty())
            kinds.push_back(KindFromSetting(entry.value));
    }
    // Has no driver, which keeps it out of the driver command's choice.
    kinds.push_back({tsLangString(Text::SqlQueryKind), {}, tsSQLQuery::className});
    SetTsDataSourceList(std::move(kinds));
}

const DataSourceKindList& SetTsDataSourceList(DataSourceKindList kinds)
{
    // The answer refers to the static list, so its contents change with the next call.
    return CurrentKinds() = std::move(kinds);
}

const DataSourceKindList& _GetDS()
{
    return CurrentKinds();
}

} // namespace tessaly
