/*
 * Implements the tree of chart objects, in which nodes own their parts and children and are found
 * from outside by handle. A node stores only the values that were set; reads fall back to parts,
 * then to computed properties, and last to the schema's initial value or shade. Writes are checked
 * against the type of that initial value. The handle map keeps raw pointers, which the constructor
 * enters and the destructor removes, so a node must not change its address while it lives.
 */
#include "objects/node.h"

#include "engine/support/language.h"
#include "engine/support/texts/graphs.h"
#include "objects/palette.h"
#include "platform/runtime/error.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <unordered_map>
#include <utility>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

std::unordered_map<ChartHandle, Node*> living;
// Handles count up from 1 and are not reused before the counter wraps, so a handle kept after
// deletion finds nothing rather than a newer object.
std::uint32_t lastHandle = 0;

[[noreturn]] void Raise(TextId complaint, Id id)
{
    // The class is shown as four hexadecimal digits and the rest of the id in decimal: 0x0003000C
    // reads "0003 / 12".
    const auto number = static_cast<std::uint32_t>(id);
    throw Error(tsLangString(complaint) +
                QString("%1 / %2").arg(number >> 16, 4, 16, QChar('0')).arg(number & 0xFFFF));
}

template <class Type>
const Type& Expect(const ChartValue& value, Id id)
{
    if (!std::holds_alternative<Type>(value))
        Raise(Text::WrongChartValue, id);
    return std::get<Type>(value);
}

} // namespace

Node::Node(ChartClass kind, Node* parent) : kind_(kind), handle_(ChartHandle{++lastHandle}), parent_(parent)
{
    // The table covers all classes, so each node picks the parts whose id carries its own class.
    // Parts build their own parts in turn, which is how an axis gets its fonts.
    for (const PartSpec& part : Parts()) {
        if (ClassOf(part.id) == kind)
            parts_.emplace(part.id, std::make_unique<Node>(part.kind, this));
    }
    if (kind == ChartClass::Graph)
        Part(GraphTitleFont).Assign(FontBold, true);
    // Registering comes last: if something above throws, the destructor does not run, and an
    // earlier entry would be left pointing at freed memory.
    living.emplace(handle_, this);
}

Node::~Node()
{
    living.erase(handle_);
}

Node* Node::Find(ChartHandle handle)
{
    const auto found = living.find(handle);
    return found == living.end() ? nullptr : found->second;
}

const PropertySpec& Node::Property(Id id) const
{
    const PropertySpec* property = FindProperty(kind_, id);
    if (!property)
        Raise(Text::NoSuchChartProperty, id);
    return *property;
}

ChartValue Node::Access(Id id, int index) const
{
    if (const auto value = values_.find(id); value != values_.end())
        return value->second;
    if (const auto part = parts_.find(id); part != parts_.end())
        return part->second->handle_;
    // An index outside the columns gives None, not an error.
    if (kind_ == ChartClass::Graph && id == GraphColumn)
        return 0 <= index && index < std::ssize(children_) ? children_[index]->handle_ : ChartHandle::None;
    if (kind_ == ChartClass::Stream &&
        (id == StreamBlockCount || id == StreamBlockLength || id == StreamBlock))
        return AccessBlock(id, index);

    const PropertySpec& property = Property(id);
    // A shade is worked out on each read, so it follows later changes of the first fill colour.
    // With the fill at 47, 116, 192, a shade of -0.12 gives 41, 102, 169.
    return property.shade ? Shade(Get<Color>(ColumnColorFill1), *property.shade) : property.initial;
}

ChartValue Node::AccessBlock(Id id, int index) const
{
    if (id == StreamBlock)
        return blocks.value(index);
    // For an index out of range value() yields an empty array, so the length reads as 0.
    return static_cast<int>(id == StreamBlockCount ? blocks.size() : blocks.value(index).size());
}

void Node::Assign(Id id, const ChartValue& value, int index)
{
    // A position is carried out as a move and never stored. For ordinary properties the type must
    // match exactly: AxisYMax starts as a double, so an int 100 is refused.
    if (kind_ == ChartClass::Column && id == ColumnPosInGraph)
        parent_->MoveChild(*this, Expect<int>(value, id));
    else if (kind_ == ChartClass::Stream && id == StreamBlock)
        AssignBlock(value, index);
    else if (value.index() == Property(id).initial.index())
        values_[id] = value;
    else
        Raise(Text::WrongChartValue, id);
}

void Node::AssignBlock(const ChartValue& value, int index)
{
    const QByteArray& bytes = Expect<QByteArray>(value, StreamBlock);
    // Blocks have to arrive without gaps: with three blocks present, index 3 appends, a lower one
    // replaces and 4 raises an error.
    if (index < 0 || index > blocks.size())
        Raise(Text::WrongChartValue, StreamBlock);
    if (index == blocks.size())
        blocks.append(bytes);
    else
        blocks[index] = bytes;
}

Node& Node::AddChild(ChartClass kind)
{
    auto child = std::make_unique<Node>(kind, this);
    // This runs before the child joins the list, so the new column is not compared with itself.
    if (kind == ChartClass::Column)
        TellApart(*child);
    return *children_.emplace_back(std::move(child));
}

/// Gives a new column the first colour that no other has, and a symbol to go with it for black-and-white
/// print.
void Node::TellApart(Node& column) const
{
    using enum GraphSymbol;
    constexpr GraphSymbol symbols[] = {CircleFilled,         SquareFilled,  DiamondFilled, TriangleTopFilled,
                                       TriangleBottomFilled, Circle,        Square,        Diamond,
                                       TriangleTop,          TriangleBottom};
    // No eye tells more colours apart, and searching them would only cost time.
    constexpr int coloursSearched = 100;

    int number = static_cast<int>(children_.size());
    if (number < coloursSearched) {
        std::vector<Color> taken;
        taken.reserve(children_.size());
        for (const auto& other : children_)
            taken.push_back(other->Get<Color>(ColumnColorFill1));
        // A colour freed by a deleted or recoloured column is used again: if numbers 0, 1 and 3
        // are taken, the new column gets 2. The symbol follows the same number and repeats after
        // ten.
        for (number = 0; std::ranges::count(taken, SeriesColor(number)) > 0;)
            ++number;
    }
    column.Assign(ColumnColorFill1, SeriesColor(number));
    column.Assign(ColumnSymbol, static_cast<int>(symbols[number % std::size(symbols)]));
}

void Node::DeleteChild(const Node& child)
{
    // Surplus columns go from the back, so that is where the search starts.
    const auto found =
        std::ranges::find(children_ | std::views::reverse, &child, &std::unique_ptr<Node>::get);
    // The base of a reverse iterator lies one past the element it refers to, hence the step back.
    // The erase destroys the node, so `child` must not be used afterwards.
    if (found != children_.rend())
        children_.erase(std::prev(found.base()));
}

void Node::MoveChild(const Node& child, int position)
{
    if (position < 0 || position >= std::ssize(children_))
        Raise(Text::WrongChartValue, ColumnPosInGraph);
    const auto from = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    // The pointer is taken out before the erase, which would otherwise destroy the node. The
    // position counts in the list without it: moving A to 2 in A B C D gives B C A D.
    auto moved = std::move(*from);
    children_.erase(from);
    children_.insert(children_.begin() + position, std::move(moved));
}

void Node::ReportError(const QString& message) const
{
    for (const Node* node = this; node; node = node->parent_) {
        if (const auto callback = node->Get<ChartCallback::Notify>(ErrorCallback)) {
            // The report lives on the stack, so its handle is valid only during the callback,
            // which has to read source and message before it returns. The source is the node that
            // failed, even if the callback belongs to one above it.
            Node report(ChartClass::ErrorReport, nullptr);
            report.Assign(ErrorSource, handle_);
            report.Assign(ErrorMessage, message);
            callback(report.handle_);
            return;
        }
    }
}

} // namespace tessaly::chart
