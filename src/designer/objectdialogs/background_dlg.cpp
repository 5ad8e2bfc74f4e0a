/*
 * Lets the user choose a fill style and a colour, and shows them on a sample. `given_` keeps the
 * brush the object came with, while `values_` holds just what was chosen, so an untouched part
 * stays empty. `InForce` lays the second over the first for the sample and for "ApplyAllBtn".
 */
#include "designer/objectdialogs/background_dlg.h"

#include "designer/objectdialogs/choices.h"
#include "designer/objectdialogs/color_entry.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/object_dialogs.h"

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"ExampleBox", Custom<SampleView>, {4, 7, 180, 96}},
    {"Sizing", Canvas, {16, 18, 156, 74}, Hidden},
    {"FillGroup", GroupBox, {4, 107, 180, 121}, Text::Fill},
    {"FillStyleListBox", ListBox, {12, 117, 164, 47}},
    {"ColorGroup", GroupBox, {12, 166, 164, 57}, Text::Colour},
    {"Color", Custom<ColorEntry>, {16, 176, 156, 42}},
    {"OkBtn", Button, {196, 7, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {196, 25, 53, 14}, Text::Cancel},
    {"ApplyAllBtn", Button, {196, 51, 53, 14}, Text::ApplyToAll},
};

} // namespace

constexpr FormTable tsDOBackgroundDialog{
    "tsDOBackgroundDialog", {254, 233}, Text::BackgroundFill, controls, "Background Style"};

tsDOBackgroundDlg::tsDOBackgroundDlg(QWidget* owner, const tsRectangle& object, bool severalSelected)
    : OptionDlg(tsDOBackgroundDialog, owner, object, severalSelected), given_(object.BackBrush())
{
    Sample().oBoundingBox = SampleRoom();
    Sample().MakeOpaque();

    OfferFillStyles(*this, given_.style, [this](BrushStyle style) {
        values_.style = style;
        RepaintExample();
    });

    auto& entry = Get<ColorEntry>("Color");
    // `SetColor` does not report, so the given colour is not recorded as a choice.
    entry.SetColor(given_.color);
    entry.WhenChosen = [this](Color color) {
        values_.color = color;
        RepaintExample();
    };
}

BackgroundSettings tsDOBackgroundDlg::InForce() const
{
    // For a given solid red and a chosen blue, `values_` has no style and the result is solid
    // blue.
    return {values_.color.value_or(given_.color), values_.style.value_or(given_.style)};
}

void tsDOBackgroundDlg::ApplyToSample()
{
    Sample()._SetBackground(InForce());
    // Repeated after the background is set, as the new one may be transparent again.
    Sample().MakeOpaque();
}

void tsDOBackgroundDlg::OnApplyAllBtn()
{
    // Fills in both parts, so that the result also carries those the user left as they were.
    values_ = InForce();
    EndDialog(Accepted);
}

} // namespace tessaly
