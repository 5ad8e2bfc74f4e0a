/*
 * Asks how to align and size the selected objects, and keeps contradictory options from being
 * ticked together. The table `boxes` links each check box to its option and to the options that
 * rule it out. Each click runs `EnableBoxes` over that table, which disables and clears the boxes
 * that no longer fit. The check boxes are the only store of the choice, and `Values` reads them
 * afresh.
 */
#include "designer/objectdialogs/align_dlg.h"

#include "engine/support/texts/object_dialogs.h"

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"BandEdgeGroup", GroupBox, {4, 2, 166, 53}},
    {"BandLeft", CheckBox, {10, 9, 156, 11}, Text::AlignBandLeft},
    {"BandRight", CheckBox, {10, 20, 156, 11}, Text::AlignBandRight},
    {"BandTop", CheckBox, {10, 31, 156, 11}, Text::AlignBandTop},
    {"BandBottom", CheckBox, {10, 42, 156, 11}, Text::AlignBandBottom},
    {"EdgeGroup", GroupBox, {4, 55, 166, 53}},
    {"Left", CheckBox, {10, 62, 156, 11}, Text::AlignLeftEdges},
    {"Right", CheckBox, {10, 73, 156, 11}, Text::AlignRightEdges},
    {"Top", CheckBox, {10, 84, 156, 11}, Text::AlignTopEdges},
    {"Bottom", CheckBox, {10, 95, 156, 11}, Text::AlignBottomEdges},
    {"CenterGroup", GroupBox, {4, 108, 166, 32}},
    {"HorizontalCenter", CheckBox, {10, 115, 156, 11}, Text::AlignCentresAcross},
    {"VerticalCenter", CheckBox, {10, 126, 156, 11}, Text::AlignCentresDown},
    {"SizeGroup", GroupBox, {4, 140, 166, 43}},
    {"SameSize", CheckBox, {10, 147, 156, 11}, Text::AlignSameSize},
    {"SameVSize", CheckBox, {10, 158, 156, 11}, Text::AlignSameHeight},
    {"SameHSize", CheckBox, {10, 169, 156, 11}, Text::AlignSameWidth},
    {"BandGroup", GroupBox, {4, 183, 166, 43}},
    {"BandCenterVertical", CheckBox, {10, 190, 156, 11}, Text::AlignBandCentreDown},
    {"BandCenterHorizontal", CheckBox, {10, 201, 156, 11}, Text::AlignBandCentreAcross},
    {"EvenHorizontal", CheckBox, {10, 212, 156, 11}, Text::AlignEvenly},
    {"OkBtn", Button, {176, 6, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {176, 24, 53, 14}, Text::Cancel},
};

using enum AlignOption;

// `EvenHorizontal` is in the masks of both axes, so ticking it rules out every other position,
// across and down.
constexpr AlignOptions edgesAcross = BandLeft | BandRight | Left | Right | EvenHorizontal;
constexpr AlignOptions edgesDown = BandTop | BandBottom | Top | Bottom | EvenHorizontal;
// Only the full masks hold the band's centring. `BandCenterHorizontal` is excluded by
// `edgesAcross`, so a ticked `HorizontalCenter` does not block it, while `HorizontalCenter` is
// excluded by `across` and gives way to it.
constexpr AlignOptions across = edgesAcross | HorizontalCenter | BandCenterHorizontal;
constexpr AlignOptions down = edgesDown | VerticalCenter | BandCenterVertical;
// The options that need no second object to go by. With one object selected, the other boxes stay
// disabled.
constexpr AlignOptions forOneObject =
    BandLeft | BandRight | BandTop | BandBottom | BandCenterHorizontal | BandCenterVertical;

/// Centring in the band can be chosen over centring on an object, and then takes its place.
constexpr struct Box {
    const char* name;
    AlignOption option;
    AlignOptions excludedBy; ///< No option excludes itself.
} boxes[] = {
    {"BandLeft", BandLeft, across},
    {"Left", Left, across},
    {"BandRight", BandRight, across},
    {"Right", Right, across},
    {"BandTop", BandTop, down},
    {"Top", Top, down},
    {"BandBottom", BandBottom, down},
    {"Bottom", Bottom, down},
    {"HorizontalCenter", HorizontalCenter, across},
    {"VerticalCenter", VerticalCenter, down},
    {"SameHSize", SameHorizontal, SameSize},
    {"SameVSize", SameVertical, SameSize},
    {"SameSize", SameSize, {}},
    {"BandCenterVertical", BandCenterVertical, edgesDown},
    {"BandCenterHorizontal", BandCenterHorizontal, edgesAcross},
    {"EvenHorizontal", EvenHorizontal, across | down},
};

} // namespace

constexpr FormTable tsDOAlignDialog{"tsDOAlignDialog", {234, 232}, Text::AlignObjects, controls, "Align"};

tsDOAlignDlg::tsDOAlignDlg(QWidget* owner, bool severalSelected)
    : DialogWindow(tsDOAlignDialog, owner), severalSelected_(severalSelected)
{
    for (const Box& box : boxes)
        WhenClicked(box.name, [this] { EnableBoxes(); });
    // Needed before the first click too, since a single selected object rules out boxes from the
    // start.
    EnableBoxes();
}

AlignOptions tsDOAlignDlg::Values() const
{
    AlignOptions checked;
    for (const Box& box : boxes)
        checked.setFlag(box.option, IsChecked(box.name));
    return checked;
}

// With `Left` ticked among several objects, `BandLeft` finds `Left` in `across` and is disabled,
// `Left` itself sees no other option and stays on, and `Top` tests against `down` and stays free.
// Unticking `Left` frees the others again.
void tsDOAlignDlg::EnableBoxes()
{
    for (const Box& box : boxes) {
        // The box's own option is removed, since its mask may contain it and a ticked box would
        // otherwise clear itself. `Values` is called anew for each box, so boxes cleared earlier
        // in the pass no longer count.
        const AlignOptions others = Values().setFlag(box.option, false);
        const bool enabled =
            (severalSelected_ || forOneObject.testFlag(box.option)) && !others.testAnyFlags(box.excludedBy);
        Enable(box.name, enabled);
        // A disabled box must not stay ticked, because `Values` reports ticks whether or not the
        // box is enabled.
        if (!enabled)
            SetChecked(box.name, false);
    }
}

} // namespace tessaly
