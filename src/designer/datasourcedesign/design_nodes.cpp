/*
 * Answers what the trees need to know of an object: title, picture, rows below it and status text.
 * A `DesignObject` is a variant of pointers, and each function tries one kind after another with
 * `As`, ending in a neutral answer when none fits. A query is held as a `tsRDDTable`, and a
 * section as a `tsBaseSection`, so `AsQuery` and `AsSection` find the narrower type with a dynamic
 * cast. The lists hold plain pointers to objects that the model owns, and are good only while
 * those objects live.
 */
#include "designer/datasourcedesign/design_nodes.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/model/section.h"
#include "engine/support/language.h"
#include "engine/support/texts/model.h"
#include "engine/support/texts/source_design.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/picture.h"

#include <QStringList>

namespace tessaly {
namespace {

/// The rows of resources/trees/sections.svg.
enum PictureRow { SectionRow = 1, DataSourceRow, DbfTableRow, QueryRow, OtherRow };

/// Null unless the object is of that kind.
template <class Node>
Node* As(DesignObject object)
{
    // Two cases give null: the variant holds another kind, or it holds a null pointer of this
    // kind. Callers need not tell them apart.
    Node* const* node = std::get_if<Node*>(&object);
    return node ? *node : nullptr;
}

tsSection* AsSection(DesignObject object)
{
    // Null also for a `tsBaseSection` that is not a `tsSection`; such an object has no sections to
    // list and gets the `OtherRow` picture.
    return dynamic_cast<tsSection*>(As<tsBaseSection>(object));
}

tsSQLQuery* AsQuery(DesignObject object)
{
    return dynamic_cast<tsSQLQuery*>(As<tsRDDTable>(object));
}

template <class Node>
DesignObjects Listed(const std::unique_ptr<Node>& node)
{
    // An unset pointer gives an empty list rather than a list with a null in it, so callers can
    // walk the result without testing its entries.
    return node ? DesignObjects{node.get()} : DesignObjects{};
}

template <class Node>
DesignObjects Listed(const std::vector<std::unique_ptr<Node>>& nodes)
{
    DesignObjects objects;
    for (const auto& node : nodes)
        objects.emplace_back(node.get());
    return objects;
}

QString AbstractName(DesignObject object)
{
    if (const auto* section = As<tsBaseSection>(object))
        return section->AbstractName();
    if (As<tsDataSource>(object))
        return tsLangString(Text::DataSourceTitle);
    if (const auto* table = As<tsRDDTable>(object))
        return table->AbstractName();
    const auto* sqlTable = As<tsSQLTable>(object);
    return sqlTable ? sqlTable->AbstractName() : QString();
}

QString TypeLine(TextId kind)
{
    return tsLangString(Text::StatusType) + tsLangString(kind) + u'\r';
}

template <class Node>
QString RelationLines(const Node& node)
{
    return tsLangString(Text::StatusParentSide) + node.cParentExp + u'\r' +
           tsLangString(Text::StatusChildSide) + node.cRelationExp;
}

QString SourceStatus(const tsDataSource& source)
{
    // Two sort entries named CITY and NAME are shown as "CITY + NAME"; without any the line ends
    // after its label.
    QStringList sortFields;
    for (const tsSortOrder& entry : source.aSortOrder)
        sortFields.append(entry.cName);
    return TypeLine(Text::StatusSection) + tsLangString(Text::StatusOrder) + sortFields.join(" + ") + u'\r' +
           tsLangString(Text::StatusFilter) + source.cFilterExp;
}

QString DbfStatus(const tsRDDTable& table)
{
    const WorkArea* area = FindArea(table.nArea);
    // A table whose work area is not open is shown with 0 records. The picture groups the digits,
    // so 1234567 reads "1,234,567" once the padding is trimmed.
    const double records = area ? area->LastRec() : 0;
    return TypeLine(Text::StatusDbfTable) + tsLangString(Text::StatusDriver) + table.cDriver + "   " +
           tsLangString(Text::StatusFile) + table.cTable + "   " + tsLangString(Text::StatusRecords) +
           Transform(records, u"999,999,999").trimmed();
}

QString QueryStatus(const tsSQLQuery& query)
{
    return TypeLine(Text::StatusSqlQuery) + tsLangString(Text::StatusOdbcSource) + query.cDriver;
}

} // namespace

QString DataSourceObjectTitle(DesignObject object)
{
    const QString name = AbstractName(object);
    return name.isEmpty() ? QString("???") : name;
}

int DataSourceBMPRow(DesignObject object)
{
    // A query passes this test as well, so the two are told apart inside the branch.
    if (As<tsRDDTable>(object))
        return AsQuery(object) ? QueryRow : DbfTableRow;
    if (As<tsDataSource>(object))
        return DataSourceRow;
    return AsSection(object) ? SectionRow : OtherRow;
}

DesignObjects Attributes(DesignObject object)
{
    // The data source gets no row of its own under a section: its primary table is listed
    // directly. A section without a data source passes a null pointer on, for which `Children`
    // finds no kind and answers an empty list.
    if (const auto* section = As<tsBaseSection>(object))
        return Children(section->DataSource());
    const tsSQLQuery* query = AsQuery(object);
    return query ? Listed(query->oPrimary) : DesignObjects{};
}

DesignObjects Children(DesignObject object)
{
    if (const tsSection* section = AsSection(object))
        return Listed(section->aSections);
    if (const auto* source = As<tsDataSource>(object))
        return Listed(source->oPrimary);
    // For a query these are the tables related to it. The root of its FROM tree comes from
    // `Attributes` instead, so the two kinds of rows stay apart.
    if (const auto* table = As<tsRDDTable>(object))
        return Listed(table->aChildTables);
    const auto* sqlTable = As<tsSQLTable>(object);
    return sqlTable ? Listed(sqlTable->aChildTables) : DesignObjects{};
}

QString StatusInfo(DesignObject object)
{
    if (const auto* section = As<tsBaseSection>(object))
        return section->DataSource() ? SourceStatus(*section->DataSource()) : TypeLine(Text::StatusSection);
    if (const auto* source = As<tsDataSource>(object))
        return SourceStatus(*source);
    if (const auto* table = As<tsRDDTable>(object)) {
        const tsSQLQuery* query = AsQuery(object);
        const QString own = query ? QueryStatus(*query) : DbfStatus(*table);
        // The table's own text does not end in a carriage return, so one is put before the
        // relation. The SQL table below needs none, because `TypeLine` already ends with it.
        return table->oParent ? own + u'\r' + RelationLines(*table) : own;
    }
    if (const auto* table = As<tsSQLTable>(object))
        return TypeLine(Text::StatusSqlTable) + (table->oParent ? RelationLines(*table) : QString());
    return {};
}

} // namespace tessaly
