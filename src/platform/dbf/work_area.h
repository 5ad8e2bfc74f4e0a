#pragma once

#include "platform/dbf/dbf_driver.h"
#include "platform/dbf/field_info.h"
#include "platform/dbf/order_info.h"
#include "platform/os/guarded.h"
#include "platform/runtime/value.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace tessaly {

class Order;
class Table;
class WorkTable;

/// Makes another area follow this one: after every move here, it seeks the key's value, or goes to that
/// record when it has no controlling order.
struct Relation {
    int targetArea = 0;
    Block key;
    QString text;
};

/// An open table with its record pointer, orders, filter and relations. No operation needs the area to be
/// the current one. Fields and orders count from 1. Whatever fails raises an error that names the file.
///
/// Past the last record lies the ghost row, where EoF() is true, RecNo() is LastRec() + 1 and every field
/// is empty. Moves other than GoTo() pass over the records that the filter or the setting for deleted
/// records hides.
class WorkArea : public Guarded {
public:
    /// Use OpenTable() or CreateTable().
    WorkArea(int number, QString alias, DbfDriver driver, std::unique_ptr<Table> table);
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;
    ~WorkArea();

    int Number() const { return number_; }
    /// Upper case.
    const QString& Alias() const { return alias_; }
    DbfDriver Driver() const { return driver_; }
    /// The file as it was found.
    const QString& FileName() const;

    // Fields

    const std::vector<FieldInfo>& Fields() const;
    int FieldCount() const;
    const FieldInfo& Field(int position) const;
    /// The position of the field of that name, in any case, or 0.
    int FieldPos(const QString& name) const;

    /// A character field keeps its padding.
    Value FieldGet(int position);
    Value FieldGet(const QString& name);
    /// A character or memo field's bytes as stored, whatever the table's code page: for pictures.
    QByteArray FieldBytes(int position);
    /// Raises once more the latest error that reading a field has met since the last call, if there is one:
    /// for those who read through expressions, which put up with any error.
    void RaiseReadFailure();
    /// Work tables only. A text is cut to the field's length; NIL empties the field.
    void FieldPut(int position, const Value& value);
    void FieldPut(const QString& name, const Value& value);

    // Records

    RecordNumber RecNo() const;
    RecordNumber LastRec() const;
    bool EoF() const { return record_ == ghostRow; }
    /// Whether a move tried to pass the first record, or there is none.
    bool BoF() const { return bof_; }
    bool Deleted();

    /// Also takes notice of what other programs have written to the files.
    void GoTop();
    void GoBottom();
    /// Any number that is no record's gives the ghost row.
    void GoTo(std::int64_t record);
    void GoToGhost() { GoTo(0); }
    void Skip(std::int64_t count = 1);

    /// Goes to the first record of the controlling order whose key equals the value, or for a text begins
    /// with it. Without one it answers false and goes to the ghost row, or when soft to the next key. NIL
    /// is never found; a value of another type than the keys', and having no order, are errors.
    bool Seek(const Value& key, bool soft = false);

    /// Work tables only: adds an empty record and goes to it.
    void Append();
    /// Work tables only: removes all records.
    void Zap();

    // Orders

    /// Adds the table's production index, if it has one and the file is there. OpenTable() does so.
    void OpenProductionIndex();
    /// Adds the orders of an index file, unless it is in the list already. The file is found like a
    /// table, with the driver's extension as the default. If no order was controlling, its first now is.
    void AddIndex(const QString& file);
    /// Takes an index file or a temporary order's file out of the list, if it is there.
    void RemoveIndex(const QString& file);
    /// Leaves only the production index, and natural order.
    void ClearIndexes();

    /// Sorts the records into a temporary order, replacing one of that name and file, makes it controlling
    /// and goes to its top. Texts sort in byte order and equal keys in record order; a unique order keeps the
    /// first visible record of each key, so set the filter first. It stays right when a work table changes.
    /// An empty tag is the file's base name. The order is gone when it leaves the list: `file` is never
    /// created, and what doesn't fit into memory goes into nameless files in its folder.
    void CreateOrder(const QString& tag, const QString& file, const QString& keyText, bool unique = false);

    int OrderCount() const { return static_cast<int>(orders_.size()); }
    /// The whole list, or the orders of one file.
    std::vector<OrderInfo> Orders(const QString& file = {}) const;
    /// Empty when there is no such order.
    QString OrderName(int number) const;
    QString OrderKey(int number) const;
    /// The number of the order of that name, in any case and, when a file is given, of that file; or 0.
    int OrderNumber(const QString& tag, const QString& file = {}) const;

    /// The number of the controlling order; 0 for natural order.
    int ControllingOrder() const;
    /// The record pointer stays where it is. An order that isn't there is an error.
    void SetOrder(int number);
    void SetOrder(const QString& tag, const QString& file = {});

    // Expressions

    /// Compiles a text in which bare names are this table's fields. An unknown name is an error.
    Block Compile(const QString& text) const;
    /// Evaluates a block with this area current.
    Value Evaluate(const Block& block) const;

    /// Takes effect at the next move. Records for which the block is not true are hidden.
    void SetFilter(Block filter, QString text = {});
    void ClearFilter();
    const QString& FilterText() const { return filterText_; }

    const std::vector<Relation>& Relations() const { return relations_; }
    /// Adds a relation. An unknown alias, and a relation that leads back here, are errors.
    void SetRelation(const QString& targetAlias, Block key, QString text);
    void ClearRelations();
    void ClearRelationsTo(int targetArea);

private:
    enum class Direction { Forward, Backward };

    static constexpr RecordNumber ghostRow = 0;

    std::size_t FieldIndex(int position) const;
    int RequiredFieldPos(const QString& name) const;
    template <class Reader>
    auto ReadField(int position, Reader read);
    WorkTable& Writable();

    Value EvaluateOn(RecordNumber record, const Block& block);
    bool IsVisible(RecordNumber record);
    RecordNumber Neighbour(RecordNumber record, Direction direction);
    RecordNumber VisibleNeighbour(RecordNumber record, Direction direction);
    void Arrive(RecordNumber record, bool bof = false);
    void Refresh();
    void MoveRelatedAreas();
    bool LeadsTo(int area) const;

    QString IndexPath(const QString& file) const;
    std::function<Value(RecordNumber)> KeyOf(Block key);
    void AddStoredOrders(const QString& path);
    void RemoveOrders(const std::function<bool(const OrderInfo&)>& goes);
    void InvalidateOrders(RecordNumber record);

    int number_;
    QString alias_;
    DbfDriver driver_;
    std::unique_ptr<Table> table_;

    RecordNumber record_ = ghostRow;
    bool bof_ = true;
    std::exception_ptr readFailure_;

    std::vector<std::unique_ptr<Order>> orders_;
    Order* controlling_ = nullptr;
    QString productionIndex_;

    Block filter_;
    QString filterText_;
    std::vector<Relation> relations_;
};

} // namespace tessaly
