#pragma once

#include "engine/expressions/expression_scope.h"
#include "engine/support/record_reader.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstddef>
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

/// Reading, connecting and destroying a tree all recurse, so no file may nest tables deeper than this.
inline constexpr int maxTableDepth = 256;

/// Raises the error for a tree that nests its tables deeper than `maxTableDepth`.
[[noreturn]] void RaiseTablesTooDeep();

/// The tree whose root is the first table; null for no tables. Below each table go, in their order, the
/// tables that name it as their parent and that no table before it in the tree has taken.
template <class Node>
std::unique_ptr<Node> LinkByParentName(std::vector<std::unique_ptr<Node>> tables)
{
    if (tables.empty())
        return nullptr;
    auto root = std::move(tables.front());
    const auto key = [](const QString& name) { return name.trimmed().toCaseFolded(); };
    QHash<QString, std::vector<std::size_t>> waiting;
    for (std::size_t index = 1; index < tables.size(); ++index)
        waiting[key(tables[index]->cParentName)].push_back(index);

    // Depth first, as the tables were always linked, but without recursion: a chain of them is as long as the
    // file makes it.
    struct Visit {
        Node* node;
        std::size_t nextChild = 0;
    };
    std::vector<Visit> path;
    const auto enter = [&](Node& parent) {
        if (std::ssize(path) > maxTableDepth)
            RaiseTablesTooDeep();
        for (const std::size_t index : waiting.take(key(parent.cAbsName))) {
            tables[index]->oParent = &parent;
            parent.aChildTables.push_back(std::move(tables[index]));
        }
        path.push_back({&parent});
    };
    enter(*root);
    while (!path.empty()) {
        Visit& top = path.back();
        if (top.nextChild == top.node->aChildTables.size())
            path.pop_back();
        else
            enter(*top.node->aChildTables[top.nextChild++]);
    }
    return root;
}

/// Reads how many children a node has. Only a damaged file nests tables deeply enough to threaten the stack.
template <class Node>
int ReadChildCount(RecordReader& file, const Node& node)
{
    int depth = 0;
    for (const Node* above = node.oParent; above; above = above->oParent)
        ++depth;
    if (depth > maxTableDepth)
        RaiseTablesTooDeep();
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
