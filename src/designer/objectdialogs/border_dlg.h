#pragma once

#include "designer/objectdialogs/option_dlg.h"

#include <initializer_list>

namespace tessaly {

extern const FormTable tsDOBorderDialog;

/// Sets the four sides' lines and the rounding of the corners. The user picks a line and a colour, and then
/// presses the buttons of the sides that are to have them.
class tsDOBorderDlg : public OptionDlg {
public:
    tsDOBorderDlg(QWidget* owner, const tsRectangle& object, bool severalSelected);

    const BorderSettings& Values() const { return values_; }

private:
    void SetUpPenChoice();
    void SetUpCorners();
    void EnableForRounding();
    void SetSides(std::initializer_list<LineSettings*> sides);
    void OnNoneButton();

    void ApplyToSample() override;
    /// Leaves each object its own colours, unless one was chosen.
    void OnApplyAllBtn() override;

    BorderSettings values_;
};

} // namespace tessaly
