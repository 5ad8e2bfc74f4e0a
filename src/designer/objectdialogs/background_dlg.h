#pragma once

#include "designer/objectdialogs/option_dlg.h"

namespace tessaly {

extern const FormTable tsDOBackgroundDialog;

/// Sets the fill and its colour. The sample takes all the room, whatever the object's shape.
class tsDOBackgroundDlg : public OptionDlg {
public:
    tsDOBackgroundDlg(QWidget* owner, const tsRectangle& object, bool severalSelected);

    const BackgroundSettings& Values() const { return values_; }

private:
    /// What the dialog shows. The sample cannot tell, as it is white in place of transparent.
    BackgroundSettings InForce() const;

    void ApplyToSample() override;
    void OnApplyAllBtn() override;

    Brush given_;
    BackgroundSettings values_;
};

} // namespace tessaly
