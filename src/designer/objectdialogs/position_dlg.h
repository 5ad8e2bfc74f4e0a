#pragma once

#include "engine/drawobjects/object_settings.h"
#include "ui/forms/dialog_window.h"

#include <array>
#include <optional>

namespace tessaly {

class tsRectangle;
class tsSection;

extern const FormTable tsDOPositionDialog;

/// Takes an object's place and size as figures, in pixels or in the report's unit; the choice lasts until the
/// program ends. A figure that would take the object off the page is corrected when its edit is left.
class tsDOPositionDlg : public DialogWindow {
public:
    tsDOPositionDlg(QWidget* owner, const tsRectangle& object, const tsSection& section);

    /// Only what the user has changed, in object coordinates.
    PositionSettings Values() const;

private:
    enum Figure { Left, Top, Width, Height };

    struct Entry {
        const char* edit;
        double pixelsPerUnit;
        int given;
        std::optional<int> changed = {};
    };

    int _Edit2ObjCoord(Figure figure) const;
    void _ObjCoord2Edit(Figure figure, int pixels);
    void SwitchUnits();
    int Confined(Figure figure, int pixels) const;
    void Check(Figure figure);
    void OnOkBtn() override;

    const tsSection& section_;
    int bandTop_ = 0; ///< The user counts the top from there.
    std::array<Entry, 4> entries_;
};

} // namespace tessaly
