/*
 * Edits the lines on the four sides of an object and the rounding of its corners. The colour entry
 * passes its colour to the line list, and the side buttons copy the list's pen into `values_`;
 * picking a line or a colour alone changes no side. The corner controls write their own fields of
 * `values_`. `ApplyToSample` puts these settings on the sample, from which `OnApplyAllBtn` later
 * reads the complete border.
 */
#include "designer/objectdialogs/border_dlg.h"

#include "designer/objectdialogs/color_entry.h"
#include "designer/objectdialogs/line_list_box.h"
#include "designer/objectdialogs/slider_edit.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/object_dialogs.h"

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"ExampleBox", Custom<SampleView>, {4, 7, 192, 103}},
    {"Sizing", Canvas, {16, 16, 168, 85}, Hidden},
    {"Lines", Custom<tsDOLineListBox>, {4, 135, 118, 122}},
    {"TopButton", Button, {4, 117, 18, 15}, Text::TopSide, Image("borders/top")},
    {"BottomButton", Button, {24, 117, 18, 15}, Text::BottomSide, Image("borders/bottom")},
    {"LeftButton", Button, {44, 117, 18, 15}, Text::LeftSide, Image("borders/left")},
    {"RightButton", Button, {64, 117, 18, 15}, Text::RightSide, Image("borders/right")},
    {"AllButton", Button, {84, 117, 18, 15}, Text::AllSides, Image("borders/all")},
    {"NoneButton", Button, {104, 117, 18, 15}, Text::NoSides, Image("borders/none")},
    {"ColorGroup", GroupBox, {128, 114, 176, 77}, Text::Colour},
    {"Color", Custom<ColorEntry>, {142, 125, 156, 42}},
    {"SyncShadow", Button, {186, 172, 110, 13}, Text::UseShadowColour},
    {"RoundedCorners", CheckBox, {128, 198, 168, 11}, Text::RoundedCorners},
    {"EllipseGroup", GroupBox, {128, 212, 176, 45}, Text::CornerSize},
    {"WidthText", Label, {135, 225, 47, 10}, Text::WidthLabel, AlignRight},
    {"WidthSlide", HScrollBar, {186, 224, 82, 10}, Range(2, 120)},
    {"EllipseWidth", Edit, {272, 223, 24, 12}},
    {"HeightText", Label, {135, 241, 47, 10}, Text::HeightLabel, AlignRight},
    {"HeightSlide", HScrollBar, {186, 240, 82, 10}, Range(2, 120)},
    {"EllipseHeight", Edit, {272, 239, 24, 12}},
    {"HideShadow", CheckBox, {204, 99, 100, 11}, Text::HideShadow},
    {"OkBtn", Button, {251, 7, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {251, 25, 53, 14}, Text::Cancel},
    {"ApplyAllBtn", Button, {251, 51, 53, 14}, Text::ApplyToAll},
};

// Each pairs a scroll bar with an edit by their names in the table above, so a control renamed
// there must be renamed here.
constexpr SliderEdit cornerWidth{"WidthSlide", "EllipseWidth"};
constexpr SliderEdit cornerHeight{"HeightSlide", "EllipseHeight"};

} // namespace

constexpr FormTable tsDOBorderDialog{"tsDOBorderDialog", {308, 263}, Text::Borders, controls, "Border Style"};

tsDOBorderDlg::tsDOBorderDlg(QWidget* owner, const tsRectangle& object, bool severalSelected)
    : OptionDlg(tsDOBorderDialog, owner, object, severalSelected)
{
    Sample().MakeOpaque();
    SetUpPenChoice();
    SetUpCorners();

    WhenClicked("TopButton", [this] { SetSides({&values_.top}); });
    WhenClicked("BottomButton", [this] { SetSides({&values_.bottom}); });
    WhenClicked("LeftButton", [this] { SetSides({&values_.left}); });
    WhenClicked("RightButton", [this] { SetSides({&values_.right}); });
    WhenClicked("AllButton", [this] {
        SetSides({&values_.left, &values_.top, &values_.right, &values_.bottom});
    });
    WhenClicked("NoneButton", [this] { OnNoneButton(); });
    WhenClicked("HideShadow", [this] {
        // Changes the view alone. Nothing is written to `values_`, so `Values` does not tell
        // whether the shadow was hidden.
        View().options.shadow = !IsChecked("HideShadow");
        RepaintExample();
    });
}

void tsDOBorderDlg::SetUpPenChoice()
{
    auto& entry = Get<ColorEntry>("Color");
    // Must be set before the `Choose` below, whose report gives the line list its first colour.
    entry.WhenChosen = [this](Color color) { Get<tsDOLineListBox>("Lines").SetColor(color); };
    // The left side stands for all four here, even where their colours differ.
    entry.Choose(Sample().LeftColor);
    // Behaves like a colour entered by hand: it reaches the line list, and a side takes it when
    // its button is next pressed.
    WhenClicked("SyncShadow", [this, &entry] { entry.Choose(Sample().ShadowBackColor); });
}

void tsDOBorderDlg::SetUpCorners()
{
    // The controls start from the sample, while `values_` is left alone. The corner fields are
    // filled once the user changes them.
    SetChecked("RoundedCorners", Sample().Rounded);
    cornerWidth.SetNumber(*this, Sample().EllipseWidth);
    cornerHeight.SetNumber(*this, Sample().EllipseHeight);
    EnableForRounding();

    WhenClicked("RoundedCorners", [this] {
        values_.rounded = IsChecked("RoundedCorners");
        // This reads the check box, so it does not depend on whether the sample has taken the new
        // rounding yet.
        EnableForRounding();
        RepaintExample();
    });
    cornerWidth.Link(*this, [this] {
        values_.ellipseWidth = cornerWidth.Number(*this);
        RepaintExample();
    });
    cornerHeight.Link(*this, [this] {
        values_.ellipseHeight = cornerHeight.Number(*this);
        RepaintExample();
    });
}

/// A rounded box and an ellipse have one line all round, and an ellipse has no corners. The labels of the
/// corner size follow the rounding alone, so that they stay on for an ellipse that keeps a rounding.
void tsDOBorderDlg::EnableForRounding()
{
    const bool hasCorners = Sample().ObjType() != DrawObjectType::Ellipse;
    const bool rounded = IsChecked("RoundedCorners");
    Enable({"RoundedCorners", "EllipseGroup"}, hasCorners);
    // "AllButton" and "NoneButton" are not in the list and stay usable, since they treat the four
    // sides alike. A plain rectangle has the side buttons on and the size controls off; ticking
    // "RoundedCorners" swaps the two groups.
    Enable({"TopButton", "BottomButton", "LeftButton", "RightButton"}, hasCorners && !rounded);
    Enable({"WidthSlide", "EllipseWidth", "HeightSlide", "EllipseHeight"}, hasCorners && rounded);
    Enable({"WidthText", "HeightText"}, rounded);
}

// The pointers lead into `values_`, so writing through them records the choice. Thickness, style
// and colour are replaced together, and sides not in the list keep what they had.
void tsDOBorderDlg::SetSides(std::initializer_list<LineSettings*> sides)
{
    const Pen pen = Get<tsDOLineListBox>("Lines").ChosenPen();
    for (LineSettings* side : sides)
        *side = {pen.width, pen.style, pen.color};
    RepaintExample();
}

void tsDOBorderDlg::OnNoneButton()
{
    for (LineSettings* side : {&values_.left, &values_.top, &values_.right, &values_.bottom}) {
        // The colour is not touched. A top side set earlier to a red line of width 2 becomes a
        // solid one of thickness 0 that is still red, and a side without a chosen colour stays
        // without one.
        side->thickness = 0;
        side->style = PenStyle::Solid;
    }
    RepaintExample();
}

void tsDOBorderDlg::ApplyToSample()
{
    Sample()._SetBorder(values_);
}

void tsDOBorderDlg::OnApplyAllBtn()
{
    // Copies no colour, so that field of `values_` remains as the side buttons left it.
    const auto takeLine = [](LineSettings& side, const Pen& shown) {
        side.thickness = shown.width;
        side.style = shown.style;
    };
    const tsRectangle& sample = Sample();
    // The sample has a value for every side and corner, whereas `values_` may lack those the user
    // never set. If just the top line was changed, the other three sides are completed from the
    // sample with the widths and styles it shows.
    takeLine(values_.left, sample.LeftPen());
    takeLine(values_.top, sample.TopPen());
    takeLine(values_.right, sample.RightPen());
    takeLine(values_.bottom, sample.BottomPen());
    values_.rounded = sample.Rounded;
    values_.ellipseWidth = sample.EllipseWidth;
    values_.ellipseHeight = sample.EllipseHeight;
    // Comes last, so that the settings are complete when the dialog reports that it was accepted.
    EndDialog(Accepted);
}

} // namespace tessaly
