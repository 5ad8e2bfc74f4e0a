#pragma once

#include "engine/drawobjects/object_codes.h"
#include "ui/forms/dialog_window.h"

#include <optional>

// The two small dialogs for the way that text lies in its box.

namespace tessaly {

extern const FormTable tsDOTextAlignDialog;
extern const FormTable tsDOFontRotationDialog;

class tsDOTextAlignDlg : public DialogWindow {
public:
    tsDOTextAlignDlg(QWidget* owner, TextAlignment present);

    /// Empty until the user has clicked one.
    std::optional<TextAlignment> Alignment;
};

class TsDoFontRotationDlg : public DialogWindow {
public:
    TsDoFontRotationDlg(QWidget* owner, int present);

    /// In degrees; the present one until the user clicks another.
    int Rotation;
};

} // namespace tessaly
