#pragma once

#include "platform/os/file_identity.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <memory>
#include <mutex>

namespace tessaly {

/// What was read from files, each kept for as long as its file stays as it was when it was read, for a file
/// that is consulted many times over. A file that may yet change unseen is read again the next time too.
template <class Contents>
class FileCache {
public:
    /// What `read` makes of the file, read again only when the file has changed since it last was.
    template <class Read>
    std::shared_ptr<const Contents> Get(const QString& path, Read read)
    {
        const std::optional<FileStamp> before = StampOf(path);
        const std::lock_guard lock(guard_);
        if (const auto known = kept_.constFind(path);
            before && known != kept_.cend() && known->stamp == *before)
            return known->contents;
        kept_.remove(path);

        const auto readAt = std::chrono::system_clock::now();
        std::shared_ptr<const Contents> contents = read();
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(readAt.time_since_epoch()).count();
        if (before && before == StampOf(path) && !before->MayChangeUnseen(now))
            kept_.insert(path, {*before, contents});
        return contents;
    }

    void Forget(const QString& path)
    {
        const std::lock_guard lock(guard_);
        kept_.remove(path);
    }

private:
    struct Kept {
        FileStamp stamp;
        std::shared_ptr<const Contents> contents;
    };

    std::mutex guard_;
    QHash<QString, Kept> kept_;
};

} // namespace tessaly
