#pragma once

#include "engine/expressions/expression_scope.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace tessaly {

class tsRDDTable;

/// What an expression may name. In each list the first match wins, whatever its case.
struct KnownNames {
    FieldList fields;
    std::vector<ExpressionVariable*> variables;
    tsRDDTable* primary = nullptr; ///< The tree whose queries `TsSQLCol` refers to.
};

/// Puts the calls that read them in place of qualified field names, of `TsSQLCol([query,] column)` and of
/// variable names. Everything else, and all that is quoted, stays as written.
QString RewriteNames(QStringView expression, const KnownNames& names);

} // namespace tessaly
