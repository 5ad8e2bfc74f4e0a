#pragma once

#include "platform/dbf/field_info.h"

#include <QString>

#include <memory>
#include <optional>

namespace tessaly {

struct TableOrigin;

/// Walks one field of a table in its stored order, without disturbing the report that reads the same table.
class FieldCursor {
public:
    /// Texts are cut to this many characters.
    static constexpr int longestValue = 80;

    /// A database is told that no more rows than these are wanted.
    static constexpr int mostValues = 100;

    virtual ~FieldCursor() = default;

    /// Nothing when the table could not be opened or has no such field; there are then no rows either.
    virtual std::optional<FieldInfo> Description() const = 0;

    virtual bool EoF() const = 0;

    /// Dates are eight digits and logical values "T" or "F"; a null is empty.
    virtual QString FieldGetFormatted() = 0;

    virtual void Skip() = 0;
};

std::unique_ptr<FieldCursor> OpenFieldCursor(const TableOrigin& table, const QString& field);

} // namespace tessaly
