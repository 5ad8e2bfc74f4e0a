/*
 * Sets up the fill list and the alignment buttons for whichever form has controls with the
 * expected names. Each `Offer` function shows the present code and then passes the user's picks to
 * a callback, of which the handlers keep a copy.
 */
#include "designer/objectdialogs/choices.h"

#include "engine/drawobjects/attribute_tree.h"
#include "ui/forms/form.h"

namespace tessaly {

namespace {

// The order is that of the rows in the list. `Hollow` must stay first, as row 0 is what an unknown
// style falls back to.
constexpr BrushStyle fillStyles[] = {
    BrushStyle::Hollow,          BrushStyle::Solid,         BrushStyle::BackwardDiagonal,
    BrushStyle::ForwardDiagonal, BrushStyle::DiagonalCross, BrushStyle::Horizontal,
    BrushStyle::Vertical,        BrushStyle::Cross,
};

constexpr struct {
    const char* button;
    TextAlignment code;
} alignments[] = {
    {"LeftAlignmentBtn", TextAlignment::Left},
    {"CenterAlignmentBtn", TextAlignment::Center},
    {"RightAlignmentBtn", TextAlignment::Right},
    {"FullJustifyBtn", TextAlignment::Justify},
};

} // namespace

void OfferFillStyles(Form& form, BrushStyle present, const std::function<void(BrushStyle)>& chosen)
{
    ListControl list = form.List("FillStyleListBox");
    for (const BrushStyle style : fillStyles)
        list.Add(TranslateBackStyle(style), static_cast<int>(style));
    if (!list.SelectValue(static_cast<int>(present)))
        list.SelectRow(0);

    // Attached after the first selection, so that showing the present style, or the fallback for
    // an unknown one, is not reported as a pick.
    form.WhenPicked("FillStyleListBox",
                    [list, chosen] { chosen(static_cast<BrushStyle>(list.CurrentValue().toInt())); });
}

void OfferAlignments(Form& form, TextAlignment present, const std::function<void(TextAlignment)>& chosen)
{
    for (const auto& alignment : alignments) {
        form.SetChecked(alignment.button, alignment.code == present);
        form.WhenClicked(alignment.button, [chosen, code = alignment.code] { chosen(code); });
    }
}

void EnableAlignments(Form& form, bool enabled)
{
    for (const auto& alignment : alignments)
        form.Enable(alignment.button, enabled);
}

} // namespace tessaly
