/*
 * Scans an expression text token by token for display names made of several parts. MatchName does
 * the matching; the searches built on it differ only in how many parts they allow, which
 * separators may join them, and whether names come from a list or a lookup. ReplaceFieldNames and
 * AnyToken walk the text with the same tokenizer, stepping over one separator after each token.
 */
#include "engine/datasources/field_names.h"

#include "engine/support/tokenizer.h"

#include <algorithm>

namespace tessaly {
namespace {

constexpr int maxNameParts = 4;

enum class Joined { ByPoints, ByAnySeparator };

std::optional<FieldMatch> MatchName(const FieldLookup& find, QStringView text, qsizetype start, int maxParts,
                                    Joined joined)
{
    qsizetype end = NextTokenPos(text, start);
    // Grows the candidate by one token per turn and stops at the first hit, so the shortest known
    // name wins: for a.b.c, a.b is tried before a.b.c. A single token is never looked up.
    for (int parts = 2; parts <= maxParts && end < text.size(); ++parts) {
        // The first separator must be a point in both modes. In "orders.ship date" the blank ends
        // the search by points, while the looser mode goes on to try the whole.
        if (text[end] != u'.' && (parts == 2 || joined == Joined::ByPoints))
            break;
        end = NextTokenPos(text, end + 1);
        if (const ExpressionField* field = find(text.sliced(start, end - start)))
            return FieldMatch{field, end};
    }
    return {};
}

std::optional<FieldMatch> MatchName(const FieldList& fields, QStringView text, qsizetype start, int maxParts,
                                    Joined joined)
{
    // The raw pointer outlives the temporary shared pointer because the list holds the field too,
    // so a match is good only while the list keeps it.
    const auto find = [&](QStringView name) { return FindField(fields, name).get(); };
    return MatchName(find, text, start, maxParts, joined);
}

} // namespace

std::shared_ptr<ExpressionField> FindField(const FieldList& fields, QStringView displayName)
{
    const auto found = std::ranges::find_if(fields, [&](const auto& field) {
        return displayName.compare(field->cAbsName, Qt::CaseInsensitive) == 0;
    });
    return found == fields.end() ? nullptr : *found;
}

std::optional<FieldMatch> OF_Search4RDDField(const FieldList& fields, QStringView text, qsizetype start)
{
    return MatchName(fields, text, start, 2, Joined::ByPoints);
}

std::optional<FieldMatch> ExpBlk_Search4LocalField(const FieldList& fields, QStringView text, qsizetype start)
{
    return MatchName(fields, text, start, maxNameParts, Joined::ByPoints);
}

std::optional<FieldMatch> ExpBlk_Search4LocalField(const FieldLookup& find, QStringView text, qsizetype start)
{
    return MatchName(find, text, start, maxNameParts, Joined::ByPoints);
}

std::optional<FieldMatch> OF_Search4SQLField(const FieldList& fields, QStringView text, qsizetype start)
{
    return MatchName(fields, text, start, maxNameParts, Joined::ByAnySeparator);
}

QString ReplaceFieldNames(QStringView text, const FieldList& fields, FieldMatcher matcher,
                          const std::function<QString(const ExpressionField&)>& replacement)
{
    QString result;
    for (qsizetype start = 0; start < text.size();) {
        const auto match = matcher(fields, text, start);
        const qsizetype end = match ? match->end : NextTokenPos(text, start);
        if (match)
            result += replacement(*match->field);
        else
            result += text.sliced(start, end - start);
        // The separator is copied unchanged. At the end of the text mid gives an empty view, where
        // sliced would be out of range.
        result += text.mid(end, 1);
        start = end + 1;
    }
    return result;
}

bool AnyToken(QStringView text, const std::function<bool(qsizetype start)>& test)
{
    for (qsizetype start = 0; start < text.size(); start = NextTokenPos(text, start) + 1) {
        if (test(start))
            return true;
    }
    return false;
}

bool NamesVariable(QStringView text, ExpressionScope& scope)
{
    const auto variables = scope.Variables();
    return AnyToken(text, [&](qsizetype start) {
        const QStringView token = text.sliced(start, NextTokenPos(text, start) - start);
        return std::ranges::any_of(variables, [&](const ExpressionVariable* variable) {
            return token.compare(variable->cName, Qt::CaseInsensitive) == 0;
        });
    });
}

} // namespace tessaly
