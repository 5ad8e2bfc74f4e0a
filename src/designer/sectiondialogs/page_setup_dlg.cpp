/*
 * Shows a section's margins, paper, bin and orientation in a dialog and reads them back from the
 * controls in inches. SetSection has to come first, because it sets the unit, the resolution and
 * the list of papers on which the rest depends. After that the paper list, the orientation buttons
 * and the custom size box keep each other and the two size edits in step. OK closes the dialog
 * only when the margins and the paper pass FitsTheReport.
 */
#include "designer/sectiondialogs/page_setup_dlg.h"

#include "engine/drawobjects/object_records.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/texts/structure.h"
#include "ui/forms/refusal.h"

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

using namespace forms;

// PaperSizes must stay without the Sorted flag that PaperSource has, because ShowSizeOfPaper uses
// its row as an index into papers_.
constexpr Control controls[] = {
    {"MarginsGroup", GroupBox, {4, 3, 108, 87}, Text::MarginsGroup},
    {"LeftMarginText", Label, {8, 17, 60, 10}, Text::LeftLabel, AlignRight},
    {"LeftMarginEdit", Edit, {70, 15, 34, 12}, Limit(6)},
    {"RightMarginText", Label, {8, 36, 60, 10}, Text::RightLabel, AlignRight},
    {"RightMarginEdit", Edit, {70, 34, 34, 12}, Limit(6)},
    {"TopMarginText", Label, {8, 55, 60, 10}, Text::TopLabel, AlignRight},
    {"TopMarginEdit", Edit, {70, 53, 34, 12}, Limit(6)},
    {"BottomMarginText", Label, {8, 74, 60, 10}, Text::BottomLabel, AlignRight},
    {"BottomMarginEdit", Edit, {70, 72, 34, 12}, Limit(6)},

    {"PageSizeGroup", GroupBox, {116, 3, 170, 87}, Text::PaperAndSizeGroup},
    {"PaperSizes", DropDownList, {122, 15, 158, 95}},
    {"PaperSource", DropDownList, {122, 32, 158, 78}, Sorted},
    {"PortraitBtn", RadioButton, {122, 50, 62, 11}, Text::PortraitPage},
    {"LandscapeBtn", RadioButton, {122, 62, 62, 11}, Text::LandscapePage},
    {"CustomSizeBtn", CheckBox, {122, 74, 62, 11}, Text::CustomPaperSize},
    {"PageWidthText", Label, {188, 55, 52, 10}, Text::WidthLabel, AlignRight},
    {"PaperWidthEdit", Edit, {244, 53, 36, 12}, Limit(8)},
    {"PageLengthText", Label, {188, 74, 52, 10}, Text::LengthLabel, AlignRight},
    {"PaperLengthEdit", Edit, {244, 72, 36, 12}, Limit(8)},

    {"OkBtn", Button, {88, 96, 54, 14}, Text::Ok},
    {"CancelBtn", Button, {148, 96, 54, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable tsPageSetupDialog{
    "tsPageSetupDialog", {290, 115}, Text::PageSetup, controls, "Configuring Sections"};

tsPageSetupDlg::tsPageSetupDlg(QWidget* owner, const tsSection* section)
    : DialogWindow(tsPageSetupDialog, owner)
{
    // A margin below 0 becomes 0 as soon as the edit changes, so FitsTheReport tests margins
    // against an upper limit only. The paper edits have no such handler. Capturing the pointer by
    // value is enough, since it points to a string literal.
    for (const char* edit : {"LeftMarginEdit", "RightMarginEdit", "TopMarginEdit", "BottomMarginEdit"}) {
        WhenChanged(edit, [this, edit] {
            if (NumberValue(edit) < 0)
                SetTextValue(edit, "0");
        });
    }
    WhenChanged("PaperSizes", [this] { PaperChosen(); });
    WhenClicked({"PortraitBtn", "LandscapeBtn"}, [this] { ShowSizeOfPaper(); });
    WhenClicked("CustomSizeBtn", [this] { CustomSizeClicked(); });

    // Without a section the dialog shows no buttons of its own, and the code that embeds it can
    // call FitsTheReport itself.
    ShowControl({"OkBtn", "CancelBtn"}, section != nullptr);
    if (section)
        SetSection(*section);
}

void tsPageSetupDlg::SetSection(const tsSection& section)
{
    unit_ = LengthUnit(section.oTsReport.lMetric);
    // The finer resolution puts the most pixels on an inch and so gives the tighter limits: at 300
    // by 600 the limits are worked out with 600.
    pixelsPerInch_ = std::max(section.oTsReport.nHPixelsPerInch, section.oTsReport.nVPixelsPerInch);
    SetTextValue("MarginsGroup", tsLangString(Text::MarginsGroup) + unit_.Suffix());
    SetTextValue("PageSizeGroup", tsLangString(Text::PaperAndSizeGroup) + unit_.Suffix());

    unit_.Show(*this, "TopMarginEdit", section.TopMargin());
    unit_.Show(*this, "LeftMarginEdit", section.LeftMargin());
    unit_.Show(*this, "BottomMarginEdit", section.BottomMargin());
    unit_.Show(*this, "RightMarginEdit", section.RightMargin());
    unit_.Show(*this, "PaperWidthEdit", section.nPaperWidth);
    unit_.Show(*this, "PaperLengthEdit", section.nPaperLength);
    // The orientation must be set before FillPapers, which may call ShowSizeOfPaper, and that
    // reads the button to decide which side is the width.
    SetChecked(section.lLandscape ? "LandscapeBtn" : "PortraitBtn");

    FillPapers(section);
    FillBins(section);
}

int tsPageSetupDlg::PaperSize() const
{
    // A list without a selection gives an invalid QVariant, which converts to 0.
    return IsChecked("CustomSizeBtn") ? PaperUserDefined : List("PaperSizes").CurrentValue().toInt();
}

int tsPageSetupDlg::PaperBin() const
{
    const QVariant bin = List("PaperSource").CurrentValue();
    // An invalid QVariant would also convert to 0 here, so the automatic bin is named outright.
    return bin.isValid() ? bin.toInt() : BinAuto;
}

void tsPageSetupDlg::OnOkBtn()
{
    if (FitsTheReport())
        DialogWindow::OnOkBtn();
}

bool tsPageSetupDlg::FitsTheReport()
{
    // No resolution is known before SetSection, so there is nothing to measure against, and the
    // division below would fail.
    if (pixelsPerInch_ <= 0)
        return true;
    // An object may lie anywhere on the paper, and the left margin is how far left of its origin that
    // reaches; the right one is where objects are aligned to. Top and bottom margins move no object.
    const double widestMargin = std::floor(-1000.0 * ObjectRecord::lowestWide / pixelsPerInch_) / 1000;
    // Rounded down to three decimals, the precision of LengthUnit::Read, so that an entry equal to
    // the limit still fits. A highest position of 10000 at 300 pixels per inch, for example, would
    // give 33.333 inches.
    const double largestPaper = std::floor(1000.0 * ObjectRecord::highestWide / pixelsPerInch_) / 1000;
    for (const char* edit : {"LeftMarginEdit", "RightMarginEdit"}) {
        if (unit_.Read(*this, edit) > widestMargin)
            return RefuseEntry(*this, edit,
                               tsLangString(Text::MarginTooWide).arg(unit_.Describe(widestMargin)));
    }
    for (const char* edit : {"PaperWidthEdit", "PaperLengthEdit"}) {
        if (unit_.Read(*this, edit) > largestPaper)
            return RefuseEntry(*this, edit,
                               tsLangString(Text::PaperTooLarge).arg(unit_.Describe(largestPaper)));
        // A paper below 0 is taken, as margins wider than the paper are, but not one beyond what the
        // section's record holds.
        if (unit_.Read(*this, edit) < -largestPaper)
            return RefuseEntry(*this, edit,
                               tsLangString(Text::PaperTooSmall).arg(unit_.Describe(-largestPaper)));
    }
    return true;
}

void tsPageSetupDlg::FillPapers(const tsSection& section)
{
    papers_ = section.oTsReport.oPrinter->GetPaperSizes();
    ListControl list = List("PaperSizes");
    list.Clear();
    for (const PaperRow& paper : papers_)
        list.Add(paper.name, paper.number);

    const bool custom = section.nPaperSize == PaperUserDefined;
    // A paper that the printer does not offer is replaced by the first in the list, and the edits
    // then show that paper's size instead of the section's own. A custom size keeps the section's
    // width and length.
    if (!list.SelectValue(section.nPaperSize) && !custom) {
        list.SelectRow(0);
        ShowSizeOfPaper();
    }
    // This comes last because it settles which controls are enabled, whatever was selected above.
    SetCustomSize(custom);
    Enable("PaperSizes", !custom);
}

void tsPageSetupDlg::FillBins(const tsSection& section)
{
    ListControl list = List("PaperSource");
    list.Clear();
    for (const BinRow& bin : section.oTsReport.oPrinter->GetPaperBins())
        list.Add(bin.name, bin.number);
    if (!list.SelectValue(section.nPaperBin))
        list.SelectRow(0);
}

void tsPageSetupDlg::PaperChosen()
{
    // The size is shown before the edits are enabled or disabled. Unlike the check box, this way
    // of reaching a custom size leaves the list enabled, so another paper can be picked from it.
    ShowSizeOfPaper();
    SetCustomSize(List("PaperSizes").CurrentValue().toInt() == PaperUserDefined);
}

void tsPageSetupDlg::CustomSizeClicked()
{
    const bool custom = IsChecked("CustomSizeBtn");
    // Clearing the box selects Letter, not the paper that was selected before it was ticked.
    List("PaperSizes").SelectValue(int{custom ? PaperUserDefined : PaperLetter});
    // When the box is ticked the edits keep the size they show, which becomes the starting point
    // for the custom one.
    if (!custom)
        ShowSizeOfPaper();
    SetCustomSize(custom);
    Enable("PaperSizes", !custom);
}

void tsPageSetupDlg::ShowSizeOfPaper()
{
    const int row = List("PaperSizes").CurrentRow();
    if (row < 0)
        return;
    const PaperRow& paper = papers_[row];
    // Landscape swaps the sides: a paper of 8.5 by 11 inches is shown as 11 wide and 8.5 long.
    unit_.Show(*this, "PaperWidthEdit", (Landscape() ? paper.length : paper.width) / tenthsPerInch);
    unit_.Show(*this, "PaperLengthEdit", (Landscape() ? paper.width : paper.length) / tenthsPerInch);
}

void tsPageSetupDlg::SetCustomSize(bool custom)
{
    // A custom size is typed as width and length, so the orientation buttons are enabled only when
    // the edits are not.
    SetChecked("CustomSizeBtn", custom);
    Enable({"PortraitBtn", "LandscapeBtn"}, !custom);
    Enable({"PaperWidthEdit", "PaperLengthEdit"}, custom);
}

} // namespace tessaly
