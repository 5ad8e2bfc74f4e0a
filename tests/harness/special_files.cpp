/*
 * Makes a socket file and reads regular files with direct system calls.
 */
#include "harness/special_files.h"

#include <QFile>

#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tessaly::test {

bool MakeSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name that fills sun_path is refused too, which leaves room for the terminating zero from
    // the initialised address.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int handle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(handle);
    return bound;
}

std::optional<QByteArray> PlainContent(const QString& path)
{
    // O_NONBLOCK keeps the call from waiting on a pipe without a writer, and O_NOFOLLOW makes it
    // fail on a symbolic link.
    const int handle =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    QByteArray content;
    struct stat status {};
    bool plain = fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    for (char chunk[65536]; plain;) {
        const ssize_t size = read(handle, chunk, sizeof chunk);
        // Zero is the end of the file. A read error discards what was read so far, while an empty
        // file gives an empty array.
        if (size <= 0) {
            plain = size == 0;
            break;
        }
        content.append(chunk, size);
    }
    close(handle);
    return plain ? std::optional(content) : std::nullopt;
}

} // namespace tessaly::test
