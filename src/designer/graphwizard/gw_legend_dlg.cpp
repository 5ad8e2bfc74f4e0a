/*
 * Builds the wizard page for a graph's legend. The constructor ties the controls to properties of
 * the graph's one legend object through the binders of `SamplePage`, which load the controls and
 * write changes back. The font is the exception: it belongs to the X axis or to the columns, so
 * its button asks `SeriesFonts`. `FollowSettings` then keeps the controls in step with whether the
 * legend is shown.
 */
#include "designer/graphwizard/gw_legend_dlg.h"

#include "engine/graphs/graph.h"
#include "engine/support/texts/graph_wizard.h"

#include <utility>

namespace tessaly {
namespace {

using namespace forms;
using Legend = tsGraphLegend;

constexpr Control controls[] = {
    SamplePage::sampleControl,
    {"VisibleBtn", CheckBox, {150, 6, 70, 11}, Text::GraphShowLegend, TextLeft},
    {"Sep1", Separator, {150, 22, 142, 9}, Text::GraphLegendPlace},
    {"TopBtn", RadioButton, {208, 35, 26, 20}, Text::GraphLegendAbove, Image("arrows/up")},
    {"LeftBtn", RadioButton, {179, 58, 26, 20}, Text::GraphLegendLeft, Image("arrows/left")},
    {"BestBtn", RadioButton, {208, 58, 26, 20}, Text::GraphLegendBest, Image("graph/best_place")},
    {"RightBtn", RadioButton, {237, 58, 26, 20}, Text::GraphLegendRight, Image("arrows/right")},
    {"BottomBtn", RadioButton, {208, 81, 26, 20}, Text::GraphLegendBelow, Image("arrows/down")},
    {"Sep2", Separator, {150, 103, 142, 8}},
    {"BorderColorBtn", Button, {179, 113, 26, 16}, Text::GraphBorderColor, Image("graph/line_color")},
    {"BkGndColorBtn", Button, {208, 113, 26, 16}, Text::GraphBackColor, Image("graph/fill_color")},
    {"LegendFontBtn", Button, {237, 113, 26, 16}, Text::GraphLegendFont, Image("graph/font")},
};

constexpr std::pair<const char*, LegendPosition> positionButtons[] = {
    {"TopBtn", LegendPosition::Top},       {"LeftBtn", LegendPosition::Left},
    {"BestBtn", LegendPosition::Best},     {"RightBtn", LegendPosition::Right},
    {"BottomBtn", LegendPosition::Bottom},
};

/// A position that is none of the four sides counts as the best one.
GraphSetting<LegendPosition> PositionOf(Legend& legend)
{
    const auto get = [&legend] {
        const bool onSide =
            legend.IsOnTop() || legend.IsOnLeft() || legend.IsOnBottom() || legend.IsOnRight();
        return onSide ? legend.Position() : LegendPosition::Best;
    };
    // Both functions refer to the legend itself and not to a local of this call, so they stay
    // usable after the return for as long as the legend lives.
    return {get, [&legend](LegendPosition position) { legend.SetPosition(position); }};
}

} // namespace

// The `extern` declaration in the header gives this table external linkage. Without it,
// `constexpr` would keep the table private to this unit.
constexpr FormTable tsGWLegendDialog{"tsGWLegendDlg", GraphPage::extent, Text::GraphLegendPage, controls,
                                     "Drawing Tools"};

tsGWLegendDlg::tsGWLegendDlg(QWidget& wizard, EditedGraph& edited)
    : SamplePage(tsGWLegendDialog, wizard, edited)
{
    Legend& legend = *Graph().oLegend;
    BindCheckBox("VisibleBtn", SettingOf(legend, &Legend::Visible, &Legend::SetVisible));
    // The five buttons share one property. On loading, each compares it with its own position:
    // with `Left` stored, "LeftBtn" is checked and the other four are cleared.
    for (const auto& [button, position] : positionButtons)
        BindChoice(button, PositionOf(legend), position);
    BindColorButton("BorderColorBtn", SettingOf(legend, &Legend::ColorOutLine, &Legend::SetColorOutLine));
    BindColorButton("BkGndColorBtn", SettingOf(legend, &Legend::ColorBack, &Legend::SetColorBack));
    BindFontButton("LegendFontBtn", [this] { return SeriesFonts(); });
}

void tsGWLegendDlg::FollowSettings()
{
    // "VisibleBtn" is left out of the list, or a hidden legend could not be shown again from this
    // page.
    Enable({"TopBtn", "LeftBtn", "BestBtn", "RightBtn", "BottomBtn", "BorderColorBtn", "BkGndColorBtn",
            "LegendFontBtn"},
           Graph().oLegend->Visible());
}

} // namespace tessaly
