/*
 * Lays out the wizard's pages for the X axis and the left Y axis and binds their controls, so that
 * an edit goes straight into the graph. Both pages share the rows for title and header. On the Y
 * page the scale and the steps can each be automatic: their edits are then disabled and show what
 * drawing has worked out. Otherwise the numbers in the edits are written to the axis, in pairs
 * that are checked first when the user types them.
 */
#include "designer/graphwizard/gw_axis_dlgs.h"

#include "engine/graphs/graph.h"
#include "engine/support/texts/graph_wizard.h"
#include "platform/graphics/device_context.h"
#include "ui/forms/joined_controls.h"

namespace tessaly {
namespace {

using namespace forms;

// One precision for the range, the steps and the base.
constexpr int shownDecimals = 3;

// These rows start at 129, below the lowest button of the Y page, which ends at 108 + 16 = 124.
// Rows added above must stay clear of them on both pages.
constexpr Control captionRows[] = {
    {"Sep3", Separator, {7, 129, 285, 7}},
    {"TitleText", Label, {7, 140, 30, 10}, Text::GraphTitle, AlignRight},
    {"TitleEdit", Edit, {41, 138, 228, 13}},
    {"TitleFontBtn", Button, {272, 136, 20, 16}, Text::GraphTitleFont, Image("graph/font")},
    {"HeaderText", Label, {7, 157, 30, 10}, Text::GraphHeader, AlignRight},
    {"HeaderEdit", Edit, {41, 155, 228, 13}},
    {"HeaderFontBtn", Button, {272, 153, 20, 16}, Text::GraphHeaderFont, Image("graph/font")},
};

constexpr Control xRows[] = {
    SamplePage::sampleControl,
    {"LabelEveryText", Label, {150, 10, 75, 10}, Text::GraphLabelEvery, AlignRight},
    {"LabelEverySpinner", Spinner, {229, 8, 40, 13}, Range(1, 100) | ReadOnly},
    {"LabelFontBtn", Button, {272, 6, 20, 16}, Text::GraphLabelFont, Image("graph/font")},
};

constexpr Control yRows[] = {
    SamplePage::sampleControl,
    {"Sep1", Separator, {150, 4, 86, 9}, Text::GraphScale},
    {"AutoScaleBtn", CheckBox, {238, 3, 54, 11}, Text::GraphAutoScale, TextLeft},
    {"MinText", Label, {150, 19, 36, 10}, Text::GraphMinimum, AlignRight},
    {"MinValueEdit", Edit, {190, 17, 79, 13}},
    {"MaxText", Label, {150, 34, 36, 10}, Text::GraphMaximum, AlignRight},
    {"MaxValueEdit", Edit, {190, 32, 79, 13}},
    {"BaseText", Label, {150, 49, 36, 10}, Text::GraphBase, AlignRight},
    {"BaseEdit", Edit, {190, 47, 79, 13}},
    {"FormatText", Label, {150, 64, 36, 10}, Text::GraphFormat, AlignRight},
    {"FormatComboBox", ComboBox, {190, 62, 79, 80}},
    {"LabelFontBtn", Button, {272, 15, 20, 16}, Text::GraphLabelFont, Image("graph/font")},
    {"Sep2", Separator, {150, 80, 86, 9}, Text::GraphSteps},
    {"AutoStepBtn", CheckBox, {238, 79, 54, 11}, Text::GraphAutoSteps, TextLeft},
    {"MajorStepText", Label, {150, 95, 36, 10}, Text::GraphMajorStep, AlignRight},
    {"MajorStepEdit", Edit, {190, 93, 79, 13}},
    {"MajorColorBtn", Button, {272, 91, 20, 16}, Text::GraphMajorColor, Image("graph/line_color")},
    {"MinorStepText", Label, {150, 112, 36, 10}, Text::GraphMinorStep, AlignRight},
    {"MinorStepEdit", Edit, {190, 110, 79, 13}},
    {"MinorColorBtn", Button, {272, 108, 20, 16}, Text::GraphMinorColor, Image("graph/line_color")},
};

// A form table takes a single list of controls, so the page's own rows and the shared ones are put
// together at compile time.
constexpr auto xControls = Joined(xRows, captionRows);
constexpr auto yControls = Joined(yRows, captionRows);

using AxisX = tsGraphAxisX;
using AxisY = tsGraphAxisY;

} // namespace

constexpr FormTable tsGWXAxisDialog{"tsGWXAxisDlg", GraphPage::extent, Text::GraphXAxisPage, xControls,
                                    "Drawing Tools"};
constexpr FormTable tsGWYAxisDialog{"tsGWYAxisDlg", GraphPage::extent, Text::GraphYAxisPage, yControls,
                                    "Drawing Tools"};

tsGWXAxisDlg::tsGWXAxisDlg(QWidget& wizard, EditedGraph& edited) : SamplePage(tsGWXAxisDialog, wizard, edited)
{
    AxisX& axis = *Graph().oAxisX;
    BindSpinner("LabelEverySpinner", SettingOf(axis, &AxisX::LabelEvery, &AxisX::SetLabelEvery));
    // The fonts come from a function, unlike the single fonts of title and header below, so that
    // they are looked up when they are needed.
    BindFontButton("LabelFontBtn", [this] { return CategoryFonts(); });
    BindCaption("TitleEdit", SettingOf(axis, &AxisX::Title, &AxisX::SetTitle), "TitleFontBtn",
                axis.oTitleFont);
    BindCaption("HeaderEdit", SettingOf(axis, &AxisX::Header, &AxisX::SetHeader), "HeaderFontBtn",
                axis.oHeaderFont);
}

void tsGWXAxisDlg::FollowSettings()
{
    Enable("LabelFontBtn", !Graph().Columns().empty());
}

tsGWYAxisDlg::tsGWYAxisDlg(QWidget& wizard, EditedGraph& edited) : SamplePage(tsGWYAxisDialog, wizard, edited)
{
    AxisY& axis = Axis();
    BindScale();
    BindSteps();

    List("FormatComboBox")
        .Fill({"9", "99", "999", "999,999", "999,999,999", "999,999,999.99", "$ 999,999,999.99"});
    // The functions refer to the axis object itself, so the graph has to keep the same left axis
    // for as long as this page is in use.
    BindText("FormatComboBox", {[&axis] { return axis.cPicture; },
                                [&axis](const QString& picture) { axis.cPicture = picture; }});
    BindFontButton("LabelFontBtn", axis.oLabelFont);
    BindCaption("TitleEdit", SettingOf(axis, &AxisY::Title, &AxisY::SetTitle), "TitleFontBtn",
                axis.oTitleFont);
    BindCaption("HeaderEdit", SettingOf(axis, &AxisY::Header, &AxisY::SetHeader), "HeaderFontBtn",
                axis.oHeaderFont);
}

tsGraphAxisY& tsGWYAxisDlg::Axis() const
{
    return *Graph().oAxisYLeft;
}

void tsGWYAxisDlg::BindScale()
{
    // Turning the automatic scale off takes over the two numbers that stand in the edits; turning
    // it on writes no range.
    const auto setAutomatic = [this](bool automatic) {
        Axis().SetAutoSize(automatic);
        if (!automatic)
            WriteRange();
    };
    BindCheckBox("AutoScaleBtn", {[this] { return Axis().AutoSize(); }, setAutomatic});
    // Either edit leads to a check of both. 20 and 50 are written; with 50 and 20, or with two
    // equal numbers, the axis keeps the range it had.
    WhenEdited({"MinValueEdit", "MaxValueEdit"}, [this] {
        if (NumberValue("MinValueEdit") < NumberValue("MaxValueEdit"))
            WriteRange();
    });
    WhenEdited("BaseEdit", [this] { Axis().SetBase(NumberValue("BaseEdit")); });
}

void tsGWYAxisDlg::BindSteps()
{
    const auto setAutomatic = [this](bool automatic) {
        Axis().SetAutoStep(automatic);
        if (!automatic)
            WriteSteps();
    };
    BindCheckBox("AutoStepBtn", {[this] { return Axis().AutoStep(); }, setAutomatic});
    // The minor step has to be above 0 and below the major one: 2 with 10 is written, 0 with 10 or
    // 10 with 10 is not.
    WhenEdited({"MajorStepEdit", "MinorStepEdit"}, [this] {
        const double minor = NumberValue("MinorStepEdit");
        if (0 < minor && minor < NumberValue("MajorStepEdit"))
            WriteSteps();
    });
    // The colors do not depend on the automatic setting, and their buttons stay enabled when the
    // edits of the steps are not.
    BindColorButton("MajorColorBtn", SettingOf(Axis(), &AxisY::StepMajorColor, &AxisY::SetStepMajorColor));
    BindColorButton("MinorColorBtn", SettingOf(Axis(), &AxisY::StepMinorColor, &AxisY::SetStepMinorColor));
}

void tsGWYAxisDlg::TabSelected()
{
    SamplePage::TabSelected();
    // The number edits are bound for writing only, so the page has to fill them itself whenever it
    // is shown.
    ShowRange();
    ShowSteps();
    SetNumberValue("BaseEdit", Axis().Base(), shownDecimals);
}

void tsGWYAxisDlg::ShowRange()
{
    SetNumberValue("MinValueEdit", Axis().Min(), shownDecimals);
    SetNumberValue("MaxValueEdit", Axis().Max(), shownDecimals);
}

void tsGWYAxisDlg::ShowSteps()
{
    SetNumberValue("MajorStepEdit", Axis().StepMajor(), shownDecimals);
    SetNumberValue("MinorStepEdit", Axis().StepMinor(), shownDecimals);
}

void tsGWYAxisDlg::WriteRange()
{
    // Both ends are written even if only one was edited, because they were checked as a pair.
    Axis().SetMin(NumberValue("MinValueEdit"));
    Axis().SetMax(NumberValue("MaxValueEdit"));
}

void tsGWYAxisDlg::WriteSteps()
{
    // As with the range, the two steps go in together, since each was accepted only in view of the
    // other.
    Axis().SetStepMajor(NumberValue("MajorStepEdit"));
    Axis().SetStepMinor(NumberValue("MinorStepEdit"));
}

/// The edits of an automatic setting show what the sample does, so that clearing its box freezes just that.
void tsGWYAxisDlg::FollowSettings()
{
    // Automatic values are worked out by drawing, and the sample's own turn comes later.
    DeviceContext nowhere;
    PaintGraph(nowhere);

    // Scale and steps are switched separately: a fixed range can go with automatic steps, and the
    // other way round.
    Enable({"MinValueEdit", "MaxValueEdit", "BaseEdit"}, !Axis().AutoSize());
    Enable({"MajorStepEdit", "MinorStepEdit"}, !Axis().AutoStep());
    // Reading the axis makes sense only after the painting above. The edits of a manual setting
    // are left alone, or an entry that was not accepted, such as a minimum above the maximum,
    // would be replaced by the axis's old value.
    if (Axis().AutoSize())
        ShowRange();
    if (Axis().AutoStep())
        ShowSteps();
}

} // namespace tessaly
