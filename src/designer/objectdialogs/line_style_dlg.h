#pragma once

#include "designer/objectdialogs/option_dlg.h"

namespace tessaly {

extern const FormTable tsDOLineStyleDialog;

/// Sets a line's thickness, pattern and colour.
class tsDOLineStyleDlg : public OptionDlg {
public:
    tsDOLineStyleDlg(QWidget* owner, const tsRectangle& line, bool severalSelected);

    const LineSettings& Values() const { return values_; }

private:
    void SlantSampleLike(const tsRectangle& line);
    void OnLines();

    void ApplyToSample() override;
    void OnApplyAllBtn() override;

    LineSettings values_;
};

} // namespace tessaly
