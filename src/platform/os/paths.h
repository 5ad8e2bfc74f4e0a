#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QFile;

namespace tessaly {

/// The local path for one that a report, a setting or a host gave in Windows or Unix form.
///
/// Backslashes become slashes, a drive letter stands for the root, and each name is matched without regard
/// to case, an exact match first. Names that match nothing stay as written, so the result also serves to
/// create a file. A relative path stays relative to the current directory.
QString ResolvePath(const QString& path);

/// A file's name as the system gives it. Bytes that are not UTF-8 become the characters U+DC80 to U+DCFF, so
/// that `EncodeFileName` gives the same bytes back, which Qt's own conversion of names cannot do.
QString DecodeFileName(const QByteArray& name);
QByteArray EncodeFileName(const QString& name);

/// The text for a message, with each byte of a name in it that is not UTF-8 written as `ls -b` writes it: a
/// backslash and three octal digits. No character could show such a byte, and none stands for it.
QString ShownNames(const QString& text);

/// The entries of the path's folder whose names differ from its file name in case only, by their paths: those
/// that `ResolvePath` could find in place of a file that has exactly the name. None where that file is there.
QStringList OtherCasesOf(const QString& path);

/// Opens an existing file for reading, also one whose name holds bytes that are not UTF-8. After a failure
/// `FailureText` has the system's words for it.
bool OpenForReading(QFile& file);

/// Whether the path names a regular file, or a link to one, also where it holds bytes that are not UTF-8.
bool IsPlainFile(const QString& path);

/// The resolved path of an existing file; nothing when it is missing or a directory.
std::optional<QString> FindFile(const QString& path);

bool FileExists(const QString& path);

/// Whether the path, matched as by `ResolvePath`, leads to anything at all: to a file, but also to a folder,
/// a pipe, a device or links that go round in a circle.
bool AnythingAt(const QString& path);

/// How an attempt to open a file for reading went.
enum class Opening { Opened, Failed, NotAFile };

/// What stands at the path where it is no file to read: "a folder", "a pipe", "a device" or "a socket";
/// nothing when it is a file, or nothing is there.
QString KindOtherThanFile(const QString& path);

/// Opens the file of that exact name for reading without waiting for it, as `OpenForReading` does, but a
/// pipe, a device or a folder is refused, as opening or reading one can wait or go on for ever. After a
/// failure `FailureText` has the system's words for it.
Opening OpenToRead(QFile& file);

bool DirectoryExists(const QString& path);

/// Whether the path starts at a root or a drive.
bool IsAbsolutePath(const QString& path);

/// The path, if relative, from the current directory on, with "." and ".." taken out. Unlike the toolkit's,
/// it keeps the bytes of the directory and of the name that are not UTF-8.
QString AbsolutePath(const QString& path);

/// The directory part with its final separator, in its real case; empty for a bare name.
QString DirectoryOf(const QString& path);

/// What follows the directory part, in its real case.
QString FileNameOf(const QString& path);

/// The extension of the file name with its dot, whole and in its real case; empty when there is none.
QString ExtensionOf(const QString& path);

/// The path with another extension, given with its dot; an empty one removes it.
QString WithExtension(const QString& path, const QString& extension);

/// The directory ending in a separator, ready for a name to be appended. An empty one stays empty.
QString WithSeparator(const QString& directory);

/// The file of the running host program.
QString ProgramFile();

/// The folder of the running host program, ending in a separator.
QString ProgramDirectory();

/// The folder of this library, ending in a separator.
QString LibraryDirectory();

/// A file or folder that comes with the library: the host's own copy in `directory` if there is one, else the
/// one that was installed with the library. When both are missing, the former.
QString BundledPath(const QString& directory, const QString& name);

/// Makes sure that the path is a real directory, not a link, that only this user can enter.
/// False when it cannot be made or belongs to someone else.
bool MakePrivateDirectory(const QString& path);

/// The number by which the system knows this user.
unsigned UserNumber();

} // namespace tessaly
