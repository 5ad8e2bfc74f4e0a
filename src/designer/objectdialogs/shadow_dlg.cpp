/*
 * Lets the user shift, fill and colour a shadow while a sample shows the result. The handlers
 * store a choice in values_ and call RepaintExample, and ApplyToSample puts values_ on the sample.
 * MoveShadow reads the offset back from the sample, so repeated clicks add up only when the sample
 * has taken over the previous step.
 */
#include "designer/objectdialogs/shadow_dlg.h"

#include "designer/objectdialogs/choices.h"
#include "designer/objectdialogs/color_entry.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/object_dialogs.h"

namespace tessaly {

namespace {

using namespace forms;

// The arrow buttons fill a grid of 15 by 14 cells, with columns at 12, 27 and 42 and rows at 105,
// 119 and 133. The middle cell stays empty. The constructor finds controls by these names, so a
// renamed one must change there and in the arrows table too.
constexpr Control controls[] = {
    {"ExampleBox", Custom<SampleView>, {7, 7, 178, 85}},
    {"Sizing", Canvas, {22, 19, 147, 61}, Hidden},
    {"OffsetGroup", GroupBox, {7, 96, 56, 56}},
    {"MoveUpLeft", Button, {12, 105, 15, 14}, Text::ShadowUpLeft, Image("arrows/up_left")},
    {"MoveUp", Button, {27, 105, 15, 14}, Text::ShadowUp, Image("arrows/up")},
    {"MoveUpRight", Button, {42, 105, 15, 14}, Text::ShadowUpRight, Image("arrows/up_right")},
    {"MoveLeft", Button, {12, 119, 15, 14}, Text::ShadowLeft, Image("arrows/left")},
    {"MoveRight", Button, {42, 119, 15, 14}, Text::ShadowRight, Image("arrows/right")},
    {"MoveDownLeft", Button, {12, 133, 15, 14}, Text::ShadowDownLeft, Image("arrows/down_left")},
    {"MoveDown", Button, {27, 133, 15, 14}, Text::ShadowDown, Image("arrows/down")},
    {"MoveDownRight", Button, {42, 133, 15, 14}, Text::ShadowDownRight, Image("arrows/down_right")},
    {"FillGroup", GroupBox, {69, 96, 180, 142}, Text::Fill},
    {"FillStyleListBox", ListBox, {77, 107, 164, 47}},
    {"ColorGroup", GroupBox, {77, 156, 164, 76}, Text::Colour},
    {"Color", Custom<ColorEntry>, {81, 167, 156, 42}},
    {"SyncBorder", Button, {125, 213, 110, 13}, Text::UseBorderColour},
    {"OkBtn", Button, {196, 7, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {196, 25, 53, 14}, Text::Cancel},
    {"ApplyAllBtn", Button, {196, 51, 53, 14}, Text::ApplyToAll},
};

// One pixel per click; y grows downwards, so up is -1.
constexpr struct {
    const char* button;
    QPoint step;
} arrows[] = {
    {"MoveUpLeft", {-1, -1}}, {"MoveUp", {0, -1}},       {"MoveUpRight", {1, -1}}, {"MoveLeft", {-1, 0}},
    {"MoveRight", {1, 0}},    {"MoveDownLeft", {-1, 1}}, {"MoveDown", {0, 1}},     {"MoveDownRight", {1, 1}},
};

} // namespace

constexpr FormTable tsDOShadowDialog{"tsDOShadowDialog", {256, 243}, Text::Shadow, controls, "Shadowing"};

tsDOShadowDlg::tsDOShadowDlg(QWidget* owner, const tsRectangle& object, bool severalSelected)
    : OptionDlg(tsDOShadowDialog, owner, object, severalSelected)
{
    Sample().MakeOpaque();

    for (const auto& arrow : arrows)
        WhenClicked(arrow.button, [this, step = arrow.step] { MoveShadow(step); });

    OfferFillStyles(*this, object.ShadowBackStyle, [this](BrushStyle style) {
        values_.style = style;
        RepaintExample();
    });

    auto& entry = Get<ColorEntry>("Color");
    entry.SetColor(object.ShadowBackColor);
    entry.WhenChosen = [this](Color color) {
        values_.color = color;
        RepaintExample();
    };
    // The border colour is read from the sample at the moment of the click, and the left border
    // stands for all four. The handler holds the entry by reference, so the entry must live as
    // long as the button can be clicked.
    WhenClicked("SyncBorder", [this, &entry] { entry.Choose(Sample().LeftColor); });
}

void tsDOShadowDlg::MoveShadow(QPoint step)
{
    // A direction without a step leaves its value untouched: MoveUp with the step (0, -1) changes
    // a vertical offset of 3 to 2 and does not write x.
    if (step.x() != 0)
        values_.x = Sample().ShadowX + step.x();
    if (step.y() != 0)
        values_.y = Sample().ShadowY + step.y();
    RepaintExample();
}

void tsDOShadowDlg::ApplyToSample()
{
    Sample()._SetShadow(values_);
}

void tsDOShadowDlg::OnApplyAllBtn()
{
    const tsRectangle& sample = Sample();
    // Takes all four settings from the sample, so values_ also holds those that the user did not
    // touch. The order must match the members of ShadowSettings.
    values_ = {sample.ShadowX, sample.ShadowY, sample.ShadowBackColor, sample.ShadowBackStyle};
    EndDialog(Accepted);
}

} // namespace tessaly
