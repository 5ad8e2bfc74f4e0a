#pragma once

#include <QString>

#include <cstdint>

namespace tessaly {

/// Records count from 1.
using RecordNumber = std::uint32_t;

/// The types of fields, by their letters. A table may hold fields of other letters; they read as NIL.
enum class FieldType : char { Character = 'C', Numeric = 'N', Date = 'D', Logical = 'L', Memo = 'M' };

/// One row of a table's structure.
struct FieldInfo {
    QString name; ///< upper case
    FieldType type = FieldType::Character;
    int length = 0;
    int decimals = 0;

    bool operator==(const FieldInfo&) const = default;
};

} // namespace tessaly
