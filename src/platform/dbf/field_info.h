#pragma once

#include <QString>

#include <cstdint>

namespace tessaly {

/// Records count from 1.
using RecordNumber = std::uint32_t;

/// The types of fields, by their letters. A table may hold fields of other letters; they read as NIL.
enum class FieldType : char { Character = 'C', Numeric = 'N', Date = 'D', Logical = 'L', Memo = 'M' };

/// Whether values of the type are read. Other types hold what no field of ours can show, and read as NIL.
constexpr bool IsReadType(FieldType type)
{
    return type == FieldType::Character || type == FieldType::Numeric || type == FieldType::Date ||
           type == FieldType::Logical || type == FieldType::Memo;
}

/// One row of a table's structure.
struct FieldInfo {
    QString name; ///< upper case
    FieldType type = FieldType::Character;
    int length = 0;
    int decimals = 0;

    bool operator==(const FieldInfo&) const = default;
};

} // namespace tessaly
