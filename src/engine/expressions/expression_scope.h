#pragma once

#include "platform/runtime/value.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class SQLConnection;

/// A field that expressions may name: of a DBF table, an SQL query or a cross-tab.
class ExpressionField {
public:
    virtual ~ExpressionField() = default;

    /// The call that takes the place of `cAbsName` when an expression is compiled, such as "tsFieldGet(3,7)".
    virtual QString MacroExpression() const = 0;

    QString cName;    ///< as the table or the server knows it
    QString cAbsName; ///< as expressions name it: the table's display name, a point and the field
};

using FieldList = std::vector<std::shared_ptr<ExpressionField>>;

/// A table or query whose fields expressions may name.
class ExpressionTable {
public:
    virtual ~ExpressionTable() = default;

    /// Appends the table's own fields; false when it is not connected.
    virtual bool AddFields2List(FieldList& fields) = 0;

    QString cAbsName; ///< the display name
};

/// Where a table's rows come from: a file through a driver, or a database through a connection.
struct TableOrigin {
    QString cTable;
    QString cDriver;
    std::shared_ptr<SQLConnection> oConnection;
    QString cDelimiter = {}; ///< what the query puts round names
};

/// A report variable, as far as expressions are concerned.
class ExpressionVariable {
public:
    virtual ~ExpressionVariable() = default;

    /// The call that takes the place of `cName` when an expression is compiled, such as "tsVarValue(2,1)".
    virtual QString MacroExpression() const = 0;

    QString cName;
};

/// What an expression may name, and the compiler that knows it. Sections are the scopes of a report; data
/// sources, draw objects and the expression builder see them through this interface.
class ExpressionScope {
public:
    virtual ~ExpressionScope() = default;

    /// In the order in which names are looked up: the first of two equal names wins.
    virtual FieldList Fields() = 0;
    virtual std::vector<ExpressionTable*> Tables() = 0;
    virtual std::vector<ExpressionVariable*> Variables() = 0;

    /// The first of `Fields()` that has that display name, whatever its case; null when none has.
    virtual std::shared_ptr<ExpressionField> FieldNamed(const QString& displayName)
    {
        for (auto& field : Fields())
            if (displayName.compare(field->cAbsName, Qt::CaseInsensitive) == 0)
                return field;
        return nullptr;
    }

    /// Nothing when no table has that display name.
    virtual std::optional<TableOrigin> TableType(const QString& /*name*/) const { return std::nullopt; }

    /// Compiles a text and tries it once. The block is empty when the text is blank, does not compile or
    /// fails its trial; nothing is shown to the user.
    virtual Block ExpBlk(const QString& text) = 0;
};

} // namespace tessaly
