#pragma once

#include "ui/forms/dialog_window.h"

namespace tessaly {

class HostShellWindow;

extern const FormTable TSCfgDialog;

/// Edits the settings that belong to no report. OK writes them to the settings file and calls the frame's
/// `InitEnvironment`. A default font that is chosen applies at once, whether or not it is then saved.
class TSCfgDlg : public DialogWindow {
public:
    explicit TSCfgDlg(HostShellWindow& frame);

private:
    void InitValues();
    bool SaveValues() const;
    void SelectDriver(int row);

    void OnAddBtn();
    void OnEditBtn();
    void OnDeleteBtn();
    void OnFontBtn();
    void OnOkBtn() override;

    HostShellWindow& frame_;
};

} // namespace tessaly
