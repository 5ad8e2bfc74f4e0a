/*
 * Walks an expression once from left to right and builds a new text in which known names have
 * become calls that read their values. `KnownNames` folds and indexes the names up front. At each
 * position `RewriteNames` has `ReplacementAt` try the searches in turn, and either takes over the
 * replacement or copies the source through the next delimiter. What has been put in is not scanned
 * again, so a name inside an inserted call stays as it is.
 */
#include "engine/model/name_rewriter.h"

#include "engine/datasources/field_names.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/support/tokenizer.h"
#include "platform/runtime/text_rules.h"

#include <optional>
#include <utility>

namespace tessaly {
namespace {

struct Replacement {
    QString text;
    qsizetype end; ///< The index behind what it replaces.
};

QStringView TokenAt(QStringView text, qsizetype start)
{
    return text.sliced(start, NextTokenPos(text, start) - start);
}

/// The index of the next `wanted` outside quotes, or the text's size.
qsizetype FindDelimiter(QStringView text, qsizetype start, QChar wanted)
{
    qsizetype at = NextTokenPos(text, start);
    while (at < text.size() && text[at] != wanted)
        at = NextTokenPos(text, at + 1);
    return at;
}

std::optional<Replacement> ExpBlk_Search4Field(const KnownNames& names, QStringView text, qsizetype start)
{
    const auto find = [&](QStringView name) { return names.Field(name); };
    if (const auto match = ExpBlk_Search4LocalField(find, text, start))
        return Replacement{match->field->MacroExpression(), match->end};
    return std::nullopt;
}

std::optional<Replacement> ExpBlk_Search4Function(tsRDDTable* primary, QStringView text, qsizetype start)
{
    if (!primary || TokenAt(text, start).compare(u"TsSQLCol", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Without an opening bracket `open` is the text's size and the second search ends there too,
    // so the one test of `close` covers either missing bracket and guards the slice below.
    const qsizetype open = FindDelimiter(text, start, u'(');
    const qsizetype close = FindDelimiter(text, open, u')');
    if (close == text.size())
        return std::nullopt;

    QString queryName;
    QStringView column = text.sliced(open + 1, close - open - 1);
    if (const qsizetype comma = FindDelimiter(column, 0, u','); comma < column.size()) {
        queryName = UpperCase(TrimBlanks(column.first(comma))).remove(u'"').remove(u'\'');
        column = column.sliced(comma + 1);
    }
    // In `TsSQLCol(Orders, 3)+1` the brackets are at 8 and 18, the name becomes ORDERS and the
    // column 3. If that query has the ID 2, the result is `TSDSGetField(2,-3)` and the scan goes
    // on at 19, the plus sign.
    const tsSQLQuery* query = LocateSQLQuery(primary, queryName);
    if (!query)
        return std::nullopt;
    // A negative selector asks for the column by its position in the result.
    return Replacement{QString("TSDSGetField(%1,-%2)").arg(query->nID).arg(TrimBlanks(column)), close + 1};
}

std::optional<Replacement> ExpBlk_Search4Variable(const KnownNames& names, QStringView text, qsizetype start)
{
    const QStringView token = TokenAt(text, start);
    // Behind a replacement the scan can stand on a delimiter, where the token is empty and is not
    // looked up.
    if (const ExpressionVariable* variable = token.isEmpty() ? nullptr : names.Variable(token))
        return Replacement{variable->MacroExpression(), start + token.size()};
    return std::nullopt;
}

// The order decides between equal names: a field found here wins over a variable of the same name.
// A `TsSQLCol` whose query is not found falls through to the variables.
std::optional<Replacement> ReplacementAt(const KnownNames& names, QStringView text, qsizetype start)
{
    if (auto field = ExpBlk_Search4Field(names, text, start))
        return field;
    if (auto column = ExpBlk_Search4Function(names.Primary(), text, start))
        return column;
    return ExpBlk_Search4Variable(names, text, start);
}

/// Names compare as Qt compares them without regard to case.
QString Folded(QStringView name)
{
    // Filling the hashes and asking them must both go through this, or names that differ in case
    // would miss each other.
    return name.toString().toCaseFolded();
}

} // namespace

KnownNames::KnownNames(FieldList fields, const std::vector<ExpressionVariable*>& variables,
                       tsRDDTable* primary)
    : fields_(std::move(fields)), primary_(primary)
{
    // `fields` has been moved from, so only `fields_` may be read here. `insert` would overwrite
    // an earlier entry; the check for the key is what lets the first of Id and ID win.
    fieldsByName_.reserve(std::ssize(fields_));
    for (qsizetype at = 0; at < std::ssize(fields_); ++at)
        if (const QString key = Folded(fields_[at]->cAbsName); !fieldsByName_.contains(key))
            fieldsByName_.insert(key, at);
    variablesByName_.reserve(std::ssize(variables));
    for (const ExpressionVariable* variable : variables)
        if (const QString key = Folded(variable->cName); !variablesByName_.contains(key))
            variablesByName_.insert(key, variable);
}

std::shared_ptr<ExpressionField> KnownNames::SharedField(QStringView displayName) const
{
    const auto found = fieldsByName_.constFind(Folded(displayName));
    return found == fieldsByName_.cend() ? nullptr : fields_[*found];
}

const ExpressionField* KnownNames::Field(QStringView displayName) const
{
    // The temporary shared pointer ends here, but `fields_` still holds the field, so the plain
    // pointer is good for as long as this object lives.
    return SharedField(displayName).get();
}

const ExpressionVariable* KnownNames::Variable(QStringView name) const
{
    return variablesByName_.value(Folded(name));
}

QString RewriteNames(QStringView expression, const KnownNames& names)
{
    QString result;
    for (qsizetype at = 0; at < expression.size();) {
        if (const auto replacement = ReplacementAt(names, expression, at)) {
            result += replacement->text;
            at = replacement->end;
        } else {
            // The delimiter is copied along. For `f(x` without known names the first round copies
            // `f(` and goes on at 2; the second asks for two characters from there, of which `mid`
            // gives the one that is left, and `at` becomes 4, which ends the loop.
            const qsizetype behindDelimiter = NextTokenPos(expression, at) + 1;
            result += expression.mid(at, behindDelimiter - at);
            at = behindDelimiter;
        }
    }
    return result;
}

} // namespace tessaly
