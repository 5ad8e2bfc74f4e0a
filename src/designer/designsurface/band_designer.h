#pragma once

#include "engine/drawobjects/object_codes.h"
#include "engine/support/bounding_box.h"
#include "engine/support/text_id.h"
#include "platform/runtime/value.h"
#include "ui/controls/pop_up_menu.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace tessaly {

class SectionDesigner;
class tsBand;
class tsRectangle;

/// What the designer does with one band. It has no state, and is made where it is needed.
/// Points and boxes are in object coordinates.
class BandDesigner {
public:
    BandDesigner(SectionDesigner& designer, tsBand& band) : designer_(designer), band_(band) {}

    // Objects. What changes them asks for their repainting, but does not mark the report changed.

    /// The band's rows, as wide as the canvas.
    BoundingBox DrawArea() const;
    /// The topmost object at a point of the band; null when there is none.
    tsRectangle* HitTest(QPoint point) const;
    /// Those that the area touches inside the band, from back to front.
    std::vector<tsRectangle*> ObjectsInArea(const BoundingBox& area) const;
    /// The leftmost origin and the rightmost far edge of the objects; 32000 and -1000 for an empty band.
    int MinObjectX() const;
    int MaxObjectX() const;

    /// Answers whether there was any that allows the action.
    bool DeleteSelectedObjects(EditActionCode action);
    /// The selected objects end up in the reverse of their order.
    void Send2Back();
    /// The selected objects keep their order.
    void Send2Front();

    // The popup and its commands

    /// The entries that this kind of band has.
    std::vector<PopUpItem> MenuItems() const;
    void DisplayMenu(std::vector<PopUpItem> leadingItems = {}) const;

    void ForcePageEject();
    void ForceEjectWhen();
    void PrintWhen();
    void FixedSize();
    void SkipBandifEmpty();
    void PrintOnEveryPage();
    /// With Shift held, adds to the selection.
    void SelectAll();
    void SetSize();

private:
    /// Of the popup and its dialogs: the canvas, or the object inspector while that is open.
    QWidget* Owner() const;
    PopUpItem Item(TextId caption, TextId description, void (BandDesigner::*command)(),
                   bool checked = false) const;
    std::vector<PopUpItem> PrintOptionItems() const;
    void Toggle(bool& option);
    void ChangeCondition(TextId caption, QString& text, Block& block);
    void RepaintSelectedObjects() const;

    SectionDesigner& designer_;
    tsBand& band_;
};

} // namespace tessaly
