#pragma once

#include "designer/sectiondialogs/label_formats.h"
#include "ui/forms/dialog_window.h"

#include <vector>

namespace tessaly {

extern const FormTable tsLabelListDialog;

/// Asks for the label format of a new label report or label section.
class tsLabelListDlg : public DialogWindow {
public:
    explicit tsLabelListDlg(QWidget* owner);

    const LabelFormat& Chosen() const;

private:
    std::vector<LabelFormat> formats_;
};

} // namespace tessaly
