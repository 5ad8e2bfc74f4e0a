#pragma once

#include <QString>

#include <memory>

namespace tessaly {

class ExpressionField;

/// A field that a wizard is to place on the report.
struct ChosenField {
    std::shared_ptr<ExpressionField> field;
    QString heading;
};

} // namespace tessaly
