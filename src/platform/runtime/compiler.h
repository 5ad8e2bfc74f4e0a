#pragma once

#include "platform/runtime/references.h"
#include "platform/runtime/value.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace tessaly {

/// Gives meaning to the names that are not functions, as they are seen from one work area. It is asked while
/// an expression is compiled and not kept, so the blocks it answers must stand on their own.
class NameResolver {
public:
    virtual ~NameResolver() = default;

    /// A block that reads this area's field `name` (in upper case); empty when there is no such field.
    virtual Block Field(const QString& name) const = 0;

    /// The resolver for what follows `alias->` (an upper-case text) or `(area)->` (a constant number or
    /// text); null when there is no such area.
    virtual std::unique_ptr<NameResolver> Area(const Value& area) const = 0;

    /// A block that evaluates `expression` with this area current, for the sake of functions such as `RecNo`.
    /// It is asked of a resolver that `Area` answered, for `area->(expression)`.
    virtual Block Within(Block expression) const = 0;
};

/// Compiles an expression, bare or wrapped as "{|| expression }", and binds all its names. Nothing is
/// evaluated. Raises an error for bad syntax, an unknown name, a wrong number of arguments or absurd nesting.
/// Without a resolver no field is known.
Block Compile(QStringView text, const NameResolver& names);
Block Compile(QStringView text);

} // namespace tessaly
