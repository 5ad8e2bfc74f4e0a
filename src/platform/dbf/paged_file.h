#pragma once

#include "platform/dbf/bytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFile;

namespace tessaly {

/// A file behind a page cache of bounded size: either a user's file, which is only read, or scratch space.
/// It isn't mapped into memory, because a mapped file that shrinks kills the process.
class PagedFile {
public:
    static constexpr std::size_t defaultCacheBytes = 4 << 20;

    static PagedFile Open(const QString& path);
    /// Starts empty. What outgrows the cache goes into a nameless file in the scratch folder; `name` is the
    /// one that errors give.
    static PagedFile Scratch(const QString& name, std::size_t cacheBytes = defaultCacheBytes);

    /// The scratch folder: one that only this process uses, ending in a separator, or empty when there is
    /// none. Start-up makes it the folder of the other temporary files; until then there is none.
    static void SetScratchFolder(std::function<QString()> folder);

    PagedFile(PagedFile&&) noexcept;
    PagedFile& operator=(PagedFile&&) noexcept;
    ~PagedFile();

    const QString& Name() const { return name_; }
    std::int64_t Size() const { return size_; }

    /// The bytes stay valid until the next call. Bytes outside the file are an error.
    Bytes Read(std::int64_t offset, std::int64_t size);

    /// Scratch space only. Writing at or past the end makes it grow.
    void Write(std::int64_t offset, QByteArrayView bytes);
    void Append(QByteArrayView bytes) { Write(size_, bytes); }

    /// Forgets the cached pages of a user's file if it was written since; Generation() then changes.
    void Refresh();
    unsigned Generation() const { return generation_; }

private:
    struct Page {
        std::int64_t number = -1;
        bool dirty = false;
        std::unique_ptr<char[]> bytes;
    };

    PagedFile(QString name, std::size_t cacheBytes);

    Page& PageAt(std::int64_t offset);
    void Load(Page& page, std::int64_t number);
    void Store(Page& page);

    QString name_;
    std::unique_ptr<QFile> file_;
    std::int64_t size_ = 0;
    std::int64_t modified_ = 0;
    unsigned generation_ = 0;
    std::size_t pageLimit_;
    std::vector<Page> pages_;
    QByteArray joined_;
};

} // namespace tessaly
