#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace tessaly::test {

/// Runs `check` in a process of the user with the groups, and answers whether it held; nothing where this
/// process may not become another user.
std::optional<bool> AsUser(uid_t user, gid_t group, std::vector<gid_t> groups,
                           const std::function<bool()>& check);

} // namespace tessaly::test
