#pragma once

#include "engine/expressions/expression_scope.h"
#include "engine/support/record_reader.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the tree of DBF tables and the tree of FROM tables have in common. A node has `cAbsName`,
// `cParentName`, `oParent` and `aChildTables`.

namespace tessaly {

// The widths of lengths and counts in the records of data sources and their nodes
inline constexpr int sourceLengthWidth = 10;
inline constexpr int sourceCountWidth = 5;

/// Calls `visit` for the node and all below it, parents before children.
template <class Node, class Visit>
void ForEachNode(Node& node, const Visit& visit)
{
    visit(node);
    for (const auto& child : node.aChildTables)
        ForEachNode<Node>(*child, visit);
}

/// Moves below `parent` the tables that name it as their parent, and so on down.
template <class Node>
void AdoptChildren(Node& parent, std::vector<std::unique_ptr<Node>>& tables)
{
    for (auto& table : tables) {
        if (table &&
            table->cParentName.trimmed().compare(parent.cAbsName.trimmed(), Qt::CaseInsensitive) == 0) {
            table->oParent = &parent;
            parent.aChildTables.push_back(std::move(table));
        }
    }
    for (const auto& child : parent.aChildTables)
        AdoptChildren(*child, tables);
}

/// The tree whose root is the first table; null for no tables.
template <class Node>
std::unique_ptr<Node> LinkByParentName(std::vector<std::unique_ptr<Node>> tables)
{
    if (tables.empty())
        return nullptr;
    auto root = std::move(tables.front());
    AdoptChildren(*root, tables);
    return root;
}

/// Reads how many children a node has. Only a damaged file nests tables deeply enough to threaten the stack.
template <class Node>
int ReadChildCount(RecordReader& file, const Node& node)
{
    constexpr int maxDepth = 256;
    int depth = 0;
    for (const Node* above = node.oParent; above; above = above->oParent)
        ++depth;
    if (depth > maxDepth)
        RaiseDamagedFile();
    return file.ReadCount(sourceCountWidth);
}

/// Two fields that might relate a table to its parent.
struct RelationProposal {
    std::shared_ptr<ExpressionField> own;
    std::shared_ptr<ExpressionField> parent;
    bool sameName = false;
};

/// The first field that both tables have, else the first of each; nothing when either has no fields.
std::optional<RelationProposal> ProposeRelation(ExpressionTable& table, ExpressionTable& parent);

/// Raises the error for a stored node whose class is not known.
[[noreturn]] void RaiseUnknownTableClass(const QString& className);

} // namespace tessaly
