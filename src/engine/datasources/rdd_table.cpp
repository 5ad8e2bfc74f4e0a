/*
 * Holds a table tree together: calls that cover a subtree handle the node first and then its
 * children. ImportCfg builds the tree from the report file and ExportCfg writes it with the values
 * in the same order, so the two must change together. A swap or table attributes can re-point a
 * node's names, which count when the table is next opened; a swap can also hand it an area that is
 * already open.
 */
#include "engine/datasources/rdd_table.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/host_area.h"
#include "engine/datasources/rdd_field.h"
#include "engine/datasources/source_classes.h"
#include "engine/datasources/table_tree.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/datasources.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/error.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

constexpr int recordVersion = 1;
constexpr int startRecordWidth = 10;

} // namespace

tsRDDTable::tsRDDTable(tsDataSource* dataSource, QString driver, QString file, tsRDDTable* parent)
    : oDataSource(dataSource), cDriver(std::move(driver)), cTable(std::move(file)), oParent(parent)
{
    cAbsName = Properize(cTable);
}

tsRDDTable::~tsRDDTable()
{
    ReleaseArea();
}

ReportContext& tsRDDTable::Report() const
{
    if (!oDataSource)
        throw Error(tsLangString(Text::TableNotOpen) + cAbsName);
    return oDataSource->Report();
}

WorkArea& tsRDDTable::TableArea() const
{
    if (WorkArea* area = FindArea(nArea)) [[likely]]
        return *area;
    // The qualified call bypasses overrides, so the message names the table file even for a
    // derived node.
    throw Error(tsRDDTable::WhyNotConnected());
}

QString tsRDDTable::WhyNotConnected() const
{
    return tsLangString(Text::TableNotOpen) + cTable;
}

void tsRDDTable::RequireConnected() const
{
    if (!Connected())
        throw Error(openFailureShown_ ? QString() : WhyNotConnected());
    for (const auto& child : aChildTables)
        child->RequireConnected();
}

bool tsRDDTable::AddFields2List(FieldList& fields)
{
    const WorkArea* area = FindArea(nArea);
    if (!area)
        return false;
    int position = 0;
    for (const FieldInfo& field : area->Fields()) {
        const QString displayName = cAbsName + u'.' + Properize(field.name.trimmed());
        // The field keeps the area's number as it is now, so a list must be built anew once the
        // table has moved to another area.
        fields.push_back(std::make_shared<tsRDDField>(nArea, ++position, field.name, displayName));
    }
    return true;
}

void tsRDDTable::AllAddFields2List(FieldList& fields)
{
    // The answer is ignored: a table that is not open adds nothing, but its children still add
    // theirs.
    AddFields2List(fields);
    for (const auto& child : aChildTables)
        child->AllAddFields2List(fields);
}

void tsRDDTable::AllAddName2List(QStringList& names) const
{
    names.append(cAbsName.toUpper());
    for (const auto& child : aChildTables)
        child->AllAddName2List(names);
}

void tsRDDTable::AllAddTables2List(std::vector<ExpressionTable*>& tables)
{
    tables.push_back(this);
    for (const auto& child : aChildTables)
        child->AllAddTables2List(tables);
}

bool tsRDDTable::AutoSelectRelation()
{
    if (!oParent)
        return true;
    const auto proposal = ProposeRelation(*this, *oParent);
    // Both sides are overwritten in any case: without a proposal they become empty, and a proposal
    // on fields of different names is kept though the answer is false.
    cRelationExp = proposal ? proposal->own->cAbsName : QString();
    cParentExp = proposal ? proposal->parent->cAbsName : QString();
    return proposal && proposal->sameName;
}

void tsRDDTable::Redirect(const TableAttributes& attributes)
{
    // An attribute without a value leaves the present one, while one that holds an empty text
    // replaces it.
    cDriver = attributes.driver.value_or(cDriver);
    cTable = attributes.file.value_or(cTable);
    cNtx = attributes.index.value_or(cNtx);
    cNtxTag = attributes.tag.value_or(cNtxTag);
}

bool tsRDDTable::SetTableAttributes(const QString& name, const TableAttributes& attributes)
{
    if (name == cAbsName.toUpper()) {
        Redirect(attributes);
        return true;
    }
    return std::ranges::any_of(
        aChildTables, [&](const auto& child) { return child->SetTableAttributes(name, attributes); });
}

void tsRDDTable::ApplySwaps(const TableSwapList& swaps)
{
    const TableSwap* swap = FindSwap(swaps, cAbsName);
    if (!swap)
        return;
    Redirect(swap->Attributes());
    if (const int area = swap->OpenArea()) {
        // The old area must go before nArea is overwritten, or its number would be lost. The new
        // HostArea comes last and notes the state that the host's area has at this moment.
        ReleaseArea();
        nArea = area;
        hostArea_ = std::make_unique<HostArea>(area);
    }
}

void tsRDDTable::ExportCfg(RecordWriter& file) const
{
    Payload payload;
    const StoredNames names = SavedNames();
    payload.Text(cDriver).Text(names.table).Text(cAbsName).Text(names.index).Text(names.tag);
    payload.Number(nStartRec, startRecordWidth).Text(cSeekExp).Text(cWhileExp).Text(cFilterExp);
    payload.Text(cRelationExp).Text(cParentExp).Text(cJoinType);

    // The class name goes first because the node must be created before it can read the rest: the
    // parent's ImportCfg reads the name and passes it to CreateTableNode.
    file.WriteClassHeader(className);
    file.WriteRecord(recordVersion, sourceLengthWidth, payload);
    file.WriteNumber(std::ssize(aChildTables), sourceCountWidth);
    for (const auto& child : aChildTables)
        child->ExportCfg(file);
}

void tsRDDTable::ImportCfg(RecordReader& file, const TableSwapList& swaps)
{
    Record record = file.ReadRecord(sourceLengthWidth);
    for (QString* text : {&cDriver, &cTable, &cAbsName, &cNtx, &cNtxTag})
        *text = record.Text();
    namesBeforeOpening_.reset();
    nStartRec = record.Number();
    for (QString* text : {&cSeekExp, &cWhileExp, &cFilterExp, &cRelationExp, &cParentExp, &cJoinType})
        *text = record.Text();
    // Must follow the reading of cAbsName, by which the swap is found. Each child looks up its own
    // when it is imported.
    ApplySwaps(swaps);

    for (int children = ReadChildCount(file, *this); children > 0; --children) {
        auto child = CreateTableNode(file.ReadClassHeader(), oDataSource, {}, {}, this);
        // The child joins the tree only when it has been read whole; if reading raises an error,
        // the unique pointer frees it.
        child->ImportCfg(file, swaps);
        aChildTables.push_back(std::move(child));
    }
}

} // namespace tessaly
