/*
 * Forks a child that gives up root for the given identity, runs the check there and reports back
 * by exit code.
 */
#include "harness/other_users.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaly::test {

std::optional<bool> AsUser(uid_t user, gid_t group, std::vector<gid_t> groups,
                           const std::function<bool()>& check)
{
    constexpr int unavailable = 77;
    if (geteuid() != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        // The user changes last, as a process that has dropped root may no longer set its groups.
        if (setgroups(groups.size(), groups.data()) != 0 || setgid(group) != 0 || setuid(user) != 0)
            _exit(unavailable);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == unavailable)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

} // namespace tessaly::test
