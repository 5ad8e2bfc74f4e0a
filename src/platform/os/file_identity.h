#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace tessaly {

/// Which file a path leads to, after links: two names of one file have the same identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

/// Nothing when the path leads to no file.
std::optional<FileIdentity> IdentityOf(const QString& path);

/// The file that output named `path` would replace, found as the output finds it; nothing when it is none.
std::optional<FileIdentity> OutputIdentityOf(const QString& path);

/// A file as it stands, to tell later whether anything has been written to it or put in its place. A write
/// that sets the time of its last modification back still moves the time of its last change, and so does a
/// change of the file's permissions, owner or links, which leaves what it holds as it was.
struct FileStamp {
    FileIdentity identity;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;

    /// Whether a program has plainly written the file since `earlier`: another file in its place, another
    /// size or another time of modification. Its permissions, owner or links alone are no such change.
    bool WrittenSince(const FileStamp& earlier) const;

    /// Whether a change could still follow within the same tick of the file system's clock, which would
    /// leave both times as they are: true for a file whose times are both that close to `now`.
    bool MayChangeUnseen(std::int64_t nowNanoseconds) const;
};

/// Nothing when the path leads to no file.
std::optional<FileStamp> StampOf(const QString& path);

/// What an input is read as. Output goes over neither kind; a report may be saved over a report file.
enum class InputRole { Data, Report };

/// As `InputAt`, for inputs that are read as data; a file that is read in both roles is data.
std::optional<QString> DataInputAt(const QString& path);
std::optional<QString> DataInputAt(const FileIdentity& identity);

/// Notes that this process reads the file, so that no output that a user or a host names goes over it. Given
/// the name that the file is opened by, before it is opened: a file opened by its descriptor has no other.
void NoteInput(const QString& path, InputRole role = InputRole::Data);

/// As `NoteInput`, for the file of that name that has been opened or written, which the name may no longer
/// lead to by the time it is noted.
void NoteInput(const QString& path, const FileIdentity& identity, InputRole role);

/// Notes that this process reads the file of that name whenever it is there, as a database reads its journal
/// and its log, which come and go while it is open: no output that a user or a host names takes the name.
void NoteAwaitedInput(const QString& path);

/// The name of an awaited input that is the entry `name` of the folder `folder`; nothing when it is none.
std::optional<QString> AwaitedInputAt(const FileIdentity& folder, const QByteArray& name);

/// The name by which an input was read that is the file which output named `path` would replace, found as
/// the output finds it; nothing when it is none.
std::optional<QString> InputAt(const QString& path);

/// The name by which an input was read that is this file; nothing when it is none.
std::optional<QString> InputAt(const FileIdentity& identity);

} // namespace tessaly
