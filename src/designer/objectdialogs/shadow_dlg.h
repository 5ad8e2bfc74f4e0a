#pragma once

#include "designer/objectdialogs/option_dlg.h"

namespace tessaly {

extern const FormTable tsDOShadowDialog;

/// Sets the offset, the fill and the colour of a shadow.
class tsDOShadowDlg : public OptionDlg {
public:
    tsDOShadowDlg(QWidget* owner, const tsRectangle& object, bool severalSelected);

    const ShadowSettings& Values() const { return values_; }

private:
    void MoveShadow(QPoint step);

    void ApplyToSample() override;
    void OnApplyAllBtn() override;

    ShadowSettings values_;
};

} // namespace tessaly
