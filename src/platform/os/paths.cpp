/*
 * Carries file names between QString and the raw bytes that system calls take, and finds, splits
 * and opens the files behind paths in Windows or Unix form. Bytes that are not UTF-8 travel as
 * lone low surrogates, which `EncodeFileName` turns back just before a call such as `stat` or
 * `open`. `ResolvePath` walks a path name by name through `MatchName`, and `FindFile`,
 * `AnythingAt`, `DirectoryExists` and `BundledPath` build on it; `IsPlainFile`,
 * `KindOtherThanFile` and `OpenToRead` take the name exactly as given. The splitting functions
 * share `FileNameStart`, so folder and file name always join up to the original path.
 */
#include "platform/os/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {
namespace {

bool IsSeparator(QChar character)
{
    return character == u'/' || character == u'\\';
}

qsizetype DriveLength(const QString& path)
{
    return path.size() >= 2 && path[0].isLetter() && path[1] == u':' ? 2 : 0;
}

qsizetype FileNameStart(const QString& path)
{
    // A search that finds nothing gives -1, so adding 1 makes it 0 and a bare name starts at 0. In
    // "C:\dir/x.txt" the three values are 7, 3 and 2, so the name starts at 7; in "C:x" only the
    // drive counts, giving 2.
    return std::max({path.lastIndexOf(u'/') + 1, path.lastIndexOf(u'\\') + 1, DriveLength(path)});
}

// Not QFileInfo, which takes a leading colon for one of our own resources.
bool Exists(const QString& path)
{
    return access(EncodeFileName(path).constData(), F_OK) == 0;
}

/// Where the characters begin that stand for the bytes 0x80 to 0xFF of a name that are not UTF-8.
constexpr char16_t strayByteBase = 0xDC00;

bool IsContinuation(char byte, unsigned char least = 0x80, unsigned char most = 0xBF)
{
    // Plain char may be signed, and then bytes from 0x80 up would compare as negative.
    const auto value = static_cast<unsigned char>(byte);
    return value >= least && value <= most;
}

/// The length of the well-formed UTF-8 sequence at the start of the bytes, or 0.
qsizetype SequenceLength(QByteArrayView bytes)
{
    // Reads the first byte unchecked, so the bytes must not be empty.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto continued = [&](qsizetype length, unsigned char least = 0x80, unsigned char most = 0xBF) {
        // Only the second byte ever has narrower limits, and the size is checked before it is
        // read. ED B2 80, which would spell U+DC80, fails here because ED allows at most 9F; its
        // bytes are then kept one by one and cannot be mistaken for a single stray 0x80.
        if (bytes.size() < length || !IsContinuation(bytes[1], least, most))
            return qsizetype(0);
        for (qsizetype at = 2; at < length; ++at) {
            if (!IsContinuation(bytes[at]))
                return qsizetype(0);
        }
        return length;
    };
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only begin overlong forms of ASCII, so they count as stray.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continued(2);
    if (lead >= 0xE0 && lead <= 0xEF) // neither overlong nor a surrogate
        return continued(3, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF);
    if (lead >= 0xF0 && lead <= 0xF4) // neither overlong nor beyond U+10FFFF
        return continued(4, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF);
    return 0;
}

bool IsStrayByte(const QString& name, qsizetype at)
{
    const char16_t character = name[at].unicode();
    // A low surrogate after a high one is half of a real character: U+1F480 is stored as D83D
    // DC80, and its second half must not be taken for the byte 0x80.
    return character >= strayByteBase + 0x80 && character <= strayByteBase + 0xFF &&
           !(at > 0 && name[at - 1].isHighSurrogate());
}

bool HasStrayBytes(const QString& name)
{
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (IsStrayByte(name, at))
            return true;
    }
    return false;
}

// The directory must be empty or end in a separator, as the name is appended directly. Sorting
// makes the choice among several names that differ only in case repeatable.
QString MatchName(const QString& directory, const QString& name)
{
    if (Exists(directory + name))
        return name;
    const QDir folder(directory.isEmpty() ? QStringLiteral(".") : directory);
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System;
    for (const QString& entry : folder.entryList(everything, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString DecodeFileName(const QByteArray& name)
{
    QString decoded;
    qsizetype start = 0;
    for (qsizetype at = 0; at < name.size();) {
        // Well-formed sequences are only stepped over; the run from `start` to `at` is converted
        // in one go when a stray byte or the end is reached. The bytes 61 FF 62 become "a",
        // U+DCFF, "b".
        if (const qsizetype length = SequenceLength(QByteArrayView(name).sliced(at))) {
            at += length;
            continue;
        }
        decoded += QString::fromUtf8(name.sliced(start, at - start));
        decoded += QChar(char16_t(strayByteBase + static_cast<unsigned char>(name[at])));
        start = ++at;
    }
    return decoded + QString::fromUtf8(name.sliced(start));
}

QByteArray EncodeFileName(const QString& name)
{
    QByteArray encoded;
    qsizetype start = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (IsStrayByte(name, at)) {
            // The text between stray bytes is converted apart from them, since UTF-8 has no form
            // for a lone surrogate.
            encoded += QStringView(name).sliced(start, at - start).toUtf8();
            encoded += char(name[at].unicode() - strayByteBase);
            start = at + 1;
        }
    }
    return encoded + QStringView(name).sliced(start).toUtf8();
}

QString ShownNames(const QString& text)
{
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // U+DCE9 less the base is 233, which is shown as \351.
        if (IsStrayByte(text, at))
            shown += QString("\\%1").arg(text[at].unicode() - strayByteBase, 3, 8, QChar(u'0'));
        else
            shown += text[at];
    }
    return shown;
}

QStringList OtherCasesOf(const QString& path)
{
    QStringList others;
    if (path.isEmpty() || Exists(path))
        return others;
    // Only the last name is compared without regard to case; the folder is used as written.
    const qsizetype start = FileNameStart(path);
    const QString name = path.sliced(start);
    const QString directory = path.first(start);
    const QDir folder(directory.isEmpty() ? QStringLiteral(".") : directory);
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            others += directory + entry;
    }
    return others;
}

bool OpenForReading(QFile& file)
{
    const QString name = file.fileName();
    if (!HasStrayBytes(name))
        return file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly);
    // Qt would open the file of another name.
    const int handle = ::open(EncodeFileName(name).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // On success the QFile owns the handle and closes it; on failure it is still ours to close.
    if (file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(handle);
    return false;
}

bool IsPlainFile(const QString& path)
{
    struct stat status {};
    return !path.isEmpty() && stat(EncodeFileName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QString ResolvePath(const QString& path)
{
    // A drive letter stands for the root: the name as written would be looked for in the current directory.
    if (path.isEmpty() || (DriveLength(path) == 0 && Exists(path)))
        return path;

    // "C:\Data\x.TXT" becomes "/Data/x.TXT", and each name is then matched in the folder found so
    // far, which may give "/data/x.txt". Once a name matches nothing, those after it have no
    // folder to be found in and stay as written.
    const QString local = path.mid(DriveLength(path)).replace(u'\\', u'/');
    // A drive without a separator counts as absolute too, so "C:x" leads to "/x".
    QString resolved = IsAbsolutePath(path) ? QStringLiteral("/") : QString();
    for (const QString& name : local.split(u'/', Qt::SkipEmptyParts)) {
        resolved = WithSeparator(resolved);
        resolved += MatchName(resolved, name);
    }
    return local.endsWith(u'/') ? WithSeparator(resolved) : resolved;
}

std::optional<QString> FindFile(const QString& path)
{
    QString resolved = ResolvePath(path);
    // Only folders are turned away here; a pipe or a device still counts as found, unlike in
    // `IsPlainFile`.
    if (!Exists(resolved) || QFileInfo(resolved).isDir())
        return std::nullopt;
    return resolved;
}

bool FileExists(const QString& path)
{
    return FindFile(path).has_value();
}

bool AnythingAt(const QString& path)
{
    struct stat status {};
    // Links in a circle make `stat` fail although the name is taken, hence ELOOP. A link to
    // something missing gives ENOENT and counts as nothing.
    return !path.isEmpty() &&
           (stat(EncodeFileName(ResolvePath(path)).constData(), &status) == 0 || errno == ELOOP);
}

QString KindOtherThanFile(const QString& path)
{
    struct stat status {};
    if (stat(EncodeFileName(path).constData(), &status) != 0)
        return {};
    if (S_ISDIR(status.st_mode))
        return "a folder";
    if (S_ISFIFO(status.st_mode))
        return "a pipe";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "a device";
    if (S_ISSOCK(status.st_mode))
        return "a socket";
    return {};
}

Opening OpenToRead(QFile& file)
{
    // Looked at first without waiting, then opened by name, so that the file keeps it.
    const int probe = open(EncodeFileName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        return Opening::Failed;
    // Starts zeroed so that a mode of 0 later tells a failed `fstat` from something that is no
    // regular file, whose mode has type bits set.
    struct stat probed {};
    const bool regular = fstat(probe, &probed) == 0 && S_ISREG(probed.st_mode);
    // Kept because `close` may change errno before the caller reads it.
    const int cause = errno;
    close(probe);
    if (!regular) {
        errno = cause;
        return probed.st_mode == 0 ? Opening::Failed : Opening::NotAFile;
    }
    if (!OpenForReading(file))
        return Opening::Failed;
    struct stat opened {};
    // The name may have passed to another file between the two opens; equal device and inode
    // numbers show that the file opened is the one that was checked.
    if (fstat(file.handle(), &opened) != 0 || opened.st_dev != probed.st_dev ||
        opened.st_ino != probed.st_ino) {
        file.close();
        errno = ENOENT;
        return Opening::Failed;
    }
    return Opening::Opened;
}

bool DirectoryExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(ResolvePath(path)).isDir();
}

bool IsAbsolutePath(const QString& path)
{
    return DriveLength(path) > 0 || (!path.isEmpty() && IsSeparator(path.front()));
}

QString AbsolutePath(const QString& path)
{
    if (IsAbsolutePath(path))
        return QDir::cleanPath(path);
    // Given no buffer, `getcwd` allocates one of the right size, which has to be released with
    // `free`.
    const std::unique_ptr<char, decltype(&std::free)> current(getcwd(nullptr, 0), &std::free);
    // The cleaning works on the text alone, so "a/../b" becomes "b" even where "a" is a link to
    // elsewhere.
    return QDir::cleanPath(WithSeparator(current ? DecodeFileName(current.get()) : QDir::currentPath()) +
                           path);
}

QString DirectoryOf(const QString& path)
{
    return path.left(FileNameStart(path));
}

QString FileNameOf(const QString& path)
{
    return path.mid(FileNameStart(path));
}

QString ExtensionOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a folder does not count: in "a.d/file" it is at 1 and the name starts at 4.
    // "a.tar.gz" gives ".gz", and ".profile" is all extension.
    return dot >= FileNameStart(path) ? path.mid(dot) : QString();
}

QString WithExtension(const QString& path, const QString& extension)
{
    return path.chopped(ExtensionOf(path).size()) + extension;
}

QString WithSeparator(const QString& directory)
{
    return directory.isEmpty() || IsSeparator(directory.back()) ? directory : directory + u'/';
}

QString ProgramFile()
{
    // QCoreApplication knows this too, but a host need not have made one yet.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ProgramDirectory()
{
    return DirectoryOf(ProgramFile());
}

QString LibraryDirectory()
{
    // Its address lies in whatever object this code was linked into, which is how `dladdr` finds
    // that object's file.
    static const char anchor = 0;
    Dl_info library{};
    if (dladdr(&anchor, &library) == 0)
        return ProgramDirectory();
    return DirectoryOf(QFileInfo(QFile::decodeName(library.dli_fname)).absoluteFilePath());
}

QString BundledPath(const QString& directory, const QString& name)
{
    // The directory needs its final separator, as the name is appended directly. Only this copy is
    // matched without regard to case; the installed one must have the exact name.
    const QString own = ResolvePath(directory + name);
    const QString installed = LibraryDirectory() + "../share/tessaly/" + name;
    return Exists(own) || !Exists(installed) ? own : QFileInfo(installed).canonicalFilePath();
}

bool MakePrivateDirectory(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // The result is not looked at, since the directory may well be there already; opening it
    // decides. Missing parent folders are not made.
    mkdir(name.constData(), S_IRWXU);

    // All checks and the change of mode go through this descriptor, so they concern one directory
    // even if the name is given to another meanwhile. A link as the last name makes the open fail.
    const int directory = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directory < 0)
        return false;
    struct stat status {};
    const bool ours = fstat(directory, &status) == 0 && status.st_uid == geteuid();
    // A directory that was there before may be open to others: one with mode 0755 is set to 0700
    // here. Ownership comes first, so the mode of another user's directory is never touched.
    const bool closed =
        ours && ((status.st_mode & ACCESSPERMS) == S_IRWXU || fchmod(directory, S_IRWXU) == 0);
    close(directory);
    return closed;
}

unsigned UserNumber()
{
    // The effective user, the same one that `MakePrivateDirectory` compares owners with.
    return geteuid();
}

} // namespace tessaly
