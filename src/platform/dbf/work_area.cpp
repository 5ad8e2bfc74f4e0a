/*
 * Serves one open table through its record pointer: it reads and writes fields, evaluates
 * expressions, and keeps the filter and the relations. Field reads go through ReadField(), which
 * remembers a failure for RaiseReadFailure(). Writes go through Writable() and then tell the
 * orders what has changed. Expressions run with this area current, and MoveRelatedAreas()
 * evaluates the relations' keys that way to place the areas that follow this one.
 */
#include "platform/dbf/work_area.h"

#include "platform/dbf/area_resolver.h"
#include "platform/dbf/file_error.h"
#include "platform/dbf/order.h"
#include "platform/dbf/work_areas.h"
#include "platform/dbf/work_table.h"
#include "platform/runtime/error.h"

#include <algorithm>
#include <utility>

namespace tessaly {

WorkArea::WorkArea(int number, QString alias, DbfDriver driver, std::unique_ptr<Table> table)
    : number_(number), alias_(std::move(alias)), driver_(driver), table_(std::move(table))
{
}

WorkArea::~WorkArea() = default;

const QString& WorkArea::FileName() const
{
    return table_->FileName();
}

const std::vector<FieldInfo>& WorkArea::Fields() const
{
    return table_->Fields();
}

int WorkArea::FieldCount() const
{
    return static_cast<int>(Fields().size());
}

std::size_t WorkArea::FieldIndex(int position) const
{
    // Positions count from 1 and indexes from 0, so with five fields 1 to 5 become 0 to 4, while 0
    // and 6 are refused.
    if (position < 1 || position > FieldCount()) [[unlikely]]
        RaiseFileError(FileName(), QString("has no field number %1").arg(position));
    return position - 1;
}

const FieldInfo& WorkArea::Field(int position) const
{
    return Fields()[FieldIndex(position)];
}

int WorkArea::FieldPos(const QString& name) const
{
    const QStringView wanted = QStringView(name).trimmed();
    const auto found = std::ranges::find_if(Fields(), [&](const FieldInfo& field) {
        return wanted.compare(field.name, Qt::CaseInsensitive) == 0;
    });
    return found == Fields().end() ? 0 : static_cast<int>(found - Fields().begin()) + 1;
}

int WorkArea::RequiredFieldPos(const QString& name) const
{
    const int position = FieldPos(name);
    if (position == 0)
        RaiseFileError(FileName(), QString("has no field \"%1\"").arg(name));
    return position;
}

template <class Reader>
auto WorkArea::ReadField(int position, Reader read)
{
    // Checked outside the try block, so a wrong position raises its error without being kept as a
    // read failure.
    const std::size_t field = FieldIndex(position);
    try {
        return std::invoke(read, *table_, record_, field);
    } catch (const Error&) {
        readFailure_ = std::current_exception();
        throw;
    }
}

void WorkArea::RaiseReadFailure()
{
    // The member is emptied before the throw, so a second call doesn't raise the same error again.
    if (readFailure_) [[unlikely]]
        std::rethrow_exception(std::exchange(readFailure_, nullptr));
}

Value WorkArea::FieldGet(int position)
{
    return ReadField(position, &Table::Get);
}

Value WorkArea::FieldGet(const QString& name)
{
    return FieldGet(RequiredFieldPos(name));
}

QByteArray WorkArea::FieldBytes(int position)
{
    return ReadField(position, &Table::GetBytes);
}

bool WorkArea::Deleted()
{
    return table_->IsDeleted(record_);
}

WorkTable& WorkArea::Writable()
{
    auto* table = dynamic_cast<WorkTable*>(table_.get());
    if (!table)
        RaiseFileError(FileName(), "is open for reading only");
    return *table;
}

void WorkArea::InvalidateOrders(RecordNumber record)
{
    for (const auto& order : orders_)
        order->Invalidate(record);
}

void WorkArea::FieldPut(int position, const Value& value)
{
    Writable().Put(record_, FieldIndex(position), value);
    // Comes after the write, so a write that raises an error leaves the orders as they were.
    InvalidateOrders(record_);
}

void WorkArea::FieldPut(const QString& name, const Value& value)
{
    FieldPut(RequiredFieldPos(name), value);
}

void WorkArea::Append()
{
    Writable().Append();
    GoTo(LastRec());
}

void WorkArea::Zap()
{
    Writable().Zap();
    // Must come before GoTop(), which may ask the controlling order for its first record.
    InvalidateOrders(1);
    GoTop();
}

Block WorkArea::Compile(const QString& text) const
{
    return tessaly::Compile(text, AreaResolver(number_));
}

Value WorkArea::Evaluate(const Block& block) const
{
    const AreaSelection selection(number_);
    return block();
}

void WorkArea::SetFilter(Block filter, QString text)
{
    filter_ = std::move(filter);
    filterText_ = std::move(text);
}

void WorkArea::ClearFilter()
{
    SetFilter({});
}

bool WorkArea::LeadsTo(int area) const
{
    // Follows the relations depth first, and ends because SetRelation() lets no circle arise.
    return area == number_ || std::ranges::any_of(relations_, [&](const Relation& relation) {
               return Area(relation.targetArea).LeadsTo(area);
           });
}

void WorkArea::SetRelation(const QString& targetAlias, Block key, QString text)
{
    const WorkArea& target = Area(targetAlias);
    // With relations from area 1 to 2 and from 2 to 3, one from 3 to 1 is refused, since 1 leads
    // to 3. In a circle, the move of each target would set off the next one without end.
    if (target.LeadsTo(number_))
        RaiseFileError(FileName(), "can't be related to a table that leads back to it");
    relations_.push_back({target.Number(), std::move(key), std::move(text)});
    MoveRelatedAreas();
}

void WorkArea::ClearRelations()
{
    relations_.clear();
}

void WorkArea::ClearRelationsTo(int targetArea)
{
    std::erase_if(relations_, [&](const Relation& relation) { return relation.targetArea == targetArea; });
}

void WorkArea::MoveRelatedAreas()
{
    for (const Relation& relation : relations_) {
        WorkArea& target = Area(relation.targetArea);
        const Value key = EoF() ? Value() : Evaluate(relation.key);
        // Without an order the key is a record number: 7 goes to record 7, and a text to the ghost
        // row. Either move ends in the target's Arrive(), which in turn moves the areas related to
        // it.
        if (target.controlling_)
            target.Seek(key);
        else
            target.GoTo(key.IsNumber() ? key.AsInt() : 0);
    }
}

} // namespace tessaly
