#include "engine/datasources/foreign_sort_table.h"

#include "engine/datasources/field_names.h"
#include "engine/datasources/open_table.h"
#include "engine/datasources/table_tree.h"
#include "engine/support/language.h"
#include "engine/support/temp_files.h"
#include "engine/support/texts/datasources.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/os/windows1252.h"
#include "platform/runtime/error.h"

#include <QStringList>

#include <utility>

namespace tessaly {
namespace {

constexpr QLatin1String keyName{"KEY"};
constexpr int keyField = 1;
constexpr int firstPositionField = 2;
constexpr int positionLength = 10;

int CreateWorkTable(const tsRDDTable& root)
{
    std::vector<FieldInfo> fields{{keyName, FieldType::Memo}};
    ForEachNode(root, [&](const tsRDDTable&) {
        fields.push_back({"_" + QString::number(fields.size()), FieldType::Numeric, positionLength});
    });
    return CreateTable(DriverName(DbfDriver::Cdx), TempFile("DBF"), std::move(fields), GetUniqueAlias())
        .Number();
}

} // namespace

ForeignSortTable::ForeignSortTable(tsRDDTable& root, const SortOrder& order, const FieldList& fields)
    : root_(root), keyParts_(KeyParts(order, fields)), area_(CreateWorkTable(root))
{
}

ForeignSortTable::~ForeignSortTable()
{
    CloseArea(area_);
}

std::vector<ForeignSortTable::KeyPart> ForeignSortTable::KeyParts(const SortOrder& order,
                                                                  const FieldList& fields)
{
    std::vector<KeyPart> parts;
    QStringList names;
    for (const tsSortOrder& entry : order) {
        names.append(entry.cName);
        if (auto field = std::dynamic_pointer_cast<SortableField>(FindField(fields, entry.cName)))
            parts.push_back({std::move(field), entry.lDescending});
    }
    if (parts.empty())
        throw Error(tsLangString(Text::UnknownSortFields) + names.join(", "));
    return parts;
}

void ForeignSortTable::AppendRow()
{
    key_.resize(0);
    for (const KeyPart& part : keyParts_)
        AppendSortKey(key_, part.field->SortValue(), part.descending);

    WorkArea& table = Area(area_);
    table.Append();
    // Orders compare texts by their Windows-1252 bytes, so this text sorts exactly as the key does.
    table.FieldPut(keyField, FromWindows1252(key_));
    int field = firstPositionField;
    ForEachNode(root_, [&](const tsRDDTable& node) { table.FieldPut(field++, node.RecNo()); });
}

void ForeignSortTable::Sort(bool unique)
{
    Area(area_).CreateOrder({}, TempFile(IndexExtension(DbfDriver::Cdx)), keyName, unique);
}

void ForeignSortTable::GoTop()
{
    Area(area_).GoTop();
}

void ForeignSortTable::SkipNext()
{
    WorkArea& table = Area(area_);
    savedRecord_ = table.RecNo();
    table.Skip();
}

void ForeignSortTable::SkipPrior()
{
    Area(area_).GoTo(savedRecord_);
}

bool ForeignSortTable::EoF() const
{
    return Area(area_).EoF();
}

void ForeignSortTable::PositionTree() const
{
    WorkArea& table = Area(area_);
    int field = firstPositionField;
    ForEachNode(root_, [&](tsRDDTable& node) {
        node.GoTo(static_cast<RecordNumber>(table.FieldGet(field++).AsDouble()));
    });
}

NodeBookMark ForeignSortTable::GetBookMark() const
{
    return {Area(area_).RecNo(), savedRecord_};
}

void ForeignSortTable::GotoBookMark(const NodeBookMark& bookMark)
{
    Area(area_).GoTo(bookMark.record);
    savedRecord_ = bookMark.savedRecord;
}

} // namespace tessaly
