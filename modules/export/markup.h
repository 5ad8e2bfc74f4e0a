#pragma once

#include <QByteArray>
#include <QColor>
#include <QStringView>

// Values as they are written in HTML, in UTF-8. Nothing that a report or its data holds is written any other
// way.

namespace tessaly::markup {

/// Text for the content of an element. Control characters become blanks, as they are on paper.
QByteArray Escaped(QStringView text);

/// A name as a quoted CSS string that can stand in an attribute.
QByteArray CssString(QStringView name);

/// To a hundredth, without needless zeros.
QByteArray Number(double value);

/// ` name="value"`, with the blank before it.
QByteArray Attribute(const char* name, const QByteArray& value);
QByteArray Attribute(const char* name, double value);
QByteArray Attribute(const char* name, const QColor& value);

} // namespace tessaly::markup
