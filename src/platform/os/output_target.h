#pragma once

#include <QByteArray>

#include <optional>

#include <sys/stat.h>

namespace tessaly {

/// Where output under a name goes, found once for both the check that it is no input and the write: the
/// folder, held open, and the last name in it, which is no link. Links are followed as the system follows
/// them, at most 40 in all. One in a folder that everyone may write to and that keeps each entry to its
/// owner (as /tmp) is followed only where the system's protection of such links would follow it, whether
/// that protection is on or not: when it is the writer's own or the folder owner's.
class OutputTarget {
public:
    explicit OutputTarget(const QByteArray& path);
    OutputTarget(OutputTarget&& other) noexcept;
    OutputTarget& operator=(OutputTarget&& other) noexcept;
    ~OutputTarget();

    /// False, with the system's code in `Error`, when the name leads nowhere that output can go.
    bool Resolved() const { return folder_ >= 0; }
    int Error() const { return error_; }

    /// The link that was not followed, named as the path leads to it; empty when none was refused.
    const QByteArray& RefusedLink() const { return refusedLink_; }

    /// The folder, open for the calls that take one, and the name in it.
    int Folder() const { return folder_; }
    const QByteArray& Name() const { return name_; }

    /// What the name is now, where it is something; a link of the system's own to a pipe or a device, which
    /// has no name in any folder, says what it leads to.
    std::optional<struct stat> Status() const;

    /// Whether the name is such a link, to be opened only as it stands.
    bool IsSystemLink() const { return systemLink_; }

    /// The descriptor of this process that the name gives, as /dev/stdout or /proc/self/fd/3 do: output to
    /// it goes through that descriptor, where it is and as it was opened, so that it appends to a file that
    /// was opened to append. Such a name is a link of the system's own too.
    std::optional<int> Descriptor() const { return descriptor_; }

private:
    void Walk(const QByteArray& path);
    bool Fail(int code);

    int folder_ = -1;
    int error_ = 0;
    QByteArray name_;
    QByteArray refusedLink_;
    bool systemLink_ = false;
    std::optional<int> descriptor_;
};

} // namespace tessaly
