#pragma once

// The driver manager's interface, for this folder's sources only.

#include <QByteArray>
#include <QString>

#include <sql.h>
#include <sqlext.h>

#include <cstdint>

namespace tessaly {

/// A text as an ODBC function takes it, to be passed with the length SQL_NTS.
class OdbcText {
public:
    explicit OdbcText(const QString& text) : bytes_(text.toUtf8()) {}

    SQLCHAR* Data() { return reinterpret_cast<SQLCHAR*>(bytes_.data()); }
    /// For arguments where an empty text must not be mistaken for a given one.
    SQLCHAR* DataOrNull() { return bytes_.isEmpty() ? nullptr : Data(); }

private:
    QByteArray bytes_;
};

/// Room for a text that an ODBC function answers.
template <SQLSMALLINT Size>
class OdbcAnswer {
public:
    static constexpr SQLSMALLINT capacity = Size;

    SQLCHAR* Data() { return bytes_; }
    QString Text() const { return QString::fromUtf8(reinterpret_cast<const char*>(bytes_)); }

private:
    SQLCHAR bytes_[Size + 1] = {};
};

/// ODBC passes numeric attributes in place of a pointer.
inline SQLPOINTER AsAttribute(std::uintptr_t value)
{
    return reinterpret_cast<SQLPOINTER>(value); // NOLINT(performance-no-int-to-ptr)
}

} // namespace tessaly
