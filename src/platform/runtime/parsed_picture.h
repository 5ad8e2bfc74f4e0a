#pragma once

#include <QString>
#include <QStringView>

namespace tessaly {

/// A picture taken apart into its functions and its template. It refers to the text it was made from, and is
/// cheap enough to make for every value.
struct ParsedPicture {
    explicit ParsedPicture(QStringView picture);

    /// Whether a template character takes a digit of a number, or a character of a text.
    static bool IsDigitPlace(QChar c) { return c == u'9' || c == u'#' || c == u'$' || c == u'*'; }
    static bool IsTextPlace(QChar c) { return QStringView(u"ANX9#L!").contains(c); }

    /// What the template's "." and "," print as.
    QChar Point() const;
    QChar Comma() const;

    /// The current date format, rearranged when the picture wants the day first.
    QString DateFormat() const;

    QStringView mask;             ///< the template
    bool upperCase = false;       ///< @!
    bool insertsLiterals = false; ///< @R
    bool european = false;        ///< @E
    bool brackets = false;        ///< @( and @)
    bool closeBrackets = false;   ///< @)
    bool debit = false;           ///< @X
    bool credit = false;          ///< @C
    bool blankZero = false;       ///< @Z
    bool leftAligned = false;     ///< @B
    qsizetype maxLength = 0;      ///< @S; 0 for any

    static constexpr QStringView debitMark = u" DB";
    static constexpr QStringView creditMark = u" CR";
};

} // namespace tessaly
