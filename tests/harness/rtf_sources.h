#pragma once

#include <QString>

namespace tessaly::test {

/// A rich text whose font table holds `count` fonts, each of which the text then uses once, for one "x".
inline QString RtfUsingEachFontOnce(int count)
{
    QString source = R"({\rtf1{\fonttbl)";
    for (int font = 0; font < count; ++font)
        source += QString(R"({\f%1\fswiss\fcharset238 Face%1;})").arg(font);
    source += R"(}\fs20)";
    for (int font = 0; font < count; ++font)
        source += QString(R"(\f%1 x)").arg(font);
    return source + '}';
}

} // namespace tessaly::test
