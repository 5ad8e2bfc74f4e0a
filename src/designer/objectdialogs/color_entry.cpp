/*
 * Shows a colour as three numbers from 0 to 255, each on a linked scroll bar and edit. The
 * controls are the only store: `GetColor` puts the colour together from them whenever it is asked.
 * A change by the user goes through `Report` to `WhenChosen`, as does `Choose`, while `SetColor`
 * stays silent.
 */
#include "designer/objectdialogs/color_entry.h"

#include "designer/objectdialogs/slider_edit.h"
#include "engine/support/texts/drawobjects.h"

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"RedText", Label, {0, 2, 40, 10}, Text::Red, AlignRight},
    {"RedScroll", HScrollBar, {44, 1, 82, 10}, Range(0, 255)},
    {"RedEdit", Edit, {130, 0, 24, 12}, Limit(4)},
    {"GreenText", Label, {0, 17, 40, 10}, Text::Green, AlignRight},
    {"GreenScroll", HScrollBar, {44, 16, 82, 10}, Range(0, 255)},
    {"GreenEdit", Edit, {130, 15, 24, 12}, Limit(4)},
    {"BlueText", Label, {0, 32, 40, 10}, Text::Blue, AlignRight},
    {"BlueScroll", HScrollBar, {44, 31, 82, 10}, Range(0, 255)},
    {"BlueEdit", Edit, {130, 30, 24, 12}, Limit(4)},
};
constexpr FormTable colorEntry{"ColorEntry", {156, 42}, Text::Colour, controls};

constexpr SliderEdit red{"RedScroll", "RedEdit"};
constexpr SliderEdit green{"GreenScroll", "GreenEdit"};
constexpr SliderEdit blue{"BlueScroll", "BlueEdit"};

} // namespace

ColorEntry::ColorEntry(QWidget* parent) : QWidget(parent), Form(colorEntry, *this)
{
    for (const SliderEdit& part : {red, green, blue})
        part.Link(*this, [this] { Report(); });
}

Color ColorEntry::GetColor() const
{
    return Color::FromRgb(red.Number(*this), green.Number(*this), blue.Number(*this));
}

void ColorEntry::SetColor(Color color)
{
    red.SetNumber(*this, color.Red);
    green.SetNumber(*this, color.Green);
    blue.SetNumber(*this, color.Blue);
}

void ColorEntry::Choose(Color color)
{
    SetColor(color);
    // Reports once, after all three parts are in place, so that the listener never sees a mix of
    // the old colour and the new.
    Report();
}

void ColorEntry::Report() const
{
    // The owner sets the callback after construction, if at all, and calling an empty
    // `std::function` would throw.
    if (WhenChosen)
        WhenChosen(GetColor());
}

} // namespace tessaly
