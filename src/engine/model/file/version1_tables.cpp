/*
 * Rebuilds the data source of a version-1 file from its list of tables. ReadTableDef sorts each
 * record by its driver into one of the two lists in Tables, and ReadVersion1Tables hands the list
 * that is filled to the data source. Both kinds of table end in the same relation fields, which
 * ReadRelation reads from where its caller stopped in the record.
 */
#include "engine/model/file/version1_tables.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/support/errors.h"
#include "engine/support/file_names.h"
#include "engine/support/record_reader.h"
#include "engine/support/texts/datasources.h"

#include <memory>
#include <utility>
#include <vector>

namespace tessaly {
namespace {

/// How a table of either kind hangs below its parent.
void ReadRelation(Record& record, FileVersion version, auto& table)
{
    table.cRelationExp = record.Text();
    table.cParentName = record.Text();
    table.cParentExp = record.Text();
    if (version >= FileVersion::WithSQLClauses)
        table.cJoinType = record.Text();
}

std::unique_ptr<tsRDDTable> ReadDbfTable(Record& record, FileVersion version, const QString& driver)
{
    const bool named = version >= FileVersion::WithDisplayNames;
    auto table = std::make_unique<tsRDDTable>(nullptr, driver, record.Text());
    // Without a stored display name, the name is derived from the table's. The parent's name below
    // goes through the same function, so that a child still finds its parent by it.
    table->cAbsName = named ? record.Text() : ParseWoExt(table->cTable);
    table->cNtx = record.Text();
    table->cNtxTag = record.Text();
    ReadRelation(record, version, *table);
    if (!named)
        table->cParentName = ParseWoExt(table->cParentName);
    return table;
}

std::unique_ptr<tsSQLTable> ReadSqlTable(Record& record, FileVersion version)
{
    auto table = std::make_unique<tsSQLTable>();
    table->cTable = record.Text();
    table->cAbsName = record.Text();
    record.Skip(2); // Where a DBF table has its index and tag.
    ReadRelation(record, version, *table);
    return table;
}

struct Tables {
    tsRDDTable::Children dbf;
    tsSQLTable::Children sql;
};

void ReadTableDef(RecordReader& file, FileVersion version, Tables& tables)
{
    Record record = file.ReadPayload(10);
    const QString driver = record.Text();
    // The driver stands first since it decides how the rest of the record is read. A blank one
    // means SQL, as "ODBC" does; any other is passed on as the driver of a DBF table.
    if (driver.trimmed().isEmpty() || driver == u"ODBC")
        tables.sql.push_back(ReadSqlTable(record, version));
    else
        tables.dbf.push_back(ReadDbfTable(record, version, driver));
}

} // namespace

void ReadVersion1Tables(RecordReader& file, FileVersion version, const DataSourceOptions& options,
                        const TableSwapList& swaps, tsDataSource& source)
{
    SetTessalyState(Text::ReadingDataSource);
    Tables tables;
    for (int left = file.ReadCount(10); left > 0; --left)
        ReadTableDef(file, version, tables);
    // True when both lists are empty or both are filled: a file without tables gives true == true,
    // and one with two DBF tables and one SQL table gives false == false.
    if (tables.dbf.empty() == tables.sql.empty())
        RaiseDamagedFile();

    if (tables.sql.empty()) {
        source.AssignRDDTables(std::move(tables.dbf), options, swaps);
    } else {
        const QString sourceName = file.ReadText(10);
        // It must still be read, or the bands that follow would start at the wrong place.
        file.ReadText(10); // A second text, which nothing uses.
        source.AssignSQLTables(std::move(tables.sql), sourceName, options, swaps);
    }
}

} // namespace tessaly
