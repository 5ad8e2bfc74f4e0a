#pragma once

#include <QByteArray>
#include <QByteArrayList>

// Report files put together by hand, so that the reader is tried on bytes that our writer has not made.

namespace tessaly::test {

inline QByteArray Count(int number, int width = 10)
{
    return QByteArray::number(number).rightJustified(width);
}

inline QByteArray Sized(const QByteArray& piece, int width = 10)
{
    return Count(static_cast<int>(piece.size()), width) + piece;
}

/// A payload with its length, from fields that are separated by "|".
inline QByteArray Fields(QByteArray fields, int width = 10)
{
    return Sized(fields.replace('|', '\1') + '\1', width);
}

inline QByteArray Counted(const QByteArrayList& parts, int width = 10)
{
    return Count(static_cast<int>(parts.size()), width) + parts.join();
}

/// The resolution, and a printer block without a printer.
inline QByteArray ScreenAndPrinter(int pixelsPerInch = 96)
{
    return Count(pixelsPerInch, 5) + Count(pixelsPerInch, 5) + "00" + Count(0, 5);
}

/// A rectangle with its type code, in the oldest form. The box is "x|y|width|height".
inline QByteArray StoredRectangle(const QByteArray& box)
{
    return Count(5, 5) + "00" + Fields(box + "|1|13|", 5) + "00" + Fields("0|0|0|0|-2|255|255|255", 5);
}

inline QByteArray StoredBand(const char* version, const QByteArray& fields,
                             const QByteArrayList& objects = {})
{
    return version + Fields(fields, 5) + Counted(objects, 5);
}

/// A section in the record version that has no paper bin.
struct StoredSection {
    QByteArray className = "tsSection";
    QByteArray dataSource = "N";
    QByteArrayList bands = {};
    QByteArrayList variables = {};
    QByteArrayList children = {};

    QByteArray Bytes() const
    {
        return Sized(className, 5) + "00" +
               Fields("0.5|1|0.75|2|1|11|8.5|N|User Defined Format|2|1|3|0.25|0|Y|1|0|0|||4") + dataSource +
               StoredBand("03", "-100|864|863|0|N|") + Counted(bands) + Count(0) + Counted(variables) +
               Counted(children);
    }
};

inline QByteArray Version2Body(const QByteArrayList& sections)
{
    return Fields("Title|Comments||Y|0.25|0.25|N|N|Y|Y") + Counted(sections);
}

/// A whole file of version 02.000, which has no password block.
inline QByteArray Version2File(const StoredSection& section, int pixelsPerInch = 96)
{
    return "TSW_V02.000_RPT_FILE" + ScreenAndPrinter(pixelsPerInch) + Version2Body({section.Bytes()});
}

} // namespace tessaly::test
