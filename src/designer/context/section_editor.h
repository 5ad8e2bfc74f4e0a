#pragma once

#include "designer/context/command.h"
#include "ui/controls/pop_up_menu.h"

#include <QPoint>

#include <vector>

namespace tessaly {

class BoundingBox;
class tsBand;
class tsRectangle;
class tsSection;

/// The current section on the canvas, as menus, bars and object commands see it. Boxes are in object
/// coordinates.
class SectionEditor {
public:
    virtual tsSection& Section() const = 0;

    // The selection

    /// In the order in which they were chosen.
    virtual std::vector<tsRectangle*> SelectedObjects() const = 0;
    /// Puts the primary object's place into the host's status bar.
    virtual void ShowObjectPosition() = 0;
    /// Takes over what has been typed in place, if anything is being edited.
    virtual void EndTextEdit() = 0;

    /// Whether the selection, the clipboard and the data source permit a command now. True for those that do
    /// not depend on them.
    virtual bool Allows(Command command) const = 0;

    /// Whether the selection holds a field that a cross-tab has placed itself, and that must stay in its
    /// band.
    virtual bool HoldsFixedField() const = 0;
    /// Moves the selection, if only by nothing, and repaints it. Unless they are kept in their bands, the
    /// objects pass to those in which they now lie. The caller marks the report changed.
    virtual void RepositionSelectedObjects(QPoint distance, bool keepInBand) = 0;

    // Commands on the selection

    virtual void Menu_CutSelectedObjects() = 0;
    virtual void Menu_CopySelectedObjects() = 0;
    virtual void Menu_PasteObjects() = 0;
    virtual void Menu_DeleteSelectedObjects() = 0;
    virtual void Menu_Send2Front() = 0;
    virtual void Menu_Send2Back() = 0;
    virtual void Menu_CenterObjects() = 0;
    virtual void Menu_SelectAll() = 0;
    virtual void Menu_SetFont() = 0;

    // Bands

    /// Follows a change of a band's height: stacks the bands, repaints and marks the report changed.
    virtual void BandSize() = 0;
    /// Shows a band's popup, below the entries that the caller has for it.
    virtual void DisplayBandMenu(tsBand& band, std::vector<PopUpItem> leadingItems) = 0;

    // Painting

    virtual void RepaintObjectBB(const BoundingBox& box) = 0;

protected:
    ~SectionEditor() = default;
};

} // namespace tessaly
