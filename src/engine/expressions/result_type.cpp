/*
 * Checks an expression's value against a mask of allowed types and words the message for a
 * mismatch. Both walk the same table, so a type added there is checked and named alike. The
 * display names of field types are a separate lookup.
 */
#include "engine/expressions/result_type.h"

#include "engine/support/language.h"
#include "engine/support/texts/expressions.h"
#include "platform/runtime/value.h"

#include <QStringList>

#include <algorithm>

namespace tessaly {

namespace {

struct ResultType {
    ResultTypeMask bit;
    ValueType type;
    TextId name;

    // Adding a bit that the mask already has changes nothing: 5 (logical or date) stays 5 with
    // date's 4, but becomes 7 with numeric's 2.
    bool IsIn(ResultTypeMask mask) const { return (mask | bit) == mask; }
};

constexpr ResultType resultTypes[] = {
    {ResultTypeMask::Logical, ValueType::Logical, Text::LogicalResult},
    {ResultTypeMask::Numeric, ValueType::Number, Text::NumericResult},
    {ResultTypeMask::Date, ValueType::Date, Text::DateResult},
    {ResultTypeMask::Text, ValueType::Text, Text::TextResult},
};

} // namespace

bool CheckValueType(ResultTypeMask allowed, const Value& value)
{
    // `Any` is 0 and contains no bit of the table, so it needs a test of its own.
    return allowed == ResultTypeMask::Any || std::ranges::any_of(resultTypes, [&](const ResultType& result) {
               return result.IsIn(allowed) && result.type == value.Type();
           });
}

QString TypeErrorMsg(ResultTypeMask allowed)
{
    QStringList names;
    // The names come in the order of the table, whatever the order in which the mask was combined.
    for (const ResultType& result : resultTypes) {
        if (result.IsIn(allowed))
            names.append(tsLangString(result.name));
    }
    return tsLangString(Text::WrongResultStart) + names.join(tsLangString(Text::WrongResultOr)) +
           tsLangString(Text::WrongResultEnd);
}

QString TsConvertTypeToText(QChar fieldType)
{
    // The letters are matched in upper case only; "n" counts as unknown.
    switch (fieldType.unicode()) {
    case u'N': return tsLangString(Text::NumericFieldType);
    case u'C': return tsLangString(Text::CharacterFieldType);
    case u'D': return tsLangString(Text::DateFieldType);
    case u'L': return tsLangString(Text::LogicalFieldType);
    case u'M': return tsLangString(Text::MemoFieldType);
    default: return tsLangString(Text::UnknownFieldType);
    }
}

} // namespace tessaly
