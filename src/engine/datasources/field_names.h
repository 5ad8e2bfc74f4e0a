#pragma once

#include "engine/expressions/expression_scope.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

// Finding the display names of fields in expression texts, so that a work area or a server can be given its
// own names for them. Case never matters, and nothing inside quotes is a name.

namespace tessaly {

/// The first field of that display name, or null.
std::shared_ptr<ExpressionField> FindField(const FieldList& fields, QStringView displayName);

struct FieldMatch {
    const ExpressionField* field;
    qsizetype end; ///< the index behind the name
};

/// Tells whether a field's display name begins at `start`.
using FieldMatcher = std::optional<FieldMatch> (*)(const FieldList& fields, QStringView text,
                                                   qsizetype start);

/// Finds a field by its display name; null when there is none.
using FieldLookup = std::function<const ExpressionField*(QStringView displayName)>;

/// Matches "table.field".
std::optional<FieldMatch> OF_Search4RDDField(const FieldList& fields, QStringView text, qsizetype start);
/// Matches up to four parts joined by points.
std::optional<FieldMatch> ExpBlk_Search4LocalField(const FieldList& fields, QStringView text,
                                                   qsizetype start);
std::optional<FieldMatch> ExpBlk_Search4LocalField(const FieldLookup& find, QStringView text,
                                                   qsizetype start);
/// Matches up to four parts of which only the first must end in a point, since columns may have blanks in
/// their names.
std::optional<FieldMatch> OF_Search4SQLField(const FieldList& fields, QStringView text, qsizetype start);

/// The text with each matched name replaced by what `replacement` makes of its field.
QString ReplaceFieldNames(QStringView text, const FieldList& fields, FieldMatcher matcher,
                          const std::function<QString(const ExpressionField&)>& replacement);

/// Whether `test` holds for any token, given as the index at which it starts.
bool AnyToken(QStringView text, const std::function<bool(qsizetype start)>& test);

/// Whether a token of the text is the name of one of the scope's variables. Take the display names of fields
/// out of the text first, or a variable named like a field would be found in them.
bool NamesVariable(QStringView text, ExpressionScope& scope);

} // namespace tessaly
