/*
 * Ties the settings of the graph's left wall, back wall and floor, and its angle, to controls
 * beside the sample. Each wall has the same three: a 3D effect, a grid and a fill colour. The
 * constructor binds each control to a getter and setter of tsGraph, and FollowSettings greys them
 * for a pie.
 */
#include "designer/graphwizard/gw_frame_dlg.h"

#include "engine/graphs/graph.h"
#include "engine/support/texts/graph_wizard.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    SamplePage::sampleControl,
    {"Sep1", Separator, {150, 4, 142, 9}, Text::GraphLeftWall},
    {"Left3DBtn", CheckBox, {190, 16, 40, 11}, Text::GraphThreeD, TextLeft},
    {"LeftGridBtn", CheckBox, {190, 28, 40, 11}, Text::GraphGrid, TextLeft},
    {"LeftColorBtn", Button, {246, 19, 26, 16}, Text::GraphFillColor, Image("graph/fill_color")},
    {"Sep2", Separator, {150, 46, 142, 9}, Text::GraphBackWall},
    {"Back3DBtn", CheckBox, {190, 58, 40, 11}, Text::GraphThreeD, TextLeft},
    {"BackGridBtn", CheckBox, {190, 70, 40, 11}, Text::GraphGrid, TextLeft},
    {"BackColorBtn", Button, {246, 61, 26, 16}, Text::GraphFillColor, Image("graph/fill_color")},
    {"Sep3", Separator, {150, 88, 142, 9}, Text::GraphFloor},
    {"Floor3DBtn", CheckBox, {190, 100, 40, 11}, Text::GraphThreeD, TextLeft},
    {"FloorGridBtn", CheckBox, {190, 112, 40, 11}, Text::GraphGrid, TextLeft},
    {"FloorColorBtn", Button, {246, 103, 26, 16}, Text::GraphFillColor, Image("graph/fill_color")},
    {"RotationText", Label, {7, 140, 89, 10}, Text::GraphAngle, AlignRight},
    {"RotationSpinner", Spinner, {100, 138, 40, 13}, Range(0, 89) | ReadOnly},
};

} // namespace

constexpr FormTable tsGWFrameDialog{"tsGWFrameDlg", GraphPage::extent, Text::GraphFramePage, controls,
                                    "Drawing Tools"};

tsGWFrameDlg::tsGWFrameDlg(QWidget& wizard, EditedGraph& edited) : SamplePage(tsGWFrameDialog, wizard, edited)
{
    tsGraph& graph = Graph();
    // The setters name a wall by the two axes that span it: ZY is the left wall, XY the back wall
    // and ZX the floor. The three groups have the same types throughout, so a mixed-up pair would
    // compile and change the wrong wall.
    BindCheckBox("Left3DBtn", SettingOf(graph, &tsGraph::SideZYEffect3d, &tsGraph::SetSideZYEffect3d));
    BindCheckBox("LeftGridBtn", SettingOf(graph, &tsGraph::SideZYGrid, &tsGraph::SetSideZYGrid));
    BindColorButton("LeftColorBtn",
                    SettingOf(graph, &tsGraph::SideZYColorFill, &tsGraph::SetSideZYColorFill));

    BindCheckBox("Back3DBtn", SettingOf(graph, &tsGraph::SideXYEffect3d, &tsGraph::SetSideXYEffect3d));
    BindCheckBox("BackGridBtn", SettingOf(graph, &tsGraph::SideXYGrid, &tsGraph::SetSideXYGrid));
    BindColorButton("BackColorBtn",
                    SettingOf(graph, &tsGraph::SideXYColorFill, &tsGraph::SetSideXYColorFill));

    BindCheckBox("Floor3DBtn", SettingOf(graph, &tsGraph::SideZXEffect3d, &tsGraph::SetSideZXEffect3d));
    BindCheckBox("FloorGridBtn", SettingOf(graph, &tsGraph::SideZXGrid, &tsGraph::SetSideZXGrid));
    BindColorButton("FloorColorBtn",
                    SettingOf(graph, &tsGraph::SideZXColorFill, &tsGraph::SetSideZXColorFill));

    // The limits, 0 to 89, come from the spinner's entry in the table of controls, not from this
    // binding.
    BindSpinner("RotationSpinner", SettingOf(graph, &tsGraph::AngleZToX, &tsGraph::SetAngleZToX));
}

void tsGWFrameDlg::FollowSettings()
{
    // For a pie the controls are only disabled; nothing here resets the wall settings in the
    // graph. A new control for a wall or the angle has to be listed here too.
    Enable({"Left3DBtn", "LeftGridBtn", "LeftColorBtn", "Back3DBtn", "BackGridBtn", "BackColorBtn",
            "Floor3DBtn", "FloorGridBtn", "FloorColorBtn", "RotationSpinner"},
           !Graph().IsTypePie());
}

} // namespace tessaly
