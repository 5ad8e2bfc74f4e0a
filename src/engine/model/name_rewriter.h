#pragma once

#include "engine/expressions/expression_scope.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace tessaly {

class tsRDDTable;

/// What an expression may name. In each list the first match wins, whatever its case. The names are looked
/// up by hash, since a report may have thousands of fields or variables and compiles an expression for each.
class KnownNames {
public:
    /// `primary` is the tree whose queries `TsSQLCol` refers to.
    KnownNames(FieldList fields, const std::vector<ExpressionVariable*>& variables, tsRDDTable* primary);

    /// Null when nothing has that name.
    const ExpressionField* Field(QStringView displayName) const;
    const ExpressionVariable* Variable(QStringView name) const;
    std::shared_ptr<ExpressionField> SharedField(QStringView displayName) const;
    tsRDDTable* Primary() const { return primary_; }

private:
    FieldList fields_;
    QHash<QString, qsizetype> fieldsByName_; ///< Folded display names, and where in `fields_` they are.
    QHash<QString, const ExpressionVariable*> variablesByName_;
    tsRDDTable* primary_;
};

/// Puts the calls that read them in place of qualified field names, of `TsSQLCol([query,] column)` and of
/// variable names. Everything else, and all that is quoted, stays as written.
QString RewriteNames(QStringView expression, const KnownNames& names);

} // namespace tessaly
