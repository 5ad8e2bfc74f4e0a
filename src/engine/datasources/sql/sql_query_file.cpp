// A query's record in the report file, and the query that the settings of a version-1 file describe.

#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/table_tree.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"

#include <utility>

namespace tessaly {
namespace {

constexpr int recordVersion = 1;
// Part of the file format: writing and reading must use the same width, or the records already
// saved can no longer be read.
constexpr int loginLengthWidth = 5;

// The length goes first because the bytes can have any value, so none could mark the end. An empty
// part is written as length 0.
void WriteLoginPart(RecordWriter& file, const QByteArray& scrambled)
{
    file.WriteNumber(scrambled.size(), loginLengthWidth);
    file.FileWrite(scrambled);
}

QByteArray ReadLoginPart(RecordReader& file)
{
    return file.tsFileRead(file.ReadCount(loginLengthWidth));
}

} // namespace

// The order of the writes is the format, and ImportCfg reads in the same order: version, login,
// payload, FROM tree, then the record of the base class.
void tsSQLQuery::ExportCfg(RecordWriter& file) const
{
    Payload payload;
    payload.Logical(lSQLSelectAll).Text(cSQLUserCols).Logical(lSQLDistinct);
    payload.Text(cSQLFrom).Text(cSQLWhere).Text(cSQLFilter).Text(cSQLGroupBy).Text(cSQLHaving);
    payload.Text(cSQLUnion).Text(cSQLOrderBy).Text(cSQLColDelim);
    payload.Logical(lFromChg).Logical(lWhereChg).Logical(lOrderChg);

    file.WriteClassHeader(className);
    file.WriteVersion(recordVersion);
    WriteLoginPart(file, cUserID);
    WriteLoginPart(file, cPassword);
    file.WritePayload(sourceLengthWidth, payload);
    file.WriteNumber(oPrimary ? 1 : 0, sourceCountWidth);
    if (oPrimary)
        oPrimary->ExportCfg(file);
    tsRDDTable::ExportCfg(file);
}

// Starts at the version, so the caller must already have read the class header that ExportCfg
// writes first.
void tsSQLQuery::ImportCfg(RecordReader& file, const TableSwapList& swaps)
{
    file.ReadVersion();
    cUserID = ReadLoginPart(file);
    cPassword = ReadLoginPart(file);

    Record record = file.ReadPayload(sourceLengthWidth);
    lSQLSelectAll = record.Logical();
    cSQLUserCols = record.Text();
    lSQLDistinct = record.Logical();
    // Values are taken from the record one after another, so this list must keep the order of the
    // Text calls in ExportCfg.
    for (QString* text : {&cSQLFrom, &cSQLWhere, &cSQLFilter, &cSQLGroupBy, &cSQLHaving, &cSQLUnion,
                          &cSQLOrderBy, &cSQLColDelim})
        *text = record.Text();
    for (bool* edited : {&lFromChg, &lWhereChg, &lOrderChg})
        *edited = record.Logical();

    // A count of 0 means that there is no FROM tree; otherwise exactly one root is read, which
    // brings its children along.
    if (file.ReadNumber(sourceCountWidth) != 0)
        oPrimary = tsSQLTable::Import(file, this, nullptr);
    // The base record has a class header of its own, which is read here because the base
    // ImportCfg, like this one, starts after it.
    file.ReadClassHeader();
    tsRDDTable::ImportCfg(file, swaps);
}

// Builds one query as the root of the data source from a flat list of tables and the old settings.
// There is no option for cSQLFilter, so it stays empty and does not keep BuildOptimizedFilter from
// translating the data source's filter.
void tsDataSource::AssignSQLTables(tsSQLTable::Children tables, const QString& sourceName,
                                   const DataSourceOptions& options, const TableSwapList& swaps)
{
    auto query = std::make_unique<tsSQLQuery>(this, sourceName);
    query->oPrimary = LinkByParentName(std::move(tables));
    // The tables were made before the query, so each node gets its pointer back to it only now.
    if (query->oPrimary)
        ForEachNode(*query->oPrimary, [&](tsSQLTable& table) { table.oSQLQuery = query.get(); });

    query->cUserID = options.cUserID;
    query->cPassword = options.cPassword;
    query->lSQLSelectAll = options.lSQLSelectAll;
    query->cSQLUserCols = options.cSQLUserCols;
    query->lSQLDistinct = options.lSQLDistinct;
    query->cSQLFrom = options.cSQLFrom;
    query->cSQLWhere = options.cSQLWhere;
    query->cSQLGroupBy = options.cSQLGroupBy;
    query->cSQLHaving = options.cSQLHaving;
    query->cSQLUnion = options.cSQLUnion;
    query->cSQLOrderBy = options.cSQLOrderBy;
    query->cSQLColDelim = options.cSQLColDelim;
    query->lFromChg = options.lFromChg;
    query->lWhereChg = options.lWhereChg;
    query->lOrderChg = options.lOrderChg;
    // Must follow the copying of the texts: ApplySwaps renews FROM and WHERE by comparing them
    // with the generated ones, and a later copy would bring the old table names back.
    query->ApplySwaps(swaps);

    cFilterExp = options.cFilterExp;
    lOptimizeFilter = !options.keepFilterLocal;
    // Ownership passes to the data source here, so `query` cannot be used after this.
    SetPrimary(std::move(query));
}

} // namespace tessaly
