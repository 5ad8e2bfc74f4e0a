#pragma once

#include "platform/dbf/index_tree.h"

#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tessaly {

/// Walks the entries of an index tree. A move answers whether the cursor is on an entry afterwards.
/// Pages that form no tree are an error, never an endless walk, and so are keys out of order where the
/// order of the bytes is known to be the order of the keys.
class TreeCursor {
public:
    explicit TreeCursor(const IndexTree& tree) : tree_(tree) {}

    bool First();
    bool Last();
    bool Next();
    bool Previous();

    /// Goes to the first entry whose key is not "before", provided that the keys are sorted that way.
    bool Search(const std::function<bool(QByteArrayView key)>& isBefore);

    /// Goes to a record's entry, whatever its key. The first call reads the whole tree and maps it.
    bool Find(RecordNumber record, RecordNumber recordCount);

    bool OnEntry() const { return !path_.empty(); }
    /// Changes whenever the cursor jumps or turns round, and so begins another walk.
    std::uint64_t Walk() const { return walk_; }
    /// While a walk goes on from one end, or after it has run off the other: how many entries it met.
    std::optional<std::int64_t> EntriesOfWholeWalk() const
    {
        return wholeWalk_ ? std::optional(walked_) : std::nullopt;
    }
    RecordNumber Record() const { return Current().target; }
    QByteArrayView Key() const { return path_.back().node->Key(Current()); }

    /// Leaves the entry and forgets all that was read.
    void Forget();

private:
    struct Level {
        std::uint32_t address;
        std::shared_ptr<const IndexNode> node;
        std::ptrdiff_t index;
    };

    const IndexNode::Item& Current() const { return path_.back().node->Items()[path_.back().index]; }
    std::shared_ptr<const IndexNode> Node(std::uint32_t address);
    void StartWalk(int step);
    void EnterRoot(int step);
    bool WalkFrom(int step);
    void Enter(std::uint32_t address, int step);
    bool Move(int step);
    bool SettleOnEntry(int step);
    void MapRecords(RecordNumber recordCount);
    void RequireOrder(const Level& before, int step) const;

    const IndexTree& tree_;
    std::vector<Level> path_;
    int lastStep_ = 1;
    std::uint64_t walk_ = 1;
    std::unordered_set<std::uint32_t> entered_; ///< since the cursor last jumped or turned round
    std::int64_t walked_ = 0;                   ///< entries met since then
    bool wholeWalk_ = false;                    ///< whether that walk began at an end

    std::unordered_map<std::uint32_t, std::shared_ptr<const IndexNode>> nodes_;
    std::vector<std::uint32_t> nodeOfRecord_;
    std::unordered_map<std::uint32_t, std::uint32_t> parentOfNode_;
};

} // namespace tessaly
