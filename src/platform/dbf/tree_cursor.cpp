/*
 * Walks and searches an index tree along a path of levels from the root down, each with a node and
 * the index of an item in it. Enter adds a level, and SettleOnEntry climbs and descends until the
 * path ends on an entry, or is empty when there is none left. A walk lasts as long as the
 * direction does; it counts its entries and remembers its pages, so that damaged links raise an
 * error instead of leading round without end. Find reaches a record without its key, through a map
 * that one whole walk builds.
 */
#include "platform/dbf/tree_cursor.h"

#include "platform/dbf/file_error.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <utility>

namespace tessaly {
namespace {

constexpr int forward = 1;
constexpr int backward = -1;
constexpr std::size_t mostCachedNodes = 1024;
constexpr std::size_t greatestDepth = 64;
/// A set that has grown over a long walk is cheaper to drop than to clear.
constexpr std::size_t mostKeptBuckets = 64;

// If one key begins the other, the shorter comes first: "AB" against "ABC" gives 2 - 3 = -1.
int CompareBytes(QByteArrayView left, QByteArrayView right)
{
    const int difference = std::memcmp(left.data(), right.data(), std::min(left.size(), right.size()));
    return difference != 0 ? difference : static_cast<int>(left.size() - right.size());
}

} // namespace

// Drops the position and all that was learnt from the pages. Needed when the file has changed, as
// cached nodes and the map of records would still describe the old tree.
void TreeCursor::Forget()
{
    StartWalk(lastStep_);
    path_.clear();
    nodes_.clear();
    nodeOfRecord_.clear();
    parentOfNode_.clear();
}

std::shared_ptr<const IndexNode> TreeCursor::Node(std::uint32_t address)
{
    if (const auto cached = nodes_.find(address); cached != nodes_.end())
        return cached->second;
    // Levels on a path share ownership of their nodes, so emptying the cache doesn't pull a node
    // from under the cursor.
    if (nodes_.size() == mostCachedNodes)
        nodes_.clear();
    return nodes_.emplace(address, std::make_shared<IndexNode>(tree_.ReadNode(address))).first->second;
}

void TreeCursor::StartWalk(int step)
{
    lastStep_ = step;
    // StoredOrder compares this number to tell when its list of met records must start afresh.
    ++walk_;
    if (entered_.bucket_count() > mostKeptBuckets)
        entered_ = {};
    else
        entered_.clear();
    walked_ = 0;
    wholeWalk_ = false;
}

void TreeCursor::EnterRoot(int step)
{
    path_.clear();
    StartWalk(step);
    Enter(tree_.Root(), step);
}

void TreeCursor::Enter(std::uint32_t address, int step)
{
    // Should this fail, the cursor is on no entry rather than half-way down.
    std::vector<Level> path = std::exchange(path_, {});

    // The path is tested besides entered_, which is emptied at a change of direction while the
    // levels on the path remain.
    if (path.size() == greatestDepth || std::ranges::find(path, address, &Level::address) != path.end())
        RaiseDamaged(tree_.File().Name(), "its pages lead in a circle");
    // A walk in one direction enters no page of a tree twice.
    if (!entered_.insert(address).second)
        RaiseDamaged(tree_.File().Name(), "two of its pages lead to the same page");

    auto node = Node(address);
    // In an empty node this gives 0 or -1, both out of range, so SettleOnEntry leaves it again.
    const std::ptrdiff_t index = step == forward ? 0 : std::ssize(node->Items()) - 1;
    path.push_back({address, std::move(node), index});
    path_ = std::move(path);
}

// Stepping past the last of three items makes the index 3: the level is dropped, its parent moves
// on by one, and a child found there is entered at its near end. An item of the parent that is
// itself an entry ends the search.
bool TreeCursor::SettleOnEntry(int step)
{
    while (!path_.empty()) {
        const Level& level = path_.back();
        if (level.index < 0 || level.index >= std::ssize(level.node->Items())) {
            path_.pop_back();
            if (!path_.empty())
                path_.back().index += step;
        } else if (Current().isChild) {
            Enter(Current().target, step);
        } else {
            return true;
        }
    }
    return false;
}

bool TreeCursor::Move(int step)
{
    if (!OnEntry())
        return false;
    // Turning round enters pages again that this walk has met, so it has to count as a new walk,
    // and no longer as a whole one.
    if (lastStep_ != step)
        StartWalk(step);
    // A copy, because settling may drop this level; it also keeps the node alive for the
    // comparison of keys.
    const Level before = path_.back();
    path_.back().index += step;
    if (!SettleOnEntry(step))
        return false;
    ++walked_;
    RequireOrder(before, step);
    return true;
}

void TreeCursor::RequireOrder(const Level& before, int step) const
{
    // Texts may follow a national collation, which the file doesn't state; the other keys sort as bytes.
    if (tree_.KeyType() == ValueType::Nil || tree_.KeyType() == ValueType::Text)
        return;
    const int difference = CompareBytes(before.node->Key(before.node->Items()[before.index]), Key());
    // A descending order walked forward must not rise: 5 then 3 passes, 3 then 5 is damage. Equal
    // keys pass in both directions.
    const bool ascending = (step == forward) != tree_.Info().descending;
    if (ascending ? difference > 0 : difference < 0)
        RaiseDamaged(tree_.File().Name(), "its keys are out of order");
}

bool TreeCursor::WalkFrom(int step)
{
    EnterRoot(step);
    // Has to follow EnterRoot, which starts a walk and so clears the flag.
    wholeWalk_ = true;
    walked_ = SettleOnEntry(step) ? 1 : 0;
    return walked_ == 1;
}

bool TreeCursor::First()
{
    return WalkFrom(forward);
}

bool TreeCursor::Last()
{
    return WalkFrom(backward);
}

bool TreeCursor::Next()
{
    return Move(forward);
}

bool TreeCursor::Previous()
{
    return Move(backward);
}

bool TreeCursor::Search(const std::function<bool(QByteArrayView)>& isBefore)
{
    for (EnterRoot(forward);; Enter(Current().target, forward)) {
        Level& level = path_.back();
        const auto& items = level.node->Items();
        // Takes the first item whose key isn't before the sought place. With child keys 10, 20 and
        // 30 and a search for 15, that is the child under 20. An item without a key counts as not
        // before, so the search stops there.
        const auto found = std::ranges::find_if_not(items, [&](const IndexNode::Item& item) {
            return item.keySize > 0 && isBefore(level.node->Key(item));
        });
        level.index = found - items.begin();
        if (found == items.end() || !found->isChild)
            break;
    }
    // The place may be past the end of the last node, and the entry wanted is then found further
    // up or in the next branch.
    return SettleOnEntry(forward);
}

void TreeCursor::MapRecords(RecordNumber recordCount)
{
    // Indexed by record number, with 0 for a record that has no entry. It replaces the member only
    // after the walk is complete, so an error on the way leaves no half-filled map.
    std::vector<std::uint32_t> nodeOfRecord(std::size_t{recordCount} + 1);
    parentOfNode_.clear();
    std::uint32_t mapped = 0;
    for (bool found = First(); found; found = Next()) {
        if (Record() <= recordCount)
            nodeOfRecord[Record()] = path_.back().address;
        // The path to a node is noted once on arrival, not for each further entry in it.
        if (std::exchange(mapped, path_.back().address) == path_.back().address)
            continue;
        // Keeping each node's first parent rules out circles, even among damaged pages.
        for (std::size_t depth = 1; depth < path_.size(); ++depth)
            parentOfNode_.try_emplace(path_[depth].address, path_[depth - 1].address);
    }
    nodeOfRecord_ = std::move(nodeOfRecord);
}

bool TreeCursor::Find(RecordNumber record, RecordNumber recordCount)
{
    // The size tells for how many records the map was made; when the table has grown, it is made
    // again.
    if (nodeOfRecord_.size() != std::size_t{recordCount} + 1)
        MapRecords(recordCount);
    path_.clear();
    if (record > recordCount || nodeOfRecord_[record] == 0)
        return false;

    std::vector<std::uint32_t> upwards{nodeOfRecord_[record]};
    for (auto parent = parentOfNode_.end();
         (parent = parentOfNode_.find(upwards.back())) != parentOfNode_.end();)
        upwards.push_back(parent->second);
    // The root is left out because EnterRoot enters it. For node 9 under 4 under root 1, the list
    // 9, 4, 1 becomes 9, 4 and is entered as 4, then 9.
    upwards.pop_back();

    const auto moveTo = [this](bool isChild, std::uint32_t target) {
        const auto& items = path_.back().node->Items();
        const auto found = std::ranges::find_if(items, [&](const IndexNode::Item& item) {
            return item.isChild == isChild && item.target == target;
        });
        if (found == items.end()) {
            // Forgetting before the error lets a later call read the pages and build the map
            // afresh.
            Forget();
            RaiseFileError(tree_.File().Name(), "was changed while it was being read");
        }
        path_.back().index = found - items.begin();
    };
    EnterRoot(forward);
    for (const std::uint32_t address : upwards | std::views::reverse) {
        moveTo(true, address);
        Enter(address, forward);
    }
    // Sets the index on the entry itself, since a node may hold entries and children side by side.
    moveTo(false, record);
    return true;
}

} // namespace tessaly
