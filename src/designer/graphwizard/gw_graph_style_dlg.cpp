/*
 * Sets the graph's type, effects, rotation, back colour and title. The effects, colour and title
 * are bound straight to tsGraph, but type and rotation both go through Rearrange, because together
 * they decide whether rows and columns trade places. FollowSettings then shows the rotation that
 * the graph holds and enables the controls that suit the type.
 */
#include "designer/graphwizard/gw_graph_style_dlg.h"

#include "engine/graphs/graph.h"
#include "engine/support/texts/graph_wizard.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    SamplePage::sampleControl,
    {"BarBtn", RadioButton, {150, 6, 45, 27}, Text::GraphBars, Image("graph/bars")},
    {"LineBtn", RadioButton, {198, 6, 45, 27}, Text::GraphLines, Image("graph/lines")},
    {"PieBtn", RadioButton, {246, 6, 46, 27}, Text::GraphPies, Image("graph/pies")},
    {"HBarBtn", RadioButton, {150, 36, 45, 27}, Text::GraphHorizontalBars, Image("graph/horizontal_bars")},
    {"StackedBtn", RadioButton, {198, 36, 45, 27}, Text::GraphStacks, Image("graph/stacks")},
    {"StackedPctBtn",
     RadioButton,
     {246, 36, 46, 27},
     Text::GraphPercentStacks,
     Image("graph/percent_stacks")},
    {"Sep1", Separator, {150, 65, 142, 8}},
    {"ThreeDBtn", CheckBox, {150, 74, 142, 11}, Text::GraphThreeD},
    {"FilledBtn", CheckBox, {150, 86, 142, 11}, Text::GraphFilled},
    {"RotateBtn", CheckBox, {150, 98, 142, 11}, Text::GraphRotated},
    {"BkGndColorBtn", Button, {150, 113, 20, 16}, Text::GraphBackColor, Image("graph/fill_color")},
    {"BkGndColorText", Label, {174, 117, 118, 10}, Text::GraphBackColor},
    {"TitleText", Label, {7, 140, 30, 10}, Text::GraphTitle, AlignRight},
    {"TitleEdit", Edit, {41, 138, 228, 13}},
    {"TitleFontBtn", Button, {272, 136, 20, 16}, Text::GraphTitleFont, Image("graph/font")},
};

// Drives both the binding of the buttons and the test in FollowSettings, so a new kind needs an
// entry here as well as its control.
constexpr std::pair<const char*, GraphType> kindButtons[] = {
    {"BarBtn", GraphType::Bar},         {"LineBtn", GraphType::Line},
    {"PieBtn", GraphType::Pie},         {"HBarBtn", GraphType::BarHorizontal},
    {"StackedBtn", GraphType::Stacked}, {"StackedPctBtn", GraphType::StackedPercent},
};

/// The fonts that the user chose for the labels and the legend stay there when rows and columns trade places.
void Rearrange(tsGraph& graph, GraphType kind, bool rotated)
{
    // Compares the crossing to come with the present one, and so has to run before the setters
    // below. When the two differ, in either direction, the fonts swap once; when they agree, the
    // fonts are left alone.
    if (IsCrossed(kind, rotated) != graph.IsCrossed())
        graph.SwapXAxisAndColFonts();
    graph.SetType(kind);
    graph.SetSkipperRotate(rotated);
}

GraphSetting<GraphType> KindOf(tsGraph& graph)
{
    // Both functions keep a reference, so the graph has to live as long as the buttons bound to
    // it.
    return {[&graph] { return graph.Type(); },
            [&graph](GraphType kind) {
                // Horizontal bars drop the rotation, and picking another kind afterwards does not
                // bring it back. A rotated line graph turned into stacks stays rotated.
                Rearrange(graph, kind, graph.SkipperRotate() && kind != GraphType::BarHorizontal);
            }};
}

} // namespace

constexpr FormTable tsGWGraphStyleDialog{"tsGWGraphStyleDlg", GraphPage::extent, Text::GraphStylePage,
                                         controls, "Drawing Tools"};

tsGWGraphStyleDlg::tsGWGraphStyleDlg(QWidget& wizard, EditedGraph& edited)
    : SamplePage(tsGWGraphStyleDialog, wizard, edited)
{
    tsGraph& graph = Graph();
    for (const auto& [button, kind] : kindButtons)
        BindChoice(button, KindOf(graph), kind);
    BindCheckBox("ThreeDBtn", SettingOf(graph, &tsGraph::Effect3d, &tsGraph::SetEffect3d));
    BindCheckBox("FilledBtn", SettingOf(graph, &tsGraph::EffectFilled, &tsGraph::SetEffectFilled));
    // Not bound to SetSkipperRotate like the boxes above, since that alone would miss the swap of
    // fonts.
    WhenEdited("RotateBtn", [this] { Rearrange(Graph(), Graph().Type(), IsChecked("RotateBtn")); });
    BindColorButton("BkGndColorBtn", SettingOf(graph, &tsGraph::ColorBack, &tsGraph::SetColorBack));
    BindCaption("TitleEdit", SettingOf(graph, &tsGraph::Title, &tsGraph::SetTitle), "TitleFontBtn",
                *graph.oTitleFont);
}

void tsGWGraphStyleDlg::FollowSettings()
{
    // The box has no binding that shows its setting, so it is brought up to date here, for
    // instance after horizontal bars have cleared the rotation.
    SetChecked("RotateBtn", Graph().SkipperRotate());
    // A kind that none of the buttons stands for, such as a stock chart read from a file, leaves the two
    // controls as they were until the user picks a kind.
    const GraphType kind = Graph().Type();
    if (std::ranges::none_of(kindButtons, [kind](const auto& button) { return button.second == kind; }))
        return;
    Enable("RotateBtn", kind != GraphType::BarHorizontal);
    Enable({"BkGndColorBtn", "BkGndColorText"}, kind == GraphType::Pie);
}

} // namespace tessaly
