#pragma once

#include "designer/objectdialogs/align_option.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

extern const FormTable tsDOAlignDialog;

/// Asks how to arrange the selected objects. It allows one position on each axis, with any of the sizes.
class tsDOAlignDlg : public DialogWindow {
public:
    tsDOAlignDlg(QWidget* owner, bool severalSelected);

    AlignOptions Values() const;

private:
    void EnableBoxes();

    bool severalSelected_;
};

} // namespace tessaly
