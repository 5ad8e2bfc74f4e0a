#pragma once

#include "designer/objectdialogs/option_dlg.h"

namespace tessaly {

class tsPicture;
class tsSection;

extern const FormTable tsDOPictureDialog;
extern const FormTable tsDOPictureTypeDialog;

/// Sets where a picture takes its image from. Another kind of source keeps the old source's text until a new
/// one is chosen.
class tsDOPictureDlg : public OptionDlg {
public:
    /// Expressions are built and compiled in `section`.
    tsDOPictureDlg(QWidget* owner, const tsPicture& picture, bool severalSelected, tsSection& section);

    /// All that the dialog shows, changed or not.
    PictureSettings Values() const;

private:
    tsPicture& Picture() const;
    void Image2Dlg();
    void CalcObjBoundingBox();
    void OnFileNameBtn();

    void ApplyToSample() override;
    /// Nothing is left for it to do, as OK gives all values to every selected picture.
    void OnApplyAllBtn() override {}

    tsSection& section_;
};

/// Offers the kinds of source together with the formats of images. The designer has no need of it, since it
/// recognises a format by the content.
class tsDOPictureTypeDlg : public DialogWindow {
public:
    explicit tsDOPictureTypeDlg(QWidget* owner) : DialogWindow(tsDOPictureTypeDialog, owner) {}

    bool ExpIsFileName() const { return IsChecked("ExpFileBtn"); }
    bool FromFile() const { return false; }
    int ImageType() const { return 0; }
};

} // namespace tessaly
