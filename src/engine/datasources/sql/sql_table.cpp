/*
 * Keeps the FROM tables of a query as a tree, in which a node owns its children but only points to
 * its parent and to the query. Fields, names and tables are gathered by walking the subtree,
 * parents first. A stored node is its class name, one record, the number of children and then the
 * children, so export and import must change together. All nodes of an imported tree point to the
 * same query, and a new driver given to one of them therefore applies to all.
 */
#include "engine/datasources/sql/sql_table.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/report_context.h"
#include "engine/datasources/sql/sql_field.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/table_tree.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/errors.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "platform/odbc/sql_connection.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

constexpr int recordVersion = 1;

} // namespace

// With "." as separator in front, "cat.dbo.orders" has two points and gives cat, dbo and orders,
// while "dbo.orders" has one and gets no qualifier. With "@" at the end, "dbo.orders@cat" gives
// the same three parts.
SQLTableName SplitTableName(const QString& table, const QString& qualifierSeparator, bool qualifierAtEnd)
{
    SQLTableName parts;
    QString rest = table;
    // A single point is the owner's.
    const int separatorsNeeded = qualifierSeparator == u"." ? 2 : 1;
    // An empty separator would match at every position, so it has to be ruled out before counting.
    if (!qualifierSeparator.isEmpty() && table.count(qualifierSeparator) >= separatorsNeeded) {
        const qsizetype at =
            qualifierAtEnd ? table.lastIndexOf(qualifierSeparator) : table.indexOf(qualifierSeparator);
        const QString before = table.left(at);
        const QString after = table.mid(at + qualifierSeparator.size());
        parts.qualifier = qualifierAtEnd ? after : before;
        rest = qualifierAtEnd ? before : after;
    }
    // Further points stay on the side away from the qualifier: "b.c.d" splits into "b.c" and "d"
    // when the qualifier is in front, else into "b" and "c.d".
    const qsizetype point = qualifierAtEnd ? rest.indexOf(u'.') : rest.lastIndexOf(u'.');
    // Without a point the index is -1, and `left(-1)` would return the whole text as the owner.
    // The clamp makes the owner empty, and `mid(0)` below takes the whole text as the name.
    parts.owner = rest.left(std::max<qsizetype>(point, 0));
    parts.name = rest.mid(point + 1);
    return parts;
}

tsSQLTable::tsSQLTable(tsSQLQuery* query, tsSQLTable* parent) : oSQLQuery(query), oParent(parent) {}

bool tsSQLTable::AddFields2List(FieldList& fields)
{
    if (!oSQLQuery || !oSQLQuery->Connected())
        return false;
    const auto& connection = oSQLQuery->oConnection;
    const bool qualifierAtEnd = connection->Info(SQLNumberInfo::QualifierLocation) == SQLQualifierAtEnd;
    SQLListColumns catalog(
        connection,
        SplitTableName(cTable, connection->Info(SQLTextInfo::QualifierSeparator), qualifierAtEnd));
    while (catalog.Fetch()) {
        const SQLColumnInfo column = catalog.Column();
        auto field =
            std::make_shared<tsSQLField>(this, column.name, cAbsName + u'.' + Properize(column.name));
        field->Describe(column);
        fields.push_back(std::move(field));
    }
    // The loop stops in the same way at the last column and at a failure, so the two can be told
    // apart only afterwards.
    if (catalog.ErrInfo())
        ShowError(Error(catalog.ErrInfo()->ErrorMessage()));
    return true;
}

void tsSQLTable::AllAddFields2List(FieldList& fields)
{
    ForEachNode(*this, [&](tsSQLTable& table) { table.AddFields2List(fields); });
}

void tsSQLTable::AllAddName2List(QStringList& names) const
{
    ForEachNode(*this, [&](const tsSQLTable& table) { names.append(table.cAbsName.toUpper()); });
}

// The pointers are borrowed from the tree and dangle once `Close` has dropped the children.
void tsSQLTable::AllAddTables2List(std::vector<ExpressionTable*>& tables)
{
    ForEachNode(*this, [&](tsSQLTable& table) { tables.push_back(&table); });
}

void tsSQLTable::AutoSelectRelation()
{
    const auto proposal = oParent ? ProposeRelation(*this, *oParent) : std::nullopt;
    // A root, or a table for which either side lists no fields, keeps the relation it has.
    if (!proposal)
        return;
    cRelationExp = proposal->own->cName;
    cParentExp = proposal->parent->cName;
    cJoinType = innerJoin;
    cRelOp = "=";
}

// Parts that are not given leave the present value. The driver belongs to the query, so it moves
// the other tables too.
void tsSQLTable::Redirect(const TableAttributes& attributes)
{
    cTable = attributes.file.value_or(cTable);
    if (oSQLQuery && attributes.driver)
        oSQLQuery->cDriver = *attributes.driver;
}

bool tsSQLTable::SetTableAttributes(const QString& name, const TableAttributes& attributes)
{
    if (name == cAbsName.toUpper()) {
        Redirect(attributes);
        return true;
    }
    // The search ends at the first match, so of two tables with the same display name only the
    // first in tree order is redirected.
    return std::ranges::any_of(
        aChildTables, [&](const auto& child) { return child->SetTableAttributes(name, attributes); });
}

void tsSQLTable::ApplySwaps(const TableSwapList& swaps)
{
    ForEachNode(*this, [&](tsSQLTable& table) {
        if (const TableSwap* swap = FindSwap(swaps, table.cAbsName))
            table.Redirect(swap->Attributes());
    });
}

void tsSQLTable::Close()
{
    // This needs the query, so it comes before the pointer is cleared. A second call finds neither
    // query nor children and changes nothing.
    if (oSQLQuery && oSQLQuery->oDataSource)
        oSQLQuery->oDataSource->Report().aNames.removeOne(cAbsName.toUpper());
    for (const auto& child : aChildTables)
        child->Close();
    aChildTables.clear();
    oSQLQuery = nullptr;
    oParent = nullptr;
}

void tsSQLTable::ExportCfg(RecordWriter& file) const
{
    Payload payload;
    payload.Text(cTable).Text(cAbsName).Text(cAlias);
    payload.Text(cJoinType).Text(cRelationExp).Text(cParentExp).Text(cRelOp);

    file.WriteClassHeader(className);
    file.WriteRecord(recordVersion, sourceLengthWidth, payload);
    file.WriteNumber(std::ssize(aChildTables), sourceCountWidth);
    for (const auto& child : aChildTables)
        child->ExportCfg(file);
}

std::unique_ptr<tsSQLTable> tsSQLTable::Import(RecordReader& file, tsSQLQuery* query, tsSQLTable* parent)
{
    const QString storedClass = file.ReadClassHeader();
    if (storedClass.compare(className, Qt::CaseInsensitive) != 0)
        RaiseUnknownTableClass(storedClass);
    // The parent must be set before `ImportCfg` runs, since `ReadChildCount` follows `oParent`
    // upwards to limit the depth.
    auto table = std::make_unique<tsSQLTable>(query, parent);
    table->ImportCfg(file);
    return table;
}

void tsSQLTable::ImportCfg(RecordReader& file)
{
    Record record = file.ReadRecord(sourceLengthWidth);
    // The order is that in which `ExportCfg` writes the texts.
    for (QString* text : {&cTable, &cAbsName, &cAlias, &cJoinType, &cRelationExp, &cParentExp, &cRelOp})
        *text = record.Text();
    for (int children = ReadChildCount(file, *this); children > 0; --children)
        aChildTables.push_back(Import(file, oSQLQuery, this));
}

} // namespace tessaly
