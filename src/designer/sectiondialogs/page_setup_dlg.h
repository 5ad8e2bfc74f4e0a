#pragma once

#include "designer/sectiondialogs/length_unit.h"
#include "platform/spooler/paper.h"
#include "ui/forms/dialog_window.h"

#include <vector>

namespace tessaly {

class tsSection;

extern const FormTable tsPageSetupDialog;

/// Edits the margins, paper, bin and orientation of a section. It changes nothing itself; the caller hands it
/// to `ExtractPageSettings`.
class tsPageSetupDlg : public DialogWindow {
public:
    /// A wizard gives no section, embeds the dialog, and sets the section before the page can be reached.
    explicit tsPageSetupDlg(QWidget* owner, const tsSection* section = nullptr);

    /// Shows the section's page, with the papers and bins of its report's printer.
    void SetSection(const tsSection& section);

    // What the controls hold now. Lengths are in inches.

    double TopMargin() const { return unit_.Read(*this, "TopMarginEdit"); }
    double LeftMargin() const { return unit_.Read(*this, "LeftMarginEdit"); }
    double BottomMargin() const { return unit_.Read(*this, "BottomMarginEdit"); }
    double RightMargin() const { return unit_.Read(*this, "RightMarginEdit"); }
    double PaperWidth() const { return unit_.Read(*this, "PaperWidthEdit"); }
    double PaperLength() const { return unit_.Read(*this, "PaperLengthEdit"); }
    bool Landscape() const { return IsChecked("LandscapeBtn"); }
    /// 0 when no paper is selected.
    int PaperSize() const;
    /// Refuses, with a message, a margin or a paper so large that objects on the page would lie where a
    /// report file cannot hold their positions.
    bool FitsTheReport();
    /// The automatic bin when none is selected.
    int PaperBin() const;

private:
    void OnOkBtn() override;

    void FillPapers(const tsSection& section);
    void FillBins(const tsSection& section);
    void PaperChosen();
    void CustomSizeClicked();
    void ShowSizeOfPaper();
    void SetCustomSize(bool custom);

    LengthUnit unit_;
    /// The report's finer resolution; none until a section is set.
    int pixelsPerInch_ = 0;
    std::vector<PaperRow> papers_;
};

} // namespace tessaly
