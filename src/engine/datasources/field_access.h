#pragma once

#include "platform/runtime/value.h"

#include <QString>

// The functions through which compiled expressions read the current row.

namespace tessaly {

class Registrable;

/// A registered object whose fields expressions read by number: a query or a cross-tab data source.
class FieldSource {
public:
    virtual Value FieldGet(int selector) = 0;

    /// A block that does what `FieldGet` does, asked for when an expression that names the field is compiled
    /// and kept as long as that is. Without one, each read looks the source up by its number.
    virtual Block BindField(int /*selector*/) { return {}; }

protected:
    ~FieldSource() = default;
};

/// A field of the `FieldSource` that is registered under `number`. Raises an error when there is none.
Value TSDSGetField(int number, int selector);

/// A field of the current record of a work area; NIL when there is no such area or field.
Value tsFieldGet(int area, int position);

/// The data source or query that is registered under the number, or null.
Registrable* GetDataSource(int number);

/// The picture proposed for a value of this type; empty for a text.
QString _DefaultPicture(const Value& value);

void RegisterFieldAccessFunctions();

} // namespace tessaly
