#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessaly::test {

/// Binds a socket to the name and lets it go, which leaves the name to a socket that nobody listens on.
bool MakeSocket(const QString& path);

/// What a plain file holds, read by the system's calls without following a link; nothing for anything else.
std::optional<QByteArray> PlainContent(const QString& path);

} // namespace tessaly::test
