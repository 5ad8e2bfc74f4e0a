#pragma once

#include <QString>

namespace tessaly {

/// The text with the line feeds that widgets want in place of CR LF and of lone carriage returns.
inline QString WithLineFeeds(QString text)
{
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

} // namespace tessaly
