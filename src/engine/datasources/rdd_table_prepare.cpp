// The sorting, filtering and relating that a table leaves to its work area.

#include "engine/datasources/data_source.h"
#include "engine/datasources/field_names.h"
#include "engine/datasources/rdd_field.h"
#include "engine/datasources/rdd_table.h"
#include "engine/expressions/evaluation.h"
#include "engine/support/errors.h"
#include "engine/support/temp_files.h"
#include "engine/support/texts/datasources.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/references.h"
#include "platform/runtime/runtime_settings.h"

#include <algorithm>

namespace tessaly {
namespace {

FieldList FieldsOf(ExpressionTable& table)
{
    FieldList fields;
    table.AddFields2List(fields);
    return fields;
}

QString StoredName(const ExpressionField& field)
{
    return field.cName;
}

/// A variable may have the name of a field, which a work area would read in its place.
bool NamesVariable(const QString& filter, const FieldList& fields, ExpressionScope& section)
{
    const QString rest =
        ReplaceFieldNames(filter, fields, OF_Search4RDDField, [](const auto&) { return ""; });
    return NamesVariable(rest, section);
}

bool ReadsOtherTables(const Block& block)
{
    const References& names = block.Names();
    const auto readsByNumber = [](const CallReference& call) {
        return call.name == u"tsFieldGet" || call.name == u"TSDSGetField" || call.name == u"tsVarValue";
    };
    return std::ranges::any_of(names.fields,
                               [](const FieldReference& field) { return !field.area.IsNil(); }) ||
           std::ranges::any_of(names.calls, readsByNumber);
}

/// Index keys are always in byte order.
bool IndexCanSort(FieldType type)
{
    const bool text = type == FieldType::Character || type == FieldType::Memo;
    return !text || RuntimeSettings().collation == Collation::Clipper;
}

} // namespace

QString tsRDDTable::BuildOptimizedFilter(const QString& filter)
{
    const WorkArea* area = FindArea(nArea);
    if (!area || hostArea_ || area->Driver() != DbfDriver::Cdx || !cFilterExp.isEmpty())
        return {};
    const FieldList fields = FieldsOf(*this);
    if (oDataSource && NamesVariable(filter, fields, *oDataSource->oSection))
        return {};

    const QString local = ReplaceFieldNames(filter, fields, OF_Search4RDDField, StoredName);
    const auto usable = Protected([&] {
        const Block block = area->Compile(local);
        return !ReadsOtherTables(block) && area->Evaluate(block).IsLogical();
    });
    return usable.value_or(false) ? local : QString();
}

QString tsRDDTable::BuildOptimizedSort(const SortOrder& order)
{
    // A range of rows that was chosen in the order of a tag would be another range in the sorted order.
    if (!cNtxTag.isEmpty() && (nStartRec > 0 || !cSeekExp.isEmpty() || !cWhileExp.isEmpty()))
        return {};

    const FieldList fields = FieldsOf(*this);
    QStringList terms;
    for (const tsSortOrder& entry : order) {
        const auto field = std::static_pointer_cast<tsRDDField>(FindField(fields, entry.cName));
        if (!field)
            return {};
        const FieldInfo& info = TableArea().Field(field->nPosition);
        const QString term = xFld2String(info);
        if (term.isEmpty() || !IndexCanSort(info.type))
            return {};
        terms.append(entry.lDescending ? "descend(" + term + ")" : term);
    }
    return terms.join(u'+');
}

bool tsRDDTable::CanSortUniquely(bool filteredAbove) const
{
    // A unique index keeps the first record of each key, whether that makes no row or many.
    const auto multipliesRows = [](const auto& child) { return child->cJoinType == joinAllRows; };
    return !filteredAbove && std::ranges::none_of(aChildTables, multipliesRows);
}

bool tsRDDTable::PrepareData(bool reset, const PushDown& pushDown)
{
    DeleteTempNtx();
    if (!reset) {
        // First, so that a unique order picks its records from those that pass.
        SetAreaFilter(pushDown.filter);
        if (oParent)
            CreateRelationshipNTX();
        else
            CreateSortNTX(pushDown.sort, pushDown.unique);
    } else if (WorkArea* area = FindArea(nArea)) {
        SetAreaFilter({});
        area->GoTop();
    }
    PrepareChildren(reset);
    return true;
}

void tsRDDTable::PrepareChildren(bool reset)
{
    nSavedRecNo = 0;
    if (!reset)
        nChildCount = aChildTables.size();
    for (const auto& child : aChildTables)
        child->PrepareData(reset);
}

void tsRDDTable::SetAreaFilter(const QString& filter)
{
    WorkArea& area = TableArea();
    if (hostArea_)
        return;
    if (filter.isEmpty()) {
        areaFilter_ = {};
        area.ClearFilter();
    } else {
        // A row for which the filter fails is rejected, as it is when the data source filters.
        areaFilter_ = [block = area.Compile(filter)] { return ExecuteCodeBlock(block); };
        area.SetFilter(areaFilter_, filter);
    }
}

void tsRDDTable::CreateRelationshipNTX()
{
    SetTessalyState(Text::SortingRows);
    if (!cNtxTag.isEmpty())
        SetIndexTag();
    else if (bRelationBlk)
        OrderByRelation();
    TableArea().GoTop();
}

void tsRDDTable::OrderByRelation()
{
    const QString key =
        ReplaceFieldNames(cRelationExp, FieldsOf(*this), ExpBlk_Search4LocalField, StoredName).trimmed();
    CreateTempOrder(key, false);
}

void tsRDDTable::CreateSortNTX(const QString& key, bool unique)
{
    SetTessalyState(Text::SortingRows);
    if (key.isEmpty())
        SetIndexTag();
    else
        CreateTempOrder(key, unique);
}

void tsRDDTable::CreateTempOrder(const QString& key, bool unique)
{
    WorkArea& area = TableArea();
    cTempNtx = TempFile(IndexExtension(area.Driver()));
    area.CreateOrder({}, cTempNtx, key, unique);
}

void tsRDDTable::DeleteTempNtx()
{
    WorkArea* area = FindArea(nArea);
    if (area && !cTempNtx.isEmpty())
        area->RemoveIndex(cTempNtx);
    cTempNtx.clear();
}

} // namespace tessaly
