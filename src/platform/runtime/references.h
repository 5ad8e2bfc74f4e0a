#pragma once

#include "platform/runtime/value.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

/// A field that an expression names.
struct FieldReference {
    /// The alias (in upper case) or area number in front of "->"; NIL for the expression's own area.
    Value area;
    /// In upper case.
    QString name;
};

/// A call that an expression makes.
struct CallReference {
    /// The function's name as it was registered.
    QString name;
    /// The value of each argument that is a constant, such as 3 and -2 in `TSDSGetField(3,-2)`.
    std::vector<std::optional<Value>> arguments;
};

/// Everything that the text of a block names, whether or not an evaluation gets there.
struct References {
    std::vector<FieldReference> fields;
    std::vector<CallReference> calls;
};

} // namespace tessaly
