#pragma once

#include <QString>

#include <functional>

namespace tessaly::test {

/// Runs `check` in a process of its own that sees a file system of 64 KB mounted on `folder`, and answers
/// whether it held. Nothing is known where the system lets this user mount none; the test is then skipped.
struct FullDisk {
    enum Result { Held, Failed, Unavailable };
    static Result Run(const QString& folder, const std::function<bool()>& check);
};

/// Has the system refuse this process from now on to reserve room in a file, as file systems without that
/// call do; for the process of a `FullDisk` check. False where it cannot.
bool RefuseReservingRoom();

} // namespace tessaly::test
