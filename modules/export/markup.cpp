/*
 * Turns texts, names, numbers and colors into the bytes that stand in HTML and SVG, escaping text
 * and CSS names on the way, while `Attribute` writes a byte value as it is, so that value must be
 * fit for quotes already.
 */
#include "markup.h"

#include <QString>

#include <cmath>

namespace tessaly::markup {

QByteArray Escaped(QStringView text)
{
    QString visible = text.toString();
    for (QChar& character : visible) {
        if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    return visible.toHtmlEscaped().toUtf8();
}

QByteArray CssString(QStringView name)
{
    QString quoted = "'";
    for (const char32_t character : name.toUcs4()) {
        // The blank ends the escape, or a following letter could be read as a hex digit: `A&B`
        // becomes `'A\26 B'`.
        if (character == u' ' || QChar::isLetterOrNumber(character))
            quoted += QStringView(QChar::fromUcs4(character));
        else
            quoted += QString("\\%1 ").arg(static_cast<uint>(character), 0, 16);
    }
    return quoted.toUtf8() + '\'';
}

QByteArray Number(double value)
{
    // 12.346 becomes `12.35`, and 12.5 stays `12.5`.
    return QByteArray::number(std::round(value * 100) / 100, 'g', 12);
}

QByteArray Attribute(const char* name, const QByteArray& value)
{
    return ' ' + QByteArray(name) + "=\"" + value + '"';
}

QByteArray Attribute(const char* name, double value)
{
    return Attribute(name, Number(value));
}

QByteArray Attribute(const char* name, const QColor& value)
{
    return Attribute(name, value.name().toLatin1());
}

} // namespace tessaly::markup
