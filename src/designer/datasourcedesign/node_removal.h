#pragma once

#include "engine/expressions/expression_scope.h"
#include "engine/support/messages.h"
#include "engine/support/texts/source_design.h"

#include <algorithm>

// What deleting is alike for in a tree of tables and in a FROM tree.

namespace tessaly {

inline bool ConfirmDeletion(QWidget* owner, const ExpressionTable& table)
{
    const QString question =
        tsLangString(Text::DeleteTableLead) + table.cAbsName + tsLangString(Text::DeleteTableTail);
    return YesNo(owner, Text::DeleteTableCaption, question);
}

/// Closes and destroys a node that has a parent, and answers the position that it had there.
template <class Node>
int DestroyChild(Node& node)
{
    auto& siblings = node.oParent->aChildTables;
    const auto place = std::ranges::find(siblings, &node, [](const auto& sibling) { return sibling.get(); });
    const auto position = static_cast<int>(place - siblings.begin());
    node.Close();
    siblings.erase(place);
    return position;
}

} // namespace tessaly
