/*
 * Serves byte ranges of a file through a cache of 4096-byte pages, for user files that are read
 * and scratch space that is also written. Read and Write ask PageAt for a page; on a miss, Load
 * has Store write out a dirty page in that slot and then fills it anew. A page can be in just one
 * slot, so the next call may replace what the last one returned. size_ is the logical end: Refresh
 * takes it from a user's file, and Write moves it on in scratch space.
 */
#include "platform/dbf/paged_file.h"

#include "platform/dbf/file_error.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"

#include <QFile>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace tessaly {
namespace {

constexpr std::int64_t pageSize = 4096;

/// Repeats pread or pwrite until all bytes are through. Answers 0, an errno, or ENODATA at the file's end.
template <class Transfer>
int TransferAll(Transfer transfer, int file, char* bytes, std::int64_t size, std::int64_t offset)
{
    for (std::int64_t done = 0; done < size;) {
        const auto count = transfer(file, bytes + done, size - done, offset + done);
        if (count > 0)
            done += count;
        else if (count == 0 || errno != EINTR)
            return count == 0 ? ENODATA : errno;
    }
    return 0;
}

std::function<QString()>& ScratchFolder()
{
    static std::function<QString()> folder;
    return folder;
}

/// In the folder of this process's temporary files, which follows the setting for them, where nobody else can
/// get in the way, and from which start-up removes what a crash may leave.
std::unique_ptr<QFile> OpenNamelessFile(const QString& name)
{
    const QString folder = ScratchFolder() ? ScratchFolder()() : QString();
    if (folder.isEmpty())
        RaiseFileError(name, "can't be written: there is no folder for temporary files");
    // The folder must end in a separator, as the name pattern is simply appended.
    auto file = std::make_unique<QTemporaryFile>(folder + "XXXXXX");
    if (!file->open())
        RaiseFileError(name, "can't be written: " + file->errorString());
    return file;
}

} // namespace

// The default of 4 MiB gives 1024 | 1 = 1025 pages, and even a cache of 0 bytes keeps one page.
PagedFile::PagedFile(QString name, std::size_t cacheBytes)
    // An odd number of pages keeps the even strides of a binary search from evicting one another.
    : name_(std::move(name)), pageLimit_((cacheBytes / pageSize) | 1)
{
}

// Defined here, where QFile is a complete type, as unique_ptr needs that to destroy the file.
PagedFile::PagedFile(PagedFile&&) noexcept = default;
PagedFile& PagedFile::operator=(PagedFile&&) noexcept = default;
PagedFile::~PagedFile() = default;

PagedFile PagedFile::Open(const QString& path)
{
    NoteInput(path);
    PagedFile opened(path, defaultCacheBytes);
    opened.file_ = std::make_unique<QFile>(path);
    // Looked at before it is opened: opening a device can do something.
    errno = 0;
    if (!IsPlainFile(path) || OpenToRead(*opened.file_) != Opening::Opened)
        RaiseNotOpened(path, errno);
    opened.Refresh();
    return opened;
}

PagedFile PagedFile::Scratch(const QString& name, std::size_t cacheBytes)
{
    return {name, cacheBytes};
}

void PagedFile::SetScratchFolder(std::function<QString()> folder)
{
    ScratchFolder() = std::move(folder);
}

void PagedFile::Refresh()
{
    struct stat status {};
    if (::fstat(file_->handle(), &status) != 0)
        RaiseFileError(name_, "can't be read: " + qt_error_string(errno));
    const std::int64_t modified = status.st_mtim.tv_sec * 1'000'000 + status.st_mtim.tv_nsec / 1000;
    if (status.st_size == size_ && modified == modified_)
        return;
    size_ = status.st_size;
    modified_ = modified;
    // Pages are dropped without being stored, so this must not be called on scratch space. Views
    // handed out earlier end here too.
    pages_.clear();
    ++generation_;
}

Bytes PagedFile::Read(std::int64_t offset, std::int64_t size)
{
    // The subtraction keeps the check from overflowing, as offset + size could with numbers from a
    // damaged file.
    if (offset < 0 || size < 0 || offset > size_ - size)
        RaiseDamaged(name_, "it ends too early");
    if (size > 0 && offset % pageSize + size <= pageSize)
        return QByteArrayView(PageAt(offset).bytes.get() + offset % pageSize, size);

    // Ten bytes from offset 4090 are put together from 6 of the first page and 4 of the next.
    joined_.resize(size);
    for (std::int64_t done = 0; done < size;) {
        const std::int64_t within = (offset + done) % pageSize;
        const std::int64_t count = std::min(size - done, pageSize - within);
        std::memcpy(joined_.data() + done, PageAt(offset + done).bytes.get() + within, count);
        done += count;
    }
    return QByteArrayView(joined_);
}

void PagedFile::Write(std::int64_t offset, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const std::int64_t within = offset % pageSize;
        const std::int64_t count = std::min<std::int64_t>(bytes.size(), pageSize - within);
        Page& page = PageAt(offset);
        std::memcpy(page.bytes.get() + within, bytes.data(), count);
        page.dirty = true;
        bytes = bytes.sliced(count);
        offset += count;
        size_ = std::max(size_, offset);
    }
}

PagedFile::Page& PagedFile::PageAt(std::int64_t offset)
{
    const std::int64_t number = offset / pageSize;
    const std::size_t slot = static_cast<std::size_t>(number) % pageLimit_;
    // The table grows only as far as the highest slot used, so a small file takes little memory.
    // Growing moves the Page objects, so a reference to one must not be kept over another call.
    if (slot >= pages_.size())
        pages_.resize(slot + 1);
    Page& page = pages_[slot];
    if (page.number != number) [[unlikely]]
        Load(page, number);
    return page;
}

void PagedFile::Load(Page& page, std::int64_t number)
{
    // The old content has to go out under its old number, so this comes before the number changes.
    if (page.dirty)
        Store(page);
    if (!page.bytes)
        page.bytes = std::make_unique<char[]>(pageSize);

    // If reading fails, the slot must pass for neither the old page nor the new one, since its
    // bytes may be partly overwritten.
    page.number = -1;
    const std::int64_t offset = number * pageSize;
    // With a size of 5000, page 1 has 904 bytes to read. A page that starts at or past the end has
    // none, so new scratch pages need no file yet.
    const std::int64_t stored = std::clamp<std::int64_t>(size_ - offset, 0, pageSize);
    if (const int error =
            stored > 0 ? TransferAll(::pread, file_->handle(), page.bytes.get(), stored, offset) : 0)
        RaiseFileError(name_, error == ENODATA ? "was cut short while it was open"
                                               : "can't be read: " + qt_error_string(error));
    page.number = number;
}

void PagedFile::Store(Page& page)
{
    // Scratch space gets its file when a dirty page is first evicted, so what fits in the cache
    // stays in memory.
    if (!file_)
        file_ = OpenNamelessFile(name_);
    if (const int error =
            TransferAll(::pwrite, file_->handle(), page.bytes.get(), pageSize, page.number * pageSize))
        RaiseFileError(name_, "can't be written: " + qt_error_string(error));
    page.dirty = false;
}

} // namespace tessaly
