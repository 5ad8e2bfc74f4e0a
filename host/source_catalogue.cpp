/*
 * Lists the tables that a designer can offer, either the DBF files of a folder or what an ODBC
 * data source reports. Each list is complete when it is returned: DatabaseTables throws if
 * connecting or fetching fails, rather than hand over the part it has read.
 */
#include "source_catalogue.h"

#include "environment.h"
#include "platform/dbf/dbf_driver.h"
#include "platform/odbc/sql_catalog.h"
#include "platform/os/paths.h"

#include <QDir>

#include <memory>
#include <utility>

namespace tessaly::host {
namespace {

DbfDriver DriverFor(const QString& table)
{
    // The first file found decides, so a .CDX wins over an .NTX beside the same table. The .FPT
    // holds memos and is no index, so it comes last and counts only when no index file was found.
    for (const auto& [extension, driver] : {std::pair{".CDX", DbfDriver::Cdx},
                                            {".MDX", DbfDriver::Mdx},
                                            {".NTX", DbfDriver::Ntx},
                                            {".FPT", DbfDriver::Cdx}}) {
        if (FileExists(WithExtension(table, extension)))
            return driver;
    }
    return DbfDriver::Ntx;
}

/// Leaves out the schema that a database searches anyway, so that expressions stay short.
QString NameInStatements(const SQLTableName& table)
{
    // A table "orders" of owner "public" stays "orders", while one of owner "sales" becomes
    // "sales.orders".
    return table.owner.isEmpty() || table.owner == "public" ? table.name : table.owner + u'.' + table.name;
}

} // namespace

DesignerSourceSet FolderTables(const QString& folder)
{
    DesignerSourceSet tables;
    const QDir files(ResolvePath(folder), "*.dbf", QDir::Name | QDir::IgnoreCase, QDir::Files);
    for (const QString& name : files.entryList()) {
        const QString table = files.absoluteFilePath(name);
        tables.push_back({.table = table, .caption = name, .driver = DriverName(DriverFor(table))});
    }
    return tables;
}

DesignerSourceSet DatabaseTables(const QString& dataSource)
{
    const auto failure = [&](const SQLErrorInfo& cause) {
        return Error(QString("cannot list the tables of \"%1\": %2").arg(dataSource, cause.ErrorMessage()));
    };

    const auto connection = std::make_shared<SQLConnection>();
    if (!connection->Connect(dataSource, SqlUser().value_or(QString()), SqlPassword().value_or(QString())))
        throw failure(*connection->ErrInfo());

    DesignerSourceSet tables;
    SQLListTables list(connection);
    while (list.Fetch()) {
        const QString name = NameInStatements(list.Table());
        tables.push_back({name, QString("%1 (%2)").arg(name, dataSource), dataSource, true});
    }
    // The loop ends on any false from Fetch, so this check is what tells an error from the end of
    // the list.
    if (list.ErrInfo())
        throw failure(*list.ErrInfo());
    return tables;
}

} // namespace tessaly::host
