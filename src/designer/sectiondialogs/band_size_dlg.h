#pragma once

#include "ui/forms/dialog_window.h"

namespace tessaly {

extern const FormTable tsBandSizeDialog;

/// Asks for the exact height of a band, in the unit that `label` names. It refuses one below 0.
class tsBandSizeDlg : public DialogWindow {
public:
    tsBandSizeDlg(QWidget* owner, const QString& caption, const Phrase& label, double height);

    double BandSize() const { return NumberValue("BandSizeEdit"); }

protected:
    void OnOkBtn() override;
};

} // namespace tessaly
