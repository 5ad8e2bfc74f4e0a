#pragma once

#include "designer/sectiondialogs/label_formats.h"
#include "designer/sectiondialogs/length_unit.h"
#include "ui/forms/dialog_window.h"

#include <array>
#include <vector>

namespace tessaly {

class tsSection;

extern const FormTable tsColSetupDialog;

/// Edits the columns or labels in which a section prints its rows. It changes nothing itself; the caller
/// hands it to `ExtractColumnSettings`.
class tsColSetupDlg : public DialogWindow {
public:
    /// A wizard gives no section, embeds the dialog, and sets the section before the page can be reached.
    explicit tsColSetupDlg(QWidget* owner, const tsSection* section = nullptr);

    /// Shows the section's layout. Only a top-level section is offered the table of label formats.
    void SetSection(const tsSection& section);
    /// Offers the first label format in place of the layout without columns, as a report of labels needs.
    void StartOnALabel();

    // What the controls hold now, unchecked. Lengths are in inches.

    QString ColLabelName() const { return TextValue("LabelNameList"); }
    int ColCount() const { return CountIn("ColsEdit"); }
    int ColsPerRec() const { return CountIn("ColsPerRecEdit"); }
    double ColWidth() const { return unit_.Read(*this, "WidthEdit"); }
    double ColHeight() const { return unit_.Read(*this, "HeightEdit"); }
    double ColHGap() const { return unit_.Read(*this, "HGapEdit"); }
    double ColVGap() const { return unit_.Read(*this, "VGapEdit"); }
    bool ColPrintAcross() const { return IsChecked("Left2RightBtn"); }
    /// The entry of the list that is selected. Raises an error before a section has been set.
    const LabelFormat& ChosenFormat() const { return formats_.at(List("LabelNameList").CurrentRow()); }
    /// Those of the format that was chosen last, else the section's. They are not shown.
    const std::array<double, 4>& Margins() const { return margins_; }

private:
    void LoadLabelList(const tsSection& section);
    void FormatChosen();
    void ShowLayout(const LabelFormatDims& dims);
    void EnableColGets();
    bool IsUserDefined() const;
    int CountIn(const char* edit) const;

    LengthUnit unit_;
    std::array<double, 4> margins_{};
    std::vector<LabelFormat> formats_;
};

} // namespace tessaly
