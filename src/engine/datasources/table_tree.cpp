/*
 * Proposes the fields that relate a table to its parent, and raises errors for trees that cannot
 * be read.
 */
#include "engine/datasources/table_tree.h"

#include "engine/support/language.h"
#include "engine/support/texts/datasources.h"
#include "platform/runtime/error.h"

namespace tessaly {

std::optional<RelationProposal> ProposeRelation(ExpressionTable& table, ExpressionTable& parent)
{
    FieldList ownFields;
    FieldList parentFields;
    parent.AddFields2List(parentFields);
    table.AddFields2List(ownFields);
    if (ownFields.empty() || parentFields.empty())
        return {};

    // The table's own order decides: own fields Name, ID against the parent's ID, Name give Name.
    for (const auto& own : ownFields) {
        for (const auto& other : parentFields) {
            if (own->cName.compare(other->cName, Qt::CaseInsensitive) == 0)
                return RelationProposal{own, other, true};
        }
    }
    // Both lists have a first field, as empty ones returned above. The false flag marks a mere
    // guess.
    return RelationProposal{ownFields.front(), parentFields.front(), false};
}

void RaiseTablesTooDeep()
{
    throw Error(tsLangString(Text::TablesTooDeep));
}

void RaiseUnknownTableClass(const QString& className)
{
    throw Error(tsLangString(Text::UnknownTableClass) + className);
}

} // namespace tessaly
