/*
 * Shows a section's column or label layout in a form, with lengths in the section's own unit, and
 * reads the edited numbers back. Choosing an entry runs `FormatChosen`, which copies that format's
 * numbers into the edits, then `EnableColGets`, which locks what the entry fixes. The rows of the
 * list and `formats_` share one order, so a row number indexes both. Until `SetSection` has run,
 * `formats_` is empty and the unit is not set from a section.
 */
#include "designer/sectiondialogs/col_setup_dlg.h"

#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/texts/structure.h"
#include "platform/runtime/number.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"LabelNameList", DropDownList, {4, 6, 251, 140}},

    {"TheGroupBox1", GroupBox, {4, 22, 251, 78}},
    {"Left2RightBtn", RadioButton, {23, 32, 100, 11}, Text::FillAcross},
    {"Top2BottomBtn", RadioButton, {147, 32, 100, 11}, Text::FillDown},
    {"LabelsText", Label, {8, 50, 71, 10}, Text::LabelsPerRecordLabel, AlignRight},
    {"ColsPerRecEdit", Edit, {81, 48, 42, 12}},
    {"ColumnsText", Label, {128, 50, 71, 10}, Text::ColumnCountLabel, AlignRight},
    {"ColsEdit", Edit, {201, 48, 42, 12}},
    {"ColWidthText", Label, {8, 66, 71, 10}, Text::WidthLabel, AlignRight},
    {"WidthEdit", Edit, {81, 64, 42, 12}},
    {"ColHeightText", Label, {128, 66, 71, 10}, Text::HeightLabel, AlignRight},
    {"HeightEdit", Edit, {201, 64, 42, 12}},
    {"HGapText", Label, {8, 82, 71, 10}, Text::HorizontalGapLabel, AlignRight},
    {"HGapEdit", Edit, {81, 80, 42, 12}},
    {"VGapText", Label, {128, 82, 71, 10}, Text::VerticalGapLabel, AlignRight},
    {"VGapEdit", Edit, {201, 80, 42, 12}},

    {"OkBtn", Button, {72, 107, 54, 14}, Text::Ok},
    {"CancelBtn", Button, {132, 107, 54, 14}, Text::Cancel},
};

/// Keeps any row of digits within an `int`.
constexpr double largestCount = 99999;

} // namespace

constexpr FormTable tsColSetupDialog{
    "tsColSetupDialog", {259, 127}, Text::ColumnSetup, controls, "Configuring Sections"};

tsColSetupDlg::tsColSetupDlg(QWidget* owner, const tsSection* section) : DialogWindow(tsColSetupDialog, owner)
{
    WhenChanged("LabelNameList", [this] { FormatChosen(); });

    ShowControl({"OkBtn", "CancelBtn"}, section != nullptr);
    if (section)
        SetSection(*section);
}

void tsColSetupDlg::SetSection(const tsSection& section)
{
    // Has to precede `ShowLayout`, which writes the lengths through this unit.
    unit_ = LengthUnit(section.oTsReport.lMetric);
    LoadLabelList(section);
    SetChecked(section.lColPrintAcross ? "Left2RightBtn" : "Top2BottomBtn");
    SetNumberValue("ColsPerRecEdit", section.nColsPerRec);
    // Comes after the list is loaded, so that the edits hold the section's own numbers and not
    // those of the format with the same name.
    ShowLayout({section.aMargins, section.nColWidth, section.nColHeight, section.nColHGap, section.nColVGap,
                section.nColCount, section.nPaperWidth, section.nPaperLength});
}

void tsColSetupDlg::StartOnALabel()
{
    ListControl list = List("LabelNameList");
    // A row above 0 is already a label format, and with fewer than two entries there is no row 1
    // to move to.
    if (list.CurrentRow() > 0 || list.Count() < 2)
        return;
    list.SelectRow(1);
    FormatChosen();
}

void tsColSetupDlg::LoadLabelList(const tsSection& section)
{
    formats_.clear();
    tessaly::LoadLabelList(formats_, {.standardEntry = true, .tableFormats = section.IsTopLevel()});

    ListControl list = List("LabelNameList");
    list.Clear();
    for (const LabelFormat& format : formats_)
        list.Add(format.name);
    // A name that matches no entry falls back to row 0, the layout without columns.
    if (!list.SelectText(section.cColLabelName.trimmed()))
        list.SelectRow(0);
    EnableColGets();
}

void tsColSetupDlg::FormatChosen()
{
    // The user-defined entry leaves the edits and `margins_` alone, so a user can pick a format
    // and then adjust its numbers.
    if (!IsUserDefined())
        ShowLayout(ChosenFormat().dims);
    EnableColGets();
}

void tsColSetupDlg::ShowLayout(const LabelFormatDims& dims)
{
    margins_ = dims.margins;
    SetNumberValue("ColsEdit", dims.columns);
    unit_.Show(*this, "WidthEdit", dims.width);
    unit_.Show(*this, "HeightEdit", dims.height);
    unit_.Show(*this, "HGapEdit", dims.hGap);
    unit_.Show(*this, "VGapEdit", dims.vGap);
}

void tsColSetupDlg::EnableColGets()
{
    Enable({"ColsEdit", "WidthEdit", "HeightEdit", "HGapEdit", "VGapEdit"}, IsUserDefined());
    Enable({"ColsPerRecEdit", "Left2RightBtn", "Top2BottomBtn"}, List("LabelNameList").CurrentRow() > 0);
}

bool tsColSetupDlg::IsUserDefined() const
{
    const ListControl list = List("LabelNameList");
    // Relies on `tessaly::LoadLabelList` adding the user-defined entry last.
    return list.CurrentRow() == list.Count() - 1;
}

int tsColSetupDlg::CountIn(const char* edit) const
{
    // Rounds 2.6 to 3 and cuts 1000000 down to 99999. The clamp has to come before the cast,
    // because converting a double outside the range of `int` is undefined.
    return static_cast<int>(std::clamp(Round(NumberValue(edit), 0), -largestCount, largestCount));
}

} // namespace tessaly
