#pragma once

#include "designer/objectdialogs/option_dlg.h"

namespace tessaly {

class tsField;
class tsSection;

extern const FormTable tsDOFieldSpecsDialog;

/// Sets what a field prints, and how and when. A fixed field keeps its expression and its format.
class tsDOFieldSpecsDlg : public OptionDlg {
public:
    /// Expressions are built and compiled in `section`.
    tsDOFieldSpecsDlg(QWidget* owner, const tsField& field, bool severalSelected, tsSection& section);

    const FieldSettings& Values() const { return values_; }

private:
    tsField& Field() const;
    void OfferFlag(const char* box, bool present, std::optional<bool>& value);
    void ShowExpressions();
    void EnableForRTF();
    void OnExpressionBtn();
    void OnPrintWhenBtn();

    void ApplyToSample() override;
    /// Leaves each field its own expression and its own handling of duplicates, unless they were changed.
    void OnApplyAllBtn() override;

    tsSection& section_;
    FieldSettings values_;
};

} // namespace tessaly
