#pragma once

#include "platform/dbf/field_info.h"
#include "platform/dbf/paged_file.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessaly {

enum class MemoStyle {
    Terminated, ///< .dbt in which a text ends at its first 0x1A
    Counted,    ///< .dbt in which a text follows its length
    Fpt,
};

/// The file that holds a table's memos.
class MemoFile {
public:
    struct Memo {
        QByteArray bytes;
        bool isText = true;
    };

    MemoFile(const QString& path, MemoStyle style);

    /// The memo at the block, which `record` points at. One that would run past the room that the file has
    /// for it, such as one without its end mark, is refused as damage.
    Memo Read(std::uint64_t block, RecordNumber record);
    void Refresh() { file_.Refresh(); }

private:
    /// Where the memo at `offset` ends at the latest: within the file and the longest that a memo may be.
    struct Room {
        std::int64_t end = 0;
        bool mayLackEndMark = false; ///< when `end` is the end of the file, as the header tells
    };
    Room RoomAt(std::int64_t offset);
    /// Nothing when there is no end mark before `end`.
    std::optional<QByteArray> ReadToTerminator(std::int64_t offset, std::int64_t end);

    PagedFile file_;
    MemoStyle style_;
    int blockSize_;
};

} // namespace tessaly
