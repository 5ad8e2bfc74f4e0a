#pragma once

#include "platform/dbf/paged_file.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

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

    Memo Read(std::uint64_t block);
    void Refresh() { file_.Refresh(); }

private:
    QByteArray ReadToTerminator(std::int64_t offset);

    PagedFile file_;
    MemoStyle style_;
    int blockSize_;
};

} // namespace tessaly
