/*
 * Brings tables into a report: the user chooses a row, OpenNode creates and opens a node for it,
 * and AddTable hangs the finished node into the tree. The SelectSource overloads work at three
 * levels: a section gets a new data source, a data source gets its primary table, and a table node
 * gets its file. A node enters the tree only after it has opened and been named, so a failure
 * leaves the existing tree alone.
 */
#include "designer/datasourcedesign/select_source.h"

#include "designer/datasourcedesign/display_names.h"
#include "designer/datasourcedesign/query_design.h"
#include "designer/datasourcedesign/source_owner.h"
#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/source_classes.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/model/report_document.h"
#include "engine/support/errors.h"
#include "engine/support/file_names.h"
#include "platform/os/paths.h"

#include <memory>
#include <utility>

namespace tessaly {
namespace {

// A class named by the row wins; the SQL flag decides only when there is none.
QString NodeClassOf(const DesignerSource& row)
{
    if (!row.className.isEmpty())
        return row.className;
    return row.isSql ? tsSQLQuery::className : tsRDDTable::className;
}

/// An open and named node that is not in the tree yet, or null.
std::unique_ptr<tsRDDTable> OpenNode(tsDataSource& source, QWidget* owner, const DesignerSource& row,
                                     tsRDDTable* parent)
{
    std::unique_ptr<tsRDDTable> node;
    if (!ProtectedAndShown(
            [&] { node = CreateTableNode(NodeClassOf(row), &source, row.driver, {}, parent); }))
        return nullptr;

    // A query takes the row's driver as the name of its ODBC source, while a plain table was
    // already given it as its driver on creation.
    auto* query = dynamic_cast<tsSQLQuery*>(node.get());
    if (query ? SelectSource(*query, owner, row.driver, row.table) : SelectSource(*node, owner, row.table))
        return node;

    // It has claimed no name, and closing it must not give up another node's.
    node->cAbsName.clear();
    node->Close();
    return nullptr;
}

} // namespace

bool SelectSource(tsBaseSection& section, QWidget* owner)
{
    const bool isCrossTab = dynamic_cast<tsCrossTabSection*>(&section) != nullptr;
    // The old data source is replaced before the user chooses, so a cancel does not bring it back.
    section.SetDataSource(CreateDataSource(isCrossTab ? tsDataSourceCT::className : tsDataSource::className,
                                           section, section.oTsReport));
    if (!SelectSource(*section.DataSource(), owner))
        return false;
    if (isCrossTab) {
        section.InitExpressions();
        section.DataSource()->PrepareData(true);
    }
    return true;
}

bool SelectSource(tsDataSource& source, QWidget* owner)
{
    return AddTable(source, owner, nullptr) != nullptr;
}

bool SelectSource(tsRDDTable& table, QWidget* owner, const QString& file)
{
    // A relative name may be meant for the data path, where the saved report will look first too.
    ReportDocument& report = SectionOf(SourceOf(table)).oTsReport;
    // For the file CUST.DBF and the data path C:\DATA, C:\DATA\CUST.DBF is tried first. That
    // attempt fails quietly because the name as given is still to be tried, and only the second
    // failure is shown.
    const bool inDataPath =
        !IsAbsolutePath(file) && !report.cDefaultDataPath.isEmpty() &&
        table.Use(table.cDriver, WithSeparator(report.cDefaultDataPath) + file, OpenFailure::Quiet);
    if (!inDataPath && !table.Use(table.cDriver, file, OpenFailure::Shown, owner))
        return false;

    table.SetDfltIndex();
    // The name is claimed last, so a table that did not open has taken none. OpenNode relies on
    // this when it clears the name before closing.
    table.cAbsName = ClaimDisplayName(report, TsCreateValidAbsName(ParseWoExt(file)));
    return true;
}

tsRDDTable* AddTable(tsDataSource& source, QWidget* owner, tsRDDTable* parent)
{
    const auto row = ChooseTable(source, owner);
    auto node = row ? OpenNode(source, owner, *row, parent) : nullptr;
    if (!node)
        return nullptr;

    // The plain pointer is taken before the move, which leaves node empty.
    tsRDDTable* added = node.get();
    if (parent) {
        parent->aChildTables.push_back(std::move(node));
        source.RebuildTableList();
    } else {
        source.SetPrimary(std::move(node));
    }
    // The relation is proposed once the node is in the tree. The answer is dropped here; the
    // command that adds a child calls this again and asks the user if it is false.
    added->AutoSelectRelation();
    return added;
}

} // namespace tessaly
