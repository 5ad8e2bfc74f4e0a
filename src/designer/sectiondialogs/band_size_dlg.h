#pragma once

#include "ui/forms/dialog_window.h"

#include <limits>

namespace tessaly {

extern const FormTable tsBandSizeDialog;

/// Asks for the exact height of a band, in the unit that `label` names. It refuses one below 0 or above
/// `tallest`.
class tsBandSizeDlg : public DialogWindow {
public:
    tsBandSizeDlg(QWidget* owner, const QString& caption, const Phrase& label, double height,
                  double tallest = std::numeric_limits<double>::infinity());

    double BandSize() const { return NumberValue("BandSizeEdit"); }

protected:
    void OnOkBtn() override;

private:
    double tallest_;
};

} // namespace tessaly
