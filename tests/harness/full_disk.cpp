/*
 * Runs a check in a forked child that mounts a tiny file system only it can see, and reads the
 * outcome from the child's exit code. A system call filter can also make the child's attempts to
 * reserve file space fail.
 */
#include "harness/full_disk.h"

#include <QFile>

#include <cerrno>
#include <cstddef>
#include <iterator>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaly::test {
namespace {

// The child's exit code when it could not mount; 0 and 1 tell whether the check held.
constexpr int unavailable = 77;

bool WriteTo(const char* path, const QByteArray& content)
{
    const int file = open(path, O_WRONLY);
    const bool written = file >= 0 && write(file, content.constData(), content.size()) == content.size();
    if (file >= 0)
        close(file);
    return written;
}

/// Root needs only a mount namespace; any other user becomes root in a user namespace of its own first.
bool EnterOwnMounts()
{
    if (unshare(CLONE_NEWNS) == 0)
        return true;
    // Read before `unshare`, because in a new user namespace the ids have no mapping yet. For user
    // 1000 the map is "0 1000 1". The kernel lets an ordinary user write the group map only after
    // "deny".
    const QByteArray user = QByteArray::number(geteuid());
    const QByteArray group = QByteArray::number(getegid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteTo("/proc/self/setgroups", "deny") &&
           WriteTo("/proc/self/uid_map", "0 " + user + " 1") &&
           WriteTo("/proc/self/gid_map", "0 " + group + " 1");
}

} // namespace

FullDisk::Result FullDisk::Run(const QString& folder, const std::function<bool()>& check)
{
    const QByteArray mountPoint = QFile::encodeName(folder);
    const pid_t child = fork();
    if (child == 0) {
        // Private mounts keep the new file system from spreading to the parent's namespace.
        if (!EnterOwnMounts() || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            _exit(unavailable);
        // `_exit` skips the exit handlers and buffers copied from the test process.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Failed;
    return WEXITSTATUS(status) == 0 ? Held : WEXITSTATUS(status) == unavailable ? Unavailable : Failed;
}

bool RefuseReservingRoom()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fallocate, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // The filter allows every call but `fallocate`. It cannot be removed, and without the
    // privilege flag set first an ordinary user may not install it.
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

} // namespace tessaly::test
