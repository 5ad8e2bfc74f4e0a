/*
 * Keeps the area's list of orders, which come from index files or are sorted on demand, and the
 * choice of the controlling one. The list owns the orders, while `controlling_` merely points at
 * one of them or is null for natural order, so whatever removes orders has to look after that
 * pointer. Numbers given to callers are places in the list and shift when an earlier order leaves
 * it. File names pass through IndexPath() before they are compared with those of the orders.
 */
#include "platform/dbf/area_resolver.h"
#include "platform/dbf/file_error.h"
#include "platform/dbf/file_names.h"
#include "platform/dbf/index_tree.h"
#include "platform/dbf/stored_order.h"
#include "platform/dbf/table.h"
#include "platform/dbf/temporary_order.h"
#include "platform/dbf/work_area.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessaly {
namespace {

IndexTrees ReadIndexFile(DbfDriver driver, const QString& path, const CodePage& codePage)
{
    // The three readers share one signature, so the driver only picks the function. Any driver but
    // the first two gets the MDX reader.
    const auto read = driver == DbfDriver::Ntx   ? ReadNtxFile
                      : driver == DbfDriver::Cdx ? ReadCdxFile
                                                 : ReadMdxFile;
    return read(std::make_shared<PagedFile>(PagedFile::Open(path)), codePage);
}

/// A stored key expression. It may fail to compile for a function that only the file's writer knows, which
/// does no harm, or for a field that the table lacks, which shows the file to be another table's.
class StoredKey : private AreaResolver {
public:
    StoredKey(int area, const QString& text) : AreaResolver(area)
    {
        try {
            // The object is its own resolver, so the compiler's questions about names reach the
            // Field() below. By now both members are constructed, and Field() can write to
            // `missingField`.
            block = Compile(text, *this);
        } catch (const Error&) {
            block = {};
        }
    }

    Block block;
    // Mutable because Field() is const in the base class, yet has to note the name here.
    mutable QString missingField;

private:
    Block Field(const QString& name) const override
    {
        Block field = AreaResolver::Field(name);
        if (!field)
            missingField = name;
        return field;
    }
};

} // namespace

QString WorkArea::IndexPath(const QString& file) const
{
    return ResolveFile(file, IndexExtension(driver_));
}

KeyFunction WorkArea::KeyOf(Block key)
{
    // An expression that didn't compile gives an empty function, not one that fails when called.
    // The function otherwise holds a pointer to this area, which owns the orders that use it.
    if (!key)
        return {};
    return [this, key = std::move(key)](RecordNumber record) { return EvaluateOn(record, key); };
}

void WorkArea::AddStoredOrders(const QString& path)
{
    // Collected apart from the list, so that an error in a later tree of the file adds none of its
    // orders.
    std::vector<std::unique_ptr<Order>> added;
    for (auto& tree : ReadIndexFile(driver_, path, table_->TextCodePage())) {
        const StoredKey key(number_, tree->Info().keyText);
        if (!key.missingField.isEmpty() && path != productionIndex_)
            RaiseFileError(
                path,
                QString("is no index of \"%1\", which has no field %2").arg(FileName(), key.missingField));
        added.push_back(std::make_unique<StoredOrder>(std::move(tree), *table_, KeyOf(key.block)));
    }
    std::ranges::move(added, std::back_inserter(orders_));
}

void WorkArea::OpenProductionIndex()
{
    const QString path = FindCompanion(FileName(), IndexExtension(driver_));
    if (driver_ == DbfDriver::Ntx || !table_->HasProductionIndex() || !FileExists(path))
        return;
    // Set first, because AddStoredOrders() compares the path with it to let the production index
    // off the check for missing fields.
    productionIndex_ = path;
    AddStoredOrders(path);
}

void WorkArea::AddIndex(const QString& file)
{
    const QString path = IndexPath(file);
    if (Orders(path).empty())
        AddStoredOrders(path);
    // Also runs for a file that was in the list already, so adding it again in natural order makes
    // its first order controlling.
    const auto first = std::ranges::find_if(
        orders_, [&](const auto& order) { return IsSameFile(order->Info().file, path); });
    if (!controlling_ && first != orders_.end())
        controlling_ = first->get();
}

void WorkArea::RemoveOrders(const std::function<bool(const OrderInfo&)>& goes)
{
    // Done before the erasure, which destroys the order and would leave the pointer dangling. The
    // predicate is asked about this order twice and must answer the same both times.
    if (controlling_ && goes(controlling_->Info()))
        controlling_ = nullptr;
    std::erase_if(orders_, [&](const auto& order) { return goes(order->Info()); });
}

void WorkArea::RemoveIndex(const QString& file)
{
    RemoveOrders([path = IndexPath(file)](const OrderInfo& order) { return IsSameFile(order.file, path); });
}

void WorkArea::ClearIndexes()
{
    controlling_ = nullptr;
    RemoveOrders([this](const OrderInfo& order) { return order.file != productionIndex_; });
}

void WorkArea::CreateOrder(const QString& tag, const QString& file, const QString& keyText, bool unique)
{
    const QString path = IndexPath(file);
    const QString name = tag.trimmed().isEmpty() ? BaseName(path) : tag.trimmed().toUpper();
    // Were a hidden record to stand for its key, the visible ones with that key would be lost.
    std::function<bool(RecordNumber)> takesPart;
    if (unique)
        takesPart = [this](RecordNumber record) { return IsVisible(record); };

    // Brings table and orders up to date, so that the new order is built from the current records.
    Refresh();
    auto created = std::make_unique<TemporaryOrder>(OrderInfo{name, path, keyText, {}, unique}, *table_,
                                                    KeyOf(Compile(keyText)), std::move(takesPart));
    // The old order goes only once the new one is built. If the key doesn't compile, the list and
    // the controlling order stay as they were.
    RemoveOrders([&](const OrderInfo& order) { return order.name == name && IsSameFile(order.file, path); });
    // The pointer stays valid when the vector grows, because only the unique_ptrs move, not the
    // orders.
    controlling_ = orders_.emplace_back(std::move(created)).get();
    GoTop();
}

std::vector<OrderInfo> WorkArea::Orders(const QString& file) const
{
    const QString path = file.isEmpty() ? QString() : IndexPath(file);
    std::vector<OrderInfo> found;
    for (const auto& order : orders_) {
        if (path.isEmpty() || IsSameFile(order->Info().file, path))
            found.push_back(order->Info());
    }
    return found;
}

QString WorkArea::OrderName(int number) const
{
    return number >= 1 && number <= OrderCount() ? orders_[number - 1]->Info().name : QString();
}

QString WorkArea::OrderKey(int number) const
{
    return number >= 1 && number <= OrderCount() ? orders_[number - 1]->Info().keyText : QString();
}

/// A bare file name stands for an open index file of that name, wherever it lies; the table's own folder,
/// where the index files usually are, need not be the working one.
int WorkArea::OrderNumber(const QString& tag, const QString& file) const
{
    const QString name = tag.trimmed().toUpper();
    const QString bare = file.trimmed();
    // True for a name without a folder, which is then compared by file name alone. A name with a
    // folder must be the same file, and without any name the first order with the tag wins.
    const bool anywhere = !bare.isEmpty() && FileNameOf(bare) == bare;
    const QString wanted = anywhere ? FileNameOf(IndexPath(bare)) : IndexPath(bare);
    for (int number = 1; number <= OrderCount(); ++number) {
        const OrderInfo& order = orders_[number - 1]->Info();
        if (order.name != name)
            continue;
        if (bare.isEmpty() || (anywhere ? FileNameOf(order.file).compare(wanted, Qt::CaseInsensitive) == 0
                                        : IsSameFile(order.file, wanted)))
            return number;
    }
    return 0;
}

int WorkArea::ControllingOrder() const
{
    // Looked up on each call, so the number stays right when the list changes: if the first of
    // three orders goes, a controlling third becomes number 2. A null pointer matches no entry and
    // gives 0.
    const auto found = std::ranges::find(orders_, controlling_, &std::unique_ptr<Order>::get);
    return found == orders_.end() ? 0 : static_cast<int>(found - orders_.begin()) + 1;
}

void WorkArea::SetOrder(int number)
{
    if (number < 0 || number > OrderCount())
        RaiseFileError(FileName(), QString("has no order number %1").arg(number));
    controlling_ = number == 0 ? nullptr : orders_[number - 1].get();
}

void WorkArea::SetOrder(const QString& tag, const QString& file)
{
    const int number = OrderNumber(tag, file);
    // Caught here, because SetOrder() would take 0 as a request for natural order.
    if (number == 0)
        RaiseFileError(file.isEmpty() ? FileName() : file, QString("has no order \"%1\"").arg(tag));
    SetOrder(number);
}

} // namespace tessaly
