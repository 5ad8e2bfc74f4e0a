/*
 * Builds two small dialogs of radio buttons from tables of controls. Their constructors take the
 * present setting and hook up the buttons, so that a click stores the choice in the public member
 * Alignment or Rotation. The caller reads that member afterwards; nothing here changes an object.
 */
#include "designer/objectdialogs/text_dialogs.h"

#include "designer/objectdialogs/choices.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/object_dialogs.h"

namespace tessaly {

namespace {

using namespace forms;

constexpr Control alignControls[] = {
    {"AlignmentGroup", GroupBox, {4, 2, 149, 55}},
    {"LeftAlignmentBtn", RadioButton, {12, 10, 134, 11}, Text::AlignLeft},
    {"CenterAlignmentBtn", RadioButton, {12, 21, 134, 11}, Text::AlignCenter},
    {"RightAlignmentBtn", RadioButton, {12, 32, 134, 11}, Text::AlignRight},
    {"FullJustifyBtn", RadioButton, {12, 43, 134, 11}, Text::AlignJustify},
    {"OkBtn", Button, {160, 6, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {160, 24, 53, 14}, Text::Cancel},
};

constexpr Control rotationControls[] = {
    {"RotationGroup", GroupBox, {4, 2, 116, 61}},
    {"SouthButton", RadioButton, {12, 11, 100, 11}, "0 °"},
    {"WestButton", RadioButton, {12, 23, 100, 11}, "90 °"},
    {"NorthButton", RadioButton, {12, 35, 100, 11}, "180 °"},
    {"EastButton", RadioButton, {12, 47, 100, 11}, "270 °"},
    {"OkBtn", Button, {127, 6, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {127, 24, 53, 14}, Text::Cancel},
};

// Pairs each rotation button with its angle. The names must match those in rotationControls, and a
// button without a row here would neither show the present angle nor change Rotation.
constexpr struct {
    const char* button;
    int degrees;
} rotations[] = {{"SouthButton", 0}, {"WestButton", 90}, {"NorthButton", 180}, {"EastButton", 270}};

} // namespace

constexpr FormTable tsDOTextAlignDialog{
    "tsDOTextAlignDialog", {218, 62}, Text::TextAlignCaption, alignControls, "Text Align"};
constexpr FormTable tsDOFontRotationDialog{
    "tsDOFontRotationDialog", {185, 68}, Text::FontRotation, rotationControls};

tsDOTextAlignDlg::tsDOTextAlignDlg(QWidget* owner, TextAlignment present)
    : DialogWindow(tsDOTextAlignDialog, owner)
{
    // Alignment is written only in this callback and does not start out as the present value, so
    // the caller can tell a click from no choice.
    OfferAlignments(*this, present, [this](TextAlignment chosen) { Alignment = chosen; });
}

TsDoFontRotationDlg::TsDoFontRotationDlg(QWidget* owner, int present)
    : DialogWindow(tsDOFontRotationDialog, owner), Rotation(present)
{
    for (const auto& rotation : rotations) {
        // An angle outside the table, such as 45, checks no button, and Rotation keeps 45 until a
        // click.
        SetChecked(rotation.button, rotation.degrees == present);
        WhenClicked(rotation.button, [this, degrees = rotation.degrees] { Rotation = degrees; });
    }
}

} // namespace tessaly
