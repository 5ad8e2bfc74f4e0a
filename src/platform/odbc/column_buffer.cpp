#include "platform/odbc/column_buffer.h"

#include "platform/odbc/odbc_api.h"
#include "platform/os/windows1252.h"
#include "platform/runtime/date.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tessaly {
namespace {

constexpr std::size_t mostBytesPerCharacter = 4;
/// Enough for a big integer with its sign, and for a timestamp with nanoseconds and a zone.
constexpr int longestFormattedValue = 40;

/// Types whose size, as drivers state it, is no measure of their text.
bool IsFormatted(SQLType type)
{
    using enum SQLType;
    return type == Bit || type == TinyInt || type == BigInt || type == Date || type == Time ||
           type == Timestamp;
}

std::size_t Capacity(SQLType type, std::size_t length)
{
    if (IsNumeric(type))
        return sizeof(double);
    return IsBinary(type) ? std::max<std::size_t>(length, 1) : length * mostBytesPerCharacter + 1;
}

/// The first characters of a UTF-8 text.
QByteArrayView Leading(QByteArrayView text, int characters)
{
    if (text.size() <= characters)
        return text;
    const auto isBeyond = [&](char byte) { return (byte & 0xC0) != 0x80 && characters-- == 0; };
    return {text.begin(), std::find_if(text.begin(), text.end(), isBeyond)};
}

} // namespace

ColumnBuffer::ColumnBuffer(SQLType type, int length)
    : type_(type),
      length_(std::max(length, IsFormatted(type) ? longestFormattedValue : 0)),
      value_(Capacity(type, length_)),
      indicator_(SQL_NULL_DATA)
{
}

std::int16_t ColumnBuffer::CType() const
{
    return IsNumeric(type_) ? SQL_C_DOUBLE : IsBinary(type_) ? SQL_C_BINARY : SQL_C_CHAR;
}

bool ColumnBuffer::IsNull() const
{
    return indicator_ == SQL_NULL_DATA;
}

void ColumnBuffer::SetNull()
{
    indicator_ = SQL_NULL_DATA;
}

QByteArrayView ColumnBuffer::Bytes() const
{
    if (IsNull())
        return {};
    // The indicator gives the whole length of a value that was cut, or is negative when the driver can't
    // tell.
    const qsizetype room = std::ssize(value_) - (CType() == SQL_C_CHAR ? 1 : 0);
    const bool fits = !IsNumeric(type_) && indicator_ >= 0 && indicator_ <= room;
    const QByteArrayView bytes(value_.data(), fits ? indicator_ : room);
    if (CType() != SQL_C_CHAR)
        return bytes;
    return Leading({bytes.begin(), std::find(bytes.begin(), bytes.end(), '\0')}, length_);
}

void ColumnBuffer::SetBytes(QByteArrayView bytes)
{
    indicator_ = std::min<std::int64_t>(bytes.size(), std::ssize(value_));
    std::copy_n(bytes.begin(), indicator_, value_.begin());
}

double ColumnBuffer::Number() const
{
    double number = 0;
    if (IsNumeric(type_) && !IsNull())
        std::memcpy(&number, value_.data(), sizeof number);
    return number;
}

bool ColumnBuffer::Logical() const
{
    const QByteArrayView text = Bytes();
    return !text.isEmpty() && std::string_view("0fF").find(text[0]) == std::string_view::npos;
}

Date ColumnBuffer::Day() const
{
    // Drivers write a year beyond 9999 with more digits, and one before the year 1 with an era after it.
    constexpr std::string_view layout = "9999-99-99";
    const QByteArrayView text = Bytes();
    const auto isDigit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    if (text.size() < std::ssize(layout) || text.trimmed().endsWith("BC"))
        return {};
    for (std::size_t at = 0; at <= layout.size(); ++at) {
        const bool wanted = at < layout.size() && layout[at] == '9';
        if (at < static_cast<std::size_t>(text.size()) && isDigit(at) != wanted)
            return {};
    }
    return {text.first(4).toInt(), text.sliced(5, 2).toInt(), text.sliced(8, 2).toInt()};
}

QString ColumnBuffer::Text() const
{
    return IsBinary(type_) ? FromWindows1252(Bytes()) : QString::fromUtf8(Bytes());
}

} // namespace tessaly
