/*
 * Exports the entry points of the object library and owns the single root node, below which graphs
 * and streams are made. Callers hold handles, not pointers; work on an object goes through
 * WithNode, which turns a dead handle into an empty result and an exception into a report to the
 * error callback.
 */
#include "objects/node.h"
#include "objects/stream.h"

#include <QScopeGuard>

#include <memory>

// What the object library exports.

using namespace tessaly;
using namespace tessaly::chart;

namespace {

std::unique_ptr<Node> rootNode;

// Fixed parts such as axes and fonts are refused here, because the Node constructor makes them
// along with their parent.
bool CanHold(const Node& parent, ChartClass kind)
{
    if (parent.Kind() == ChartClass::Root)
        return kind == ChartClass::Graph || kind == ChartClass::Stream;
    return parent.Kind() == ChartClass::Graph && kind == ChartClass::Column;
}

ChartHandle Convert(Node& root, const Node& source, ChartClass kind, void (*fill)(const Node&, Node&))
{
    Node& copy = root.AddChild(kind);
    // If filling throws, as with a damaged stream, the guard deletes the half-filled copy before
    // WithNode reports the error on the source.
    auto undo = qScopeGuard([&] { root.DeleteChild(copy); });
    fill(source, copy);
    undo.dismiss();
    return copy.Handle();
}

} // namespace

extern "C" {

ChartEntry::New oNew;
ChartEntry::Del oDel;
ChartEntry::Copy oCopy;
ChartEntry::Access oAccess;
ChartEntry::Assign oAssign;
ChartEntry::Walk oWalk;

ChartHandle oNew(ChartClass kind, ChartHandle parent)
{
    // A request for a second root falls through to CanHold, which refuses it, so there is one root
    // at most until it is deleted.
    if (kind == ChartClass::Root && !rootNode) {
        rootNode = std::make_unique<Node>(kind, nullptr);
        return rootNode->Handle();
    }
    return WithNode(parent, [&](Node& node) {
        return CanHold(node, kind) ? node.AddChild(kind).Handle() : ChartHandle::None;
    });
}

void oDel(ChartHandle object)
{
    WithNode(object, [](Node& node) {
        // A fixed part has a parent but is not among its children, so DeleteChild leaves it in
        // place.
        if (node.Parent())
            node.Parent()->DeleteChild(node);
        else if (&node == rootNode.get())
            rootNode.reset();
    });
}

ChartHandle oCopy(ChartHandle root, ChartHandle source, ChartCopy mode)
{
    if (!rootNode || root != rootNode->Handle())
        return ChartHandle::None;
    return WithNode(source, [&](Node& node) {
        if (mode == ChartCopy::GraphToStream && node.Kind() == ChartClass::Graph)
            return Convert(*rootNode, node, ChartClass::Stream, WriteStream);
        if (mode == ChartCopy::StreamToGraph && node.Kind() == ChartClass::Stream)
            return Convert(*rootNode, node, ChartClass::Graph, ReadStream);
        return ChartHandle::None;
    });
}

ChartValue oAccess(ChartHandle object, ChartPropertyId property, int index)
{
    return WithNode(object, [&](Node& node) { return node.Access(property, index); });
}

void oAssign(ChartHandle object, ChartPropertyId property, const ChartValue& value, int index)
{
    WithNode(object, [&](Node& node) { node.Assign(property, value, index); });
}

std::vector<ChartHandle> oWalk(ChartHandle parent)
{
    return WithNode(parent, [](Node& node) {
        std::vector<ChartHandle> handles;
        for (const auto& child : node.Children())
            handles.push_back(child->Handle());
        return handles;
    });
}

} // extern "C"
