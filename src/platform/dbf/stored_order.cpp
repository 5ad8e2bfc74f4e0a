#include "platform/dbf/stored_order.h"

#include "platform/dbf/code_page.h"
#include "platform/dbf/file_error.h"
#include "platform/dbf/table.h"
#include "platform/runtime/error.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tessaly {
namespace {

/// How many equal keys are looked through for a record before it is cheaper to map the tree.
constexpr int longestLook = 128;

} // namespace

StoredOrder::StoredOrder(std::unique_ptr<IndexTree> tree, const Table& table, KeyFunction keyOf)
    : Order(tree->Info()),
      tree_(std::move(tree)),
      table_(table),
      keyOf_(std::move(keyOf)),
      cursor_(*tree_),
      generation_(tree_->File().Generation())
{
}

void StoredOrder::Refresh()
{
    tree_->File().Refresh();
    if (std::exchange(generation_, tree_->File().Generation()) != tree_->File().Generation()) {
        cursor_.Forget();
        inByteOrder_.reset();
    }
}

RecordNumber StoredOrder::Landed(bool onEntry)
{
    if (!onEntry) {
        RequireWholeCount();
        return 0;
    }
    const RecordNumber record = cursor_.Record();
    if (!table_.Holds(record))
        RaiseDamaged(Info().file, QString("it names record %1, which \"%2\" doesn't have")
                                      .arg(QString::number(record), table_.FileName()));
    // A record comes once in an order; a tree that reaches an entry twice would print its row twice.
    if (cursor_.EntriesOfWholeWalk()) {
        if (std::exchange(metInWalk_, cursor_.Walk()) != cursor_.Walk())
            met_.assign(std::size_t{table_.RecordCount()} + 1, false);
        if (record >= met_.size())
            met_.resize(std::size_t{record} + 1);
        if (met_[record])
            RaiseDamaged(Info().file, QString("it holds record %1 twice").arg(record));
        met_[record] = true;
    }
    return record;
}

/// An order without a condition holds every record once, and one with a condition no record twice. A tree
/// that lost a page or its root, or reaches a page twice, is caught here at the end of a walk.
void StoredOrder::RequireWholeCount() const
{
    const auto walked = cursor_.OnEntry() ? std::nullopt : cursor_.EntriesOfWholeWalk();
    const RecordNumber records = table_.RecordCount();
    if (!walked || *walked == records || (*walked < records && (Info().unique || !Info().forText.isEmpty())))
        return;
    RaiseDamaged(Info().file,
                 QString("it holds %1 keys for the %2 records of \"%3\"")
                     .arg(QString::number(*walked), QString::number(records), table_.FileName()));
}

RecordNumber StoredOrder::First()
{
    // Knowing the key's type lets the walk check the order of the keys.
    LearnKeyType({});
    return Landed(cursor_.First());
}

RecordNumber StoredOrder::Last()
{
    LearnKeyType({});
    return Landed(cursor_.Last());
}

RecordNumber StoredOrder::After(RecordNumber record)
{
    return Landed(Locate(record) ? cursor_.Next() : cursor_.OnEntry());
}

RecordNumber StoredOrder::Before(RecordNumber record)
{
    Locate(record);
    return Landed(cursor_.OnEntry() ? cursor_.Previous() : cursor_.Last());
}

Order::Hit StoredOrder::Seek(const Value& key)
{
    LearnKeyType(key);
    RequireKeyType(tree_->KeyType(), key);
    const auto encoded = Encoded(key);
    if (!encoded)
        return {};
    sought_ = *encoded;
    Search(sought_);
    return {Landed(cursor_.OnEntry()), Matches(sought_)};
}

Order::Hit StoredOrder::SeekNext()
{
    return {Landed(cursor_.Next()), Matches(sought_)};
}

Value StoredOrder::KeyOrNil(RecordNumber record) const
{
    try {
        return keyOf_ ? keyOf_(record) : Value();
    } catch (const Error&) {
        return {};
    }
}

/// The key expression decides; where it can't be evaluated, the first value that is sought does.
void StoredOrder::LearnKeyType(const Value& sample)
{
    if (tree_->KeyType() != ValueType::Nil)
        return;
    const Value key = KeyOrNil(1);
    const ValueType type = (key.IsNil() ? sample : key).Type();
    if (type == ValueType::Nil)
        return;
    tree_->SetKeyType(type);
    cursor_.Forget();
}

std::optional<QByteArray> StoredOrder::Encoded(const Value& key) const
{
    if (key.Type() != tree_->KeyType())
        return std::nullopt;
    switch (key.Type()) {
    case ValueType::Text: return table_.TextCodePage().Encode(key.AsText());
    case ValueType::Number: return tree_->NumberKey(key.AsDouble());
    case ValueType::Date: return tree_->DateKey(key.AsDate());
    case ValueType::Logical: return QByteArray(key.AsLogical() ? "T" : "F");
    default: return std::nullopt;
    }
}

/// In the order's own direction, and only as far as the shorter one goes.
int StoredOrder::Compare(QByteArrayView key, QByteArrayView sought) const
{
    const qsizetype length = std::min(key.size(), sought.size());
    const int difference = length > 0 ? std::memcmp(key.data(), sought.data(), length) : 0;
    return Info().descending ? -difference : difference;
}

bool StoredOrder::Matches(QByteArrayView sought) const
{
    return cursor_.OnEntry() && Compare(cursor_.Key(), sought) == 0;
}

void StoredOrder::Search(QByteArrayView sought)
{
    const auto search = [&] { cursor_.Search([&](QByteArrayView key) { return Compare(key, sought) < 0; }); };
    // A writer with a national collation sorts texts otherwise, and the file doesn't say so. A hit is right
    // even then; the first miss is the time to find out.
    if (tree_->KeyType() == ValueType::Text && !inByteOrder_) {
        search();
        if (Matches(sought))
            return;
        inByteOrder_ = IsInByteOrder();
    }
    if (inByteOrder_.value_or(true))
        search();
    else
        Scan(sought);
}

bool StoredOrder::IsInByteOrder()
{
    QByteArray previous;
    for (bool found = cursor_.First(); found; found = cursor_.Next()) {
        if (Compare(cursor_.Key(), previous) < 0)
            return false;
        previous.resize(0);
        previous.append(cursor_.Key());
    }
    return true;
}

/// Goes to the first match, or else to the nearest key after it.
void StoredOrder::Scan(QByteArrayView sought)
{
    QByteArray nearestKey;
    RecordNumber nearest = 0;
    for (bool found = cursor_.First(); found; found = cursor_.Next()) {
        const int difference = Compare(cursor_.Key(), sought);
        if (difference == 0)
            return;
        if (difference > 0 && (nearest == 0 || Compare(cursor_.Key(), nearestKey) < 0)) {
            nearestKey = cursor_.Key().toByteArray();
            nearest = Landed(true);
        }
    }
    if (nearest != 0)
        cursor_.Find(nearest, table_.RecordCount());
}

/// Puts the cursor on the record's entry. If it has none, answers false and goes to the first entry after
/// its key.
bool StoredOrder::Locate(RecordNumber record)
{
    const auto onRecord = [&] { return cursor_.OnEntry() && cursor_.Record() == record; };
    if (onRecord())
        return true;

    const Value key = KeyOrNil(record);
    if (!key.IsNil())
        LearnKeyType(key);
    const auto sought = Encoded(key);
    if (sought) {
        cursor_.Search([&](QByteArrayView stored) { return Compare(stored, *sought) < 0; });
        for (int looked = 0; looked < longestLook && Matches(*sought); ++looked, cursor_.Next()) {
            if (onRecord())
                return true;
        }
    }
    if (cursor_.Find(record, table_.RecordCount()))
        return true;
    if (sought)
        cursor_.Search([&](QByteArrayView stored) { return Compare(stored, *sought) <= 0; });
    return false;
}

} // namespace tessaly
