/*
 * Paints a graph on the design canvas and edits its list of columns for the wizard. Positions
 * count from 1 while `aCols` counts from 0, so inserting and deleting check the range before they
 * subtract 1. The graph owns its columns through pointers, so a reference to one stays valid while
 * others come and go.
 */
#include "engine/drawobjects/object_properties.h"
#include "engine/graphs/graph.h"
#include "engine/support/language.h"
#include "engine/support/texts/graphs.h"
#include "platform/graphics/page_record.h"
#include "platform/runtime/error.h"

// A graph on the design canvas, and what the wizard does to its columns.

namespace tessaly {
namespace {

void CheckPosition(int position, std::ptrdiff_t last)
{
    if (position < 1 || position > last)
        throw Error(tsLangString(Text::NoSuchGraphColumn) + QString::number(position));
}

} // namespace

void tsGraph::PaintBody(DeviceContext& context, const PaintOptions& options) const
{
    tsRectangle::PaintBody(context, options);
    // Merely viewing a report in the designer changes nothing that it saves.
    DisplayAsStored(context, {WinLeft(), WinTop(), WinRight(), WinBottom()});
}

bool tsGraph::CanPerformEditAction(std::optional<EditActionCode> action) const
{
    return action == EditActionCode::Delete;
}

std::vector<ObjectProperty> tsGraph::Properties() const
{
    std::vector<ObjectProperty> properties = tsRectangle::Properties();
    properties.push_back(ObjectProperty::GraphWizard);
    return properties;
}

tsGraphColumn& tsGraph::AddColumn(const ColInfo& info)
{
    return *aCols.emplace_back(std::make_unique<tsGraphColumn>(*this, info));
}

tsGraphColumn& tsGraph::InsertColumn(const ColInfo& info, int position)
{
    // One past the end is allowed here: with three columns, position 4 appends and 5 throws.
    CheckPosition(position, std::ssize(aCols) + 1);
    tsGraphColumn& column =
        **aCols.insert(aCols.begin() + (position - 1), std::make_unique<tsGraphColumn>(*this, info));
    column.SetPosInGraph(position);
    return column;
}

void tsGraph::DeleteColumn(int position)
{
    CheckPosition(position, std::ssize(aCols));
    // Erasing also destroys the column, and those behind it move down one position.
    aCols.erase(aCols.begin() + (position - 1));
}

void tsGraph::SwapXAxisAndColFonts()
{
    if (aCols.empty())
        return;
    // Copied first, because the next line overwrites it. The axis takes only the first column's
    // style, so a second call undoes the swap only if all columns shared one.
    const GraphFontStyle labels = oAxisX->oLabelFont.Style();
    oAxisX->oLabelFont.SetStyle(aCols.front()->oTitleFont.Style());
    for (const auto& column : aCols)
        column->oTitleFont.SetStyle(labels);
}

} // namespace tessaly
