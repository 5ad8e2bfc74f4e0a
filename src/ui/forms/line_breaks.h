#pragma once

#include <QString>

namespace tessaly {

/// The text with the line feeds that widgets want in place of CR LF and of lone carriage returns.
inline QString WithLineFeeds(QString text)
{
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

/// The text with blanks in place of line breaks and tabs, for a row of a list.
inline QString OnOneLine(const QString& text)
{
    return WithLineFeeds(text).replace(u'\n', u' ').replace(u'\t', u' ');
}

} // namespace tessaly
