#pragma once

#include "engine/support/text_id.h"
#include "engine/support/texts/common.h"

#include <span>

class QWidget;

// The vocabulary in which a dialog's layout is written:
//
//     using namespace forms;
//
//     constexpr Control controls[] = {
//         {"PageText", Label, {6, 8, 60, 10}, Text::GoToPage, AlignRight},
//         {"PageEdit", Edit, {70, 6, 40, 13}, Digits(4)},
//         {"OkBtn", Button, {6, 26, 50, 14}, Text::Ok},
//     };
//     constexpr FormTable tsGoPageDialog{"tsGoPageDialog", {116, 46}, Text::GoTo, controls, "Print Preview"};

namespace tessaly::forms {

enum Kind {
    Label, ///< plain text from the top down; wraps when there is room for two lines
    Edit,
    MultiLineEdit,
    Button,
    CheckBox,
    RadioButton,
    GroupBox,  ///< a frame that lies behind the controls in it
    Separator, ///< a line along the top of its place, with a caption or without
    ListBox,
    DropDownList, ///< its height is that of the open list
    ComboBox,     ///< a drop-down list that can be typed in
    HScrollBar,
    VScrollBar,
    Spinner, ///< a whole number with arrows
    ProgressBar,
    Picture, ///< shows its `Image`
    Canvas,  ///< painted by the handler given to `WhenPainted`
};

/// A standard kind, or what makes a control of our own.
struct Maker {
    constexpr Maker(Kind standard) : kind(standard) {}
    constexpr explicit Maker(QWidget* (*factory)(QWidget* parent)) : make(factory) {}

    constexpr bool operator==(Kind other) const { return !make && kind == other; }

    Kind kind = Canvas;
    QWidget* (*make)(QWidget* parent) = nullptr;
};

template <class Widget>
QWidget* MakeWidget(QWidget* parent)
{
    return new Widget(parent);
}

/// The kind of a control of any widget class that is made from its parent alone.
template <class Widget>
inline constexpr Maker Custom{MakeWidget<Widget>};

/// In dialog units.
struct Place {
    int x, y, width, height;
};

/// A text of the language module, a sign such as "+" that is the same in all languages, or none.
struct Caption {
    constexpr Caption() = default;
    constexpr Caption(TextId id) : text(id) {}
    constexpr Caption(TextName auto name) : text(name) {}
    constexpr Caption(const char* characters) : sign(characters) {}

    constexpr explicit operator bool() const { return text || sign; }

    TextId text;
    const char* sign = nullptr;
};

/// What sets a control apart from a plain one of its kind. Options are combined with `|`.
struct Options {
    unsigned flags = 0;
    int limit = 0;
    int digits = 0;
    int decimals = 0;
    int group = 0;
    int minimum = 0;
    int maximum = 0;
    Place follows{}; ///< percentages of what the form has grown by
    const char* image = nullptr;

    constexpr bool Has(const Options& option) const { return (flags & option.flags) != 0; }

    friend constexpr Options operator|(const Options& a, const Options& b)
    {
        return {a.flags | b.flags,
                a.limit + b.limit,
                a.digits + b.digits,
                a.decimals + b.decimals,
                a.group + b.group,
                a.minimum + b.minimum,
                a.maximum + b.maximum,
                {a.follows.x + b.follows.x, a.follows.y + b.follows.y, a.follows.width + b.follows.width,
                 a.follows.height + b.follows.height},
                a.image ? a.image : b.image};
    }
};

inline constexpr Options Hidden{1 << 0};
inline constexpr Options Disabled{1 << 1};
inline constexpr Options Bold{1 << 2};
inline constexpr Options AlignRight{1 << 3};
inline constexpr Options Centred{1 << 4};
inline constexpr Options ReadOnly{1 << 5};
inline constexpr Options Password{1 << 6};
/// The button that Enter presses. Without one it presses "OkBtn".
inline constexpr Options Default{1 << 7};
/// A list that keeps its entries in alphabetical order.
inline constexpr Options Sorted{1 << 8};
/// A check box with its caption on the left.
inline constexpr Options TextLeft{1 << 9};
/// A multi-line edit that does not wrap and leaves Enter to the dialog.
inline constexpr Options OneLine{1 << 10};
/// A control that is meant to lie over others, as the pages of a wizard do.
inline constexpr Options Overlay{1 << 11};
/// A control that takes part in resizing; `Follows` sets it.
inline constexpr Options Resizing{1 << 12};
/// A button that opens a dialog of its own, and keeps the focus once that closes. Enter is then meant for the
/// default button rather than for opening the dialog again, so this one never takes Enter for itself.
inline constexpr Options OpensDialog{1 << 13};

/// The most characters that the user can type into an edit. A longer text set by code is not cut.
constexpr Options Limit(int characters)
{
    return {.limit = characters};
}

/// An edit that takes only a number, with or without a minus sign.
constexpr Options Digits(int whole, int decimals = 0)
{
    return {.digits = whole, .decimals = decimals};
}

/// Radio buttons of one number exclude each other; those without one are a group too.
constexpr Options Group(int number)
{
    return {.group = number};
}

/// Of a scroll bar, spinner or progress bar.
constexpr Options Range(int minimum, int maximum)
{
    return {.minimum = minimum, .maximum = maximum};
}

/// The artwork of a picture or button: "error" is resources/error.svg. A button's caption becomes its tool
/// tip.
constexpr Options Image(const char* name)
{
    return {.image = name};
}

/// The percentages of the form's growth by which a control moves and grows. One such makes the form
/// resizable.
constexpr Options Follows(int x, int y, int width, int height)
{
    return {.flags = Resizing.flags, .follows = {x, y, width, height}};
}

inline constexpr Options MovesRight = Follows(100, 0, 0, 0);
inline constexpr Options MovesDown = Follows(0, 100, 0, 0);
inline constexpr Options GrowsWide = Follows(0, 0, 100, 0);
inline constexpr Options GrowsTall = Follows(0, 0, 0, 100);

/// One row of a table. The order of the rows is the tab order.
struct Control {
    constexpr Control(const char* name, Maker kind, Place place, Options options = {})
        : Control(name, kind, place, Caption(), options)
    {
    }

    constexpr Control(const char* name, Maker kind, Place place, Caption caption, Options options = {})
        : name(name), kind(kind), place(place), caption(caption), options(options)
    {
    }

    const char* name;
    Maker kind;
    Place place;
    Caption caption;
    Options options;
};

} // namespace tessaly::forms

namespace tessaly {

/// The layout of one dialog or page. It must outlive its forms, as a constant does.
struct FormTable {
    struct Extent {
        int width, height;
    };

    const char* name;
    Extent size;
    forms::Caption caption;
    std::span<const forms::Control> controls;

    /// The topic that F1 opens: "" for the index, null for none.
    const char* helpContext = nullptr;
};

} // namespace tessaly
