#include "platform/os/file_identity.h"

#include "platform/os/output_target.h"
#include "platform/os/paths.h"

#include <QDir>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include <sys/stat.h>

namespace tessaly {
namespace {

std::optional<struct stat> StatusOf(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(EncodeFileName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

FileIdentity IdentityIn(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

/// Inputs by identity. A name counts only while it still leads to the same file: one that has been
/// removed may have passed its inode on to a file that is no input at all.
class Inputs {
public:
    void Note(const QString& path, const FileIdentity& identity)
    {
        const std::lock_guard lock(mutex_);
        names_[identity] = path.startsWith(u'/') ? path : QDir::currentPath() + u'/' + path;
        if (names_.size() > 2 * sizeAfterPruning_)
            Prune();
    }

    std::optional<QString> At(const FileIdentity& identity)
    {
        const std::lock_guard lock(mutex_);
        const auto found = names_.find(identity);
        if (found == names_.end())
            return std::nullopt;
        if (IdentityOf(found->second) == identity)
            return found->second;
        names_.erase(found);
        return std::nullopt;
    }

private:
    /// Temporary files come and go, and would otherwise pile up in a host that runs for long.
    void Prune()
    {
        std::erase_if(names_, [](const auto& entry) { return IdentityOf(entry.second) != entry.first; });
        sizeAfterPruning_ = std::max<std::size_t>(names_.size(), minimumPruningSize);
    }

    static constexpr std::size_t minimumPruningSize = 256;
    std::mutex mutex_;
    std::map<FileIdentity, QString> names_;
    std::size_t sizeAfterPruning_ = minimumPruningSize;
};

Inputs& TheInputs()
{
    static Inputs inputs;
    return inputs;
}

/// The inputs that are report files and nothing else, which stay as few as the reports read. A file that was
/// an input before it is read as a report, or that is read as data afterwards, is data.
class ReportFiles {
public:
    void Note(const FileIdentity& identity, InputRole role, bool wasInput)
    {
        const std::lock_guard lock(mutex_);
        if (role == InputRole::Data)
            reports_.erase(identity);
        else if (!wasInput)
            reports_.insert(identity);
    }

    bool Holds(const FileIdentity& identity)
    {
        const std::lock_guard lock(mutex_);
        return reports_.contains(identity);
    }

private:
    std::mutex mutex_;
    std::set<FileIdentity> reports_;
};

ReportFiles& TheReportFiles()
{
    static ReportFiles reports;
    return reports;
}

/// Awaited inputs by their folder and their name in it, so that any name of the folder finds them.
class AwaitedInputs {
public:
    void Note(const QString& path)
    {
        const QString absolute = path.startsWith(u'/') ? path : QDir::currentPath() + u'/' + path;
        const qsizetype slash = absolute.lastIndexOf(u'/');
        const auto folder = IdentityOf(slash == 0 ? QString("/") : absolute.first(slash));
        if (!folder)
            return;
        const std::lock_guard lock(mutex_);
        names_[{*folder, EncodeFileName(absolute.sliced(slash + 1))}] = absolute;
    }

    std::optional<QString> At(const FileIdentity& folder, const QByteArray& name)
    {
        const std::lock_guard lock(mutex_);
        const auto found = names_.find({folder, name});
        return found != names_.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    std::mutex mutex_;
    std::map<std::pair<FileIdentity, QByteArray>, QString> names_;
};

AwaitedInputs& TheAwaitedInputs()
{
    static AwaitedInputs inputs;
    return inputs;
}

} // namespace

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    const auto status = StatusOf(path);
    return status ? std::optional(IdentityIn(*status)) : std::nullopt;
}

std::optional<FileStamp> StampOf(const QString& path)
{
    const auto status = StatusOf(path);
    if (!status)
        return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
    };
    return FileStamp{IdentityIn(*status), status->st_size, nanoseconds(status->st_mtim),
                     nanoseconds(status->st_ctim)};
}

bool FileStamp::WrittenSince(const FileStamp& earlier) const
{
    return identity != earlier.identity || size != earlier.size ||
           modifiedNanoseconds != earlier.modifiedNanoseconds;
}

bool FileStamp::MayChangeUnseen(std::int64_t nowNanoseconds) const
{
    // Some file systems keep times to two seconds.
    constexpr std::int64_t clockTick = 2'000'000'000;
    return std::min(modifiedNanoseconds, changedNanoseconds) >= nowNanoseconds - clockTick;
}

void NoteInput(const QString& path, InputRole role)
{
    // Known by the file that it names, as the record of inputs knows it, and not as an output would find it:
    // that may refuse a link through which the file is read all the same.
    const auto status = StatusOf(path);
    if (status && S_ISREG(status->st_mode))
        NoteInput(path, IdentityIn(*status), role);
}

void NoteInput(const QString& path, const FileIdentity& identity, InputRole role)
{
    const bool wasInput = role == InputRole::Report && InputAt(identity);
    TheInputs().Note(path, identity);
    TheReportFiles().Note(identity, role, wasInput);
}

void NoteAwaitedInput(const QString& path)
{
    NoteInput(path);
    TheAwaitedInputs().Note(path);
}

std::optional<QString> AwaitedInputAt(const FileIdentity& folder, const QByteArray& name)
{
    return TheAwaitedInputs().At(folder, name);
}

std::optional<QString> DataInputAt(const QString& path)
{
    const auto identity = OutputIdentityOf(path);
    return identity ? DataInputAt(*identity) : std::nullopt;
}

std::optional<QString> DataInputAt(const FileIdentity& identity)
{
    return TheReportFiles().Holds(identity) ? std::nullopt : InputAt(identity);
}

std::optional<FileIdentity> OutputIdentityOf(const QString& path)
{
    const auto status = OutputTarget(EncodeFileName(path)).Status();
    return status ? std::optional(IdentityIn(*status)) : std::nullopt;
}

std::optional<QString> InputAt(const QString& path)
{
    const auto identity = OutputIdentityOf(path);
    return identity ? InputAt(*identity) : std::nullopt;
}

std::optional<QString> InputAt(const FileIdentity& identity)
{
    return TheInputs().At(identity);
}

} // namespace tessaly
