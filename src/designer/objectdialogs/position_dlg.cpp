#include "designer/objectdialogs/position_dlg.h"

#include "designer/context/band_lookup.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/drawobjects/units.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/object_dialogs.h"
#include "ui/forms/control_factory.h"

#include <QLineEdit>

#include <algorithm>

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"BBGroup", GroupBox, {4, 2, 130, 80}},
    {"LeftText", Label, {10, 15, 50, 10}, Text::PositionLeft, AlignRight},
    {"LeftEdit", Edit, {65, 13, 50, 12}},
    {"TopText", Label, {10, 32, 50, 10}, Text::PositionTop, AlignRight},
    {"TopEdit", Edit, {65, 30, 50, 12}},
    {"WidthText", Label, {10, 49, 50, 10}, Text::Width, AlignRight},
    {"WidthEdit", Edit, {65, 47, 50, 12}},
    {"HeightText", Label, {10, 66, 50, 10}, Text::Height, AlignRight},
    {"HeightEdit", Edit, {65, 64, 50, 12}},
    {"UnitGroup", GroupBox, {4, 83, 130, 37}},
    {"ObjectCoords", RadioButton, {12, 92, 114, 11}, Text::Pixels},
    {"HumanCoords", RadioButton, {12, 104, 114, 11}, Text::Inches},
    {"OkBtn", Button, {142, 6, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {142, 24, 53, 14}, Text::Cancel},
};

constexpr int unitDecimals = 3;

/// Whether the edits hold the report's unit instead of pixels.
bool showsUnits = false;

} // namespace

constexpr FormTable tsDOPositionDialog{
    "tsDOPositionDialog", {200, 126}, Text::PositionAndSize, controls, "Set Size/Position"};

tsDOPositionDlg::tsDOPositionDlg(QWidget* owner, const tsRectangle& object, const tsSection& section)
    : DialogWindow(tsDOPositionDialog, owner), section_(section)
{
    if (const tsBand* band = GetBandFromPoint(section, {object.AbsLeft(), object.AbsBottom()}))
        bandTop_ = band->nCanvasTop;
    else
        Enable({"TopText", "TopEdit"}, false);

    const ReportDocument& report = section.oTsReport;
    const double unitsPerInch = report.lMetric ? centimetresPerInch : 1;
    const double across = report.nHPixelsPerInch / unitsPerInch;
    const double down = report.nVPixelsPerInch / unitsPerInch;
    entries_ = {{{"LeftEdit", across, object.AbsLeft()},
                 {"TopEdit", down, object.AbsBottom() - bandTop_},
                 {"WidthEdit", across, object.AbsWidth()},
                 {"HeightEdit", down, object.AbsHeight()}}};
    for (const Figure figure : {Left, Top, Width, Height}) {
        _ObjCoord2Edit(figure, entries_[figure].given);
        WhenLeft(entries_[figure].edit, [this, figure] { Check(figure); });
    }

    SetTextValue("HumanCoords", report.lMetric ? Text::Centimetres : Text::Inches);
    SetChecked(showsUnits ? "HumanCoords" : "ObjectCoords");
    WhenClicked({"ObjectCoords", "HumanCoords"}, [this] { SwitchUnits(); });
    Focus("LeftEdit");
}

PositionSettings tsDOPositionDlg::Values() const
{
    const std::optional<int> top = entries_[Top].changed;
    return {entries_[Left].changed, top ? *top + bandTop_ : top, entries_[Width].changed,
            entries_[Height].changed};
}

int tsDOPositionDlg::_Edit2ObjCoord(Figure figure) const
{
    const Entry& entry = entries_[figure];
    return RoundToUnits(NumberValue(entry.edit) * (showsUnits ? entry.pixelsPerUnit : 1));
}

void tsDOPositionDlg::_ObjCoord2Edit(Figure figure, int pixels)
{
    const Entry& entry = entries_[figure];
    RestrictTyping(Get<QLineEdit>(entry.edit), showsUnits ? Digits(3, unitDecimals) : Digits(4));
    if (showsUnits)
        SetNumberValue(entry.edit, pixels / entry.pixelsPerUnit, unitDecimals);
    else
        SetNumberValue(entry.edit, pixels);
}

void tsDOPositionDlg::SwitchUnits()
{
    const std::array pixels{_Edit2ObjCoord(Left), _Edit2ObjCoord(Top), _Edit2ObjCoord(Width),
                            _Edit2ObjCoord(Height)};
    showsUnits = IsChecked("HumanCoords");
    for (const Figure figure : {Left, Top, Width, Height})
        _ObjCoord2Edit(figure, pixels[figure]);
}

int tsDOPositionDlg::Confined(Figure figure, int pixels) const
{
    // What sticks out on the right is brought back to one pixel inside the paper.
    const auto across = [this](int value, Figure other) {
        const int room = section_.MaxObjRight() - _Edit2ObjCoord(other);
        return value > room ? room - 1 : value;
    };
    const auto down = [this](int value, Figure other) {
        return std::min(value, section_.MaxObjTop() - bandTop_ - _Edit2ObjCoord(other));
    };

    switch (figure) {
    case Left: return across(std::max(pixels, section_.MaxObjLeft()), Width);
    case Top: return down(std::max(pixels, 0), Height);
    case Width: return across(std::max(pixels, 1), Left);
    case Height: return down(std::max(pixels, 1), Top);
    }
    return pixels;
}

void tsDOPositionDlg::Check(Figure figure)
{
    const int typed = _Edit2ObjCoord(figure);
    const int pixels = Confined(figure, typed);
    if (pixels != typed)
        _ObjCoord2Edit(figure, pixels);

    Entry& entry = entries_[figure];
    if (entry.changed || pixels != entry.given)
        entry.changed = pixels;
}

/// Enter confirms without taking the focus from the edit.
void tsDOPositionDlg::OnOkBtn()
{
    for (const Figure figure : {Left, Top, Width, Height}) {
        if (focusWidget() == &Get(entries_[figure].edit))
            Check(figure);
    }
    DialogWindow::OnOkBtn();
}

} // namespace tessaly
