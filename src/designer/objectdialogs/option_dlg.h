#pragma once

#include "designer/objectdialogs/sample_view.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

/// A dialog that edits some settings of a draw object and shows their effect on a copy of it.
///
/// It never changes the object itself. A subclass offers `Values()` for the appliers of the whole selection,
/// in which a setting is empty until the user changes it.
///
/// The form has a `SampleView` named "ExampleBox", a hidden "Sizing" that marks the room for the object in
/// it, and an "ApplyAllBtn", which shows when several objects are selected.
class OptionDlg : public DialogWindow {
protected:
    OptionDlg(const FormTable& table, QWidget* owner, const tsRectangle& object, bool severalSelected);

    SampleView& View() const { return Get<SampleView>("ExampleBox"); }
    tsRectangle& Sample() const { return View().Object(); }
    /// In the view's coordinates.
    BoundingBox SampleRoom() const;

    /// To be called after each change of a value.
    void RepaintExample();

private:
    virtual void ApplyToSample() = 0;
    /// Adds the sample's settings to the values, so that all selected objects get them, and confirms.
    virtual void OnApplyAllBtn() = 0;
};

} // namespace tessaly
