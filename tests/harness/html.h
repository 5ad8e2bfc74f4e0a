#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace tessaly::test {

/// The pieces of text on each page of an exported HTML file. A body that is not well-formed fails the test.
QList<QStringList> HtmlPageTexts(const QByteArray& html);

} // namespace tessaly::test
