#pragma once

#include "engine/expressions/expression_scope.h"
#include "platform/dbf/field_info.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tessaly {

/// One entry of a sort order.
struct tsSortOrder {
    QString cName; ///< the field's display name, in any case
    bool lDescending = false;

    bool operator==(const tsSortOrder&) const = default;
};

/// The most significant entry comes first.
using SortOrder = std::vector<tsSortOrder>;

/// Reads a list such as "Customer.City desc, Customer.Name". An empty entry ends it.
SortOrder ParseSortOrder(const QString& text);

/// Texts are sorted by this many leading characters, without regard to case.
inline constexpr int sortedTextLength = 80;

/// A field that rows can be sorted by.
class SortableField : public ExpressionField {
public:
    /// What the current row is sorted by. All values of one field are of one type, and texts of one length.
    virtual Value SortValue() const = 0;
};

/// Appends bytes that sort as the value does in the given direction.
void AppendSortKey(QByteArray& key, const Value& value, bool descending);

/// The term of an index key that orders a table by a field, as `AppendSortKey` would in byte collation.
/// Empty for a type that has no order.
QString xFld2String(const FieldInfo& field);

/// A text of `length` + 1 characters that sorts like the number: "1012.50" for 12.5, "0987.49" for -12.5.
QString tsNum2Str(double number, int length, int decimals);

/// `Str`, but a negative number gives a text that sorts before all others, and in numeric order.
QString tsSortStr(double number, int length, int decimals);

} // namespace tessaly
