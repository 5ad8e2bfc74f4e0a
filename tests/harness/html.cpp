/*
 * Reads an exported page's body as XML, starting a new list at each section and adding the text
 * elements that follow.
 */
#include "harness/html.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace tessaly::test {

QList<QStringList> HtmlPageTexts(const QByteArray& html)
{
    QList<QStringList> pages;
    // Without the head and the closing html tag, the body is the single root that XML demands.
    QXmlStreamReader body(html.mid(html.indexOf("<body>")).replace("</html>", ""));
    while (!body.atEnd()) {
        if (body.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (body.name() == u"section")
            pages.emplace_back();
        else if (body.name() == u"text" && !pages.isEmpty())
            pages.last() << body.readElementText();
    }
    EXPECT_FALSE(body.hasError()) << qPrintable(body.errorString());
    return pages;
}

} // namespace tessaly::test
