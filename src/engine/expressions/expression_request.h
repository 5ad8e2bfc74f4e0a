#pragma once

#include "engine/expressions/result_type.h"

#include <QString>

namespace tessaly {

class ExpressionScope;
class ExpressionTable;

/// An expression that the user is to edit in the expression builder.
struct ExpressionRequest {
    QString caption;
    ExpressionScope& section;
    QString expression;

    bool validate = true;
    bool allowEmpty = true;
    ResultTypeMask resultTypes = ResultTypeMask::Any;
    bool askIfInvalid = false; ///< The user may choose to keep an expression that does not compile.
    bool showFunctions = true;
    bool showVariables = true;
    ExpressionTable* table = nullptr; ///< The only table whose fields are offered, if any.
};

} // namespace tessaly
