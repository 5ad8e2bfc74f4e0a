/*
 * Shows the graph's columns as a tree and turns the popup commands on its lines into changes of
 * the graph. A line carries the position and value number that its command needs. A change to the
 * columns ends in NoteChanged, which sets lChanged and rebuilds the tree, so that the positions in
 * the lines stay true. TabExiting looks at lChanged to decide whether the sample needs new data.
 * The page also owns the floating field list, whose callbacks add columns and untick its check
 * box.
 */
#include "designer/graphwizard/gw_cols_dlg.h"

#include "designer/graphwizard/gw_col_title_dlg.h"
#include "engine/expressions/expression_request.h"
#include "engine/graphs/graph.h"
#include "engine/model/base_section.h"
#include "engine/support/language.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/graph_wizard.h"
#include "platform/runtime/text_rules.h"
#include "ui/controls/hierarchical_list_box.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace tessaly {

/// A line of the tree of columns.
struct tsGWColCfgItem : tsHLB_Item {
    // Doubles as the line's picture, so the order matters: Value is 4, which std::min brings down
    // to Title, 3, and the strip has three rows.
    enum Kind { Graph = 1, Column, Title, Value };

    /// Titles and values share the last picture of the strip.
    tsGWColCfgItem(const QString& text, Kind lineKind, int position = 0, int number = 0)
        : tsHLB_Item(text, std::min(lineKind, Title)), kind(lineKind), nPos(position), valueNumber(number)
    {
    }

    Kind kind;
    int nPos; ///< of its column
    // Stays 0 except on value lines, as nPos does on the root, which belongs to no column.
    int valueNumber;
};

namespace {

using namespace forms;
using Line = tsGWColCfgItem;

constexpr int pictureRows = 3;
constexpr int pictureColumns = 2;

constexpr Control controls[] = {
    {"Illustration", Picture, {7, 19, 77, 110}, Image("graph/columns_page")},
    {"DataPointText", Label, {92, 8, 130, 10}, Text::GraphColumnTree},
    {"ColsListBox", Custom<tsHierarchicalListBox>, {92, 19, 200, 126}},
    {"LabelsText", Label, {7, 154, 81, 10}, Text::GraphRowLabels, AlignRight},
    {"XAxisLabelEdit", Edit, {92, 152, 177, 13}, ReadOnly},
    {"XAxisLabelBtn", Button, {272, 150, 20, 16}, Text::GraphLabelCaption, Image("graph/formula")},
    {"FieldListBtn", CheckBox, {226, 7, 66, 11}, Text::GraphShowFields},
};

// Turns a position, counted from 1, into an index from 0. The position must belong to an existing
// column; the one from PositionBehind is already too far.
tsGraphColumn& ColumnAt(const tsGraph& graph, int position)
{
    return *graph.Columns().at(position - 1);
}

// The position for a column added at the end: 4 for a graph with three columns, 1 for an empty
// one. BuildHierarchy also uses it as the bound of its loop.
int PositionBehind(const tsGraph& graph)
{
    return static_cast<int>(graph.Columns().size()) + 1;
}

std::shared_ptr<Line> LinesOf(const tsGraphColumn& column, int position)
{
    auto line =
        std::make_shared<Line>(tsLangString(Text::GraphTreeColumn).arg(position), Line::Column, position);
    line->aAttribs.push_back(std::make_shared<Line>(tsLangString(Text::GraphTreeTitle).arg(column.Title()),
                                                    Line::Title, position));
    for (int number = 1; number <= maxColumnDepth; ++number) {
        const QString& expression = column.GetValueExp(number);
        // The first value is listed even when blank, so it can still be edited. A later blank one
        // is left out, but the others keep their own numbers.
        if (number > 1 && IsBlankText(expression))
            continue;
        const QString text = tsLangString(Text::GraphTreeValue).arg(QString::number(number), expression);
        line->aAttribs.push_back(std::make_shared<Line>(text, Line::Value, position, number));
    }
    return line;
}

tsHLB_Item::List BuildHierarchy(const tsGraph& graph)
{
    auto root = std::make_shared<Line>(tsLangString(Text::GraphTreeRoot), Line::Graph);
    for (int position = 1; position < PositionBehind(graph); ++position)
        root->aKids.push_back(LinesOf(ColumnAt(graph, position), position));
    return {root};
}

} // namespace

constexpr FormTable tsGWColsDialog{"tsGWColsDlg", GraphPage::extent, Text::GraphColumnsPage, controls,
                                   "Drawing Tools"};

tsGWColsDlg::tsGWColsDlg(QWidget& wizard, EditedGraph& edited)
    : GraphPage(tsGWColsDialog, wizard, edited), oFieldList(wizard, edited)
{
    auto& tree = Get<tsHierarchicalListBox>("ColsListBox");
    tree.SetBMP("trees/graph_columns", pictureRows, pictureColumns);
    // The cast relies on the tree being given nothing but the lines of BuildHierarchy, which are
    // all tsGWColCfgItem.
    tree.HLBRButtonDown = [this](tsHLB_Item& line) {
        tsPopUpMenu(this, PopUpFor(static_cast<Line&>(line))).Show();
    };
    WhenClicked("XAxisLabelBtn", [this] { OnXAxisLabelBtn(); });
    WhenClicked("FieldListBtn", [this] { FollowFieldListBtn(); });

    oFieldList.AddColumn = [this](const QString& expression, const QString& title) {
        InsertColumn(PositionBehind(Graph()), title, Compiled(expression));
    };
    oFieldList.HideFieldList = [this] {
        SetChecked("FieldListBtn", false);
        FollowFieldListBtn();
    };
}

void tsGWColsDlg::TabSelected()
{
    lChanged = false;
    Refresh();
    // The active section may have changed on the data source page since the last visit, so the
    // fields are read again before the list is shown.
    oFieldList.InitFieldList();
    FollowFieldListBtn();
}

void tsGWColsDlg::TabExiting()
{
    // The check box keeps its tick, so the list opens again on the next visit.
    oFieldList.SetShown(false);
    if (lChanged) {
        Graph().Zap();
        Graph().Fetch();
    }
}

void tsGWColsDlg::Refresh()
{
    Get<tsHierarchicalListBox>("ColsListBox").SetHierarchy(BuildHierarchy(Graph()));
    SetTextValue("XAxisLabelEdit", Graph().oAxisX->cGetLabel);
}

void tsGWColsDlg::NoteChanged()
{
    lChanged = true;
    Refresh();
}

void tsGWColsDlg::FollowFieldListBtn()
{
    oFieldList.SetShown(IsChecked("FieldListBtn"));
}

std::vector<PopUpItem> tsGWColsDlg::PopUpFor(const Line& line)
{
    // Copies the position and number into the command instead of referring to the line, because
    // the command may rebuild the tree and replace its lines.
    const auto item = [this](TextId caption, auto command, auto... arguments) {
        return PopUpItem{tsLangString(caption), [=, this] { (this->*command)(arguments...); }};
    };
    switch (line.kind) {
    case Line::Graph:
        return {item(Text::GraphAddColumn, &tsGWColsDlg::AskForColumn, PositionBehind(Graph()))};
    case Line::Title: return {item(Text::GraphEditTitle, &tsGWColsDlg::EditTitle, line.nPos)};
    case Line::Value:
        return {item(Text::GraphEditValue, &tsGWColsDlg::EditValue, line.nPos, line.valueNumber)};
    case Line::Column: break;
    }

    std::vector items{item(Text::GraphInsertColumn, &tsGWColsDlg::AskForColumn, line.nPos),
                      item(Text::GraphDeleteColumn, &tsGWColsDlg::DeleteColumn, line.nPos)};
    // Another value is offered only while the last of the maxColumnDepth places is blank, so a
    // full column never gets to AddValue.
    if (IsBlankText(ColumnAt(Graph(), line.nPos).GetValueExp(maxColumnDepth)))
        items.insert(items.end(),
                     {PopUpItem{}, item(Text::GraphAddValue, &tsGWColsDlg::AddValue, line.nPos)});
    return items;
}

// Keeps the text, which is shown and edited again later, beside the block that the active section
// makes of it.
GraphExpression tsGWColsDlg::Compiled(const QString& text) const
{
    return {text, edited_.ActiveSection().ExpBlk(text)};
}

// Nothing comes back when the prompt gives no text, and the callers then leave the graph as it
// was.
std::optional<GraphExpression> tsGWColsDlg::Build(const ExpressionRequest& request)
{
    const std::optional<QString> text = CurrentPrompts().BuildExpression(this, request);
    return text ? std::optional(Compiled(*text)) : std::nullopt;
}

std::optional<GraphExpression> tsGWColsDlg::AskForValue(const QString& present)
{
    return Build({.caption = tsLangString(Text::GraphValueCaption),
                  .section = edited_.ActiveSection(),
                  .expression = present,
                  .allowEmpty = false,
                  .resultTypes = ResultTypeMask::Numeric | ResultTypeMask::Date,
                  .askIfInvalid = true});
}

/// The wizard keeps one title font for all columns.
void tsGWColsDlg::InsertColumn(int position, const QString& title, const GraphExpression& value)
{
    // Looked up before the insertion: a column inserted at position 1 would otherwise be taken as
    // its own model. An empty graph has no font to copy.
    const tsGraphColumn* first = Graph().Columns().empty() ? nullptr : &ColumnAt(Graph(), 1);
    tsGraphColumn& column = Graph().InsertColumn({title, {value}}, position);
    if (first)
        column.oTitleFont.SetStyle(first->oTitleFont.Style());
    NoteChanged();
}

// The expression's own text serves as the first title; EditTitle can change it afterwards.
void tsGWColsDlg::AskForColumn(int position)
{
    if (const auto value = AskForValue())
        InsertColumn(position, value->text, *value);
}

// The columns behind move up, so the tree has to be rebuilt: after deleting 2 of 3, the old third
// is at position 2.
void tsGWColsDlg::DeleteColumn(int position)
{
    Graph().DeleteColumn(position);
    NoteChanged();
}

void tsGWColsDlg::EditTitle(int position)
{
    tsGraphColumn& column = ColumnAt(Graph(), position);
    tsGWColTitleDlg dialog(this, column.Title());
    if (dialog.Show() == Accepted) {
        column.SetTitle(dialog.Title());
        NoteChanged();
    }
}

void tsGWColsDlg::AddValue(int position)
{
    if (const auto value = AskForValue()) {
        ColumnAt(Graph(), position).SetNextGetValue(*value);
        NoteChanged();
    }
}

void tsGWColsDlg::EditValue(int position, int number)
{
    tsGraphColumn& column = ColumnAt(Graph(), position);
    if (const auto value = AskForValue(column.GetValueExp(number))) {
        column.SetGetValue(*value, number);
        NoteChanged();
    }
}

void tsGWColsDlg::OnXAxisLabelBtn()
{
    const auto label = Build({.caption = tsLangString(Text::GraphLabelCaption),
                              .section = edited_.ActiveSection(),
                              .expression = Graph().oAxisX->cGetLabel,
                              .askIfInvalid = true});
    // The tree has no line for the label, and keeps the lists that the user has opened or closed.
    if (label) {
        Graph().oAxisX->SetAxisInfo(*label);
        SetTextValue("XAxisLabelEdit", label->text);
        lChanged = true;
    }
}

} // namespace tessaly
