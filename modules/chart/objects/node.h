#pragma once

#include "engine/support/errors.h"
#include "objects/schema.h"

#include <QByteArrayList>

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace tessaly::chart {

/// An object of the component: its properties, its fixed parts and the children that were made below it.
/// A property that its class lacks, or a value of the wrong type, raises an error.
class Node {
public:
    Node(ChartClass kind, Node* parent);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    /// Null when there is no such object, or no longer.
    static Node* Find(ChartHandle handle);

    ChartClass Kind() const { return kind_; }
    ChartHandle Handle() const { return handle_; }
    Node* Parent() const { return parent_; }

    ChartValue Access(Id id, int index = 0) const;
    void Assign(Id id, const ChartValue& value, int index = 0);
    bool IsAssigned(Id id) const { return values_.contains(id); }

    template <class Type>
    Type Get(Id id) const
    {
        return std::get<Type>(Access(id));
    }

    const std::map<Id, std::unique_ptr<Node>>& FixedParts() const { return parts_; }
    Node& Part(Id id) const { return *parts_.at(id); }

    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node& AddChild(ChartClass kind);
    /// Destroys the node if it is a child.
    void DeleteChild(const Node& child);

    /// Hands the message to the error callback of this node or of the nearest above it that has one.
    void ReportError(const QString& message) const;

    QByteArrayList blocks; ///< Of a stream.

private:
    const PropertySpec& Property(Id id) const;
    ChartValue AccessBlock(Id id, int index) const;
    void AssignBlock(const ChartValue& value, int index);
    void MoveChild(const Node& child, int position);
    void TellApart(Node& column) const;

    ChartClass kind_;
    ChartHandle handle_;
    Node* parent_;
    std::map<Id, ChartValue> values_;
    std::map<Id, std::unique_ptr<Node>> parts_;
    std::vector<std::unique_ptr<Node>> children_;
};

/// What an entry of the component does with a handle: nothing for one that names no object, and an error
/// goes to the object's error callback. Either way the result is then empty.
template <class Operation, class Result = std::invoke_result_t<Operation, Node&>>
Result WithNode(ChartHandle handle, Operation operation)
{
    if (Node* node = Node::Find(handle)) {
        try {
            return operation(*node);
        } catch (...) {
            node->ReportError(CurrentError().Description);
        }
    }
    return Result();
}

} // namespace tessaly::chart
