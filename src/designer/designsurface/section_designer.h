#pragma once

#include "designer/context/section_editor.h"
#include "designer/designsurface/selection.h"
#include "engine/drawobjects/object_codes.h"
#include "engine/support/bounding_box.h"
#include "platform/os/guarded.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class BandDesigner;
class DesignCanvas;
class ReportDocument;
class tsText;

/// A section on the canvas: its selection, and all that the user does to its objects.
/// Points and boxes are in object coordinates unless they are said to be the canvas's.
class SectionDesigner final : public SectionEditor {
public:
    SectionDesigner(DesignCanvas& canvas, tsSection& section);

    /// Raises an error once the section has been destroyed.
    tsSection& Section() const override;
    bool HasSection() const;
    ReportDocument& Report() const;
    DesignCanvas& Canvas() const { return canvas_; }

    // Focus

    /// The section has become the current one, or background mode has been switched.
    void SetFocus();
    /// Whether the tab bar's background button is enabled for this section.
    bool OffersBackground() const;

    // Coordinates and painting

    QPoint XlateCVPoint2Obj(QPoint canvasPoint) const;
    QPoint XlateObjPoint2CV(QPoint point) const;
    BoundingBox XlateCVBB2Obj(const QRect& canvasBox) const;
    QRect XlateObjBB2CV(const BoundingBox& box) const;

    void RepaintObjectBB(const BoundingBox& box) override;
    /// Asks for all that the object covers now to be painted again.
    void RepaintObject(const tsRectangle& object);

    // Bands

    void BandSize() override;
    void DisplayBandMenu(tsBand& band, std::vector<PopUpItem> leadingItems) override;

    // The selection

    const Selection& Selected() const { return selection_; }
    std::vector<tsRectangle*> SelectedObjects() const override { return selection_.Objects(); }

    /// The primary object if one of its handles is there, else the topmost object; null when there is none.
    tsRectangle* HitTest(QPoint point);
    /// Selects as a click does, and answers the object that was hit. With Shift, that one is toggled.
    tsRectangle* SelectObject(QPoint point, bool shift);
    /// Selects what the area touches, in place of the present selection.
    void SelectObjectsFromArea(const BoundingBox& area);
    void SelectOnly(tsRectangle& object);
    /// Adds a band's objects to the selection; the first becomes the primary one.
    void SelectBand(const tsBand& band);
    void DeselectAllObjects();
    void ShowObjectPosition() override;

    bool HoldsFixedField() const override;
    bool Allows(Command command) const override;

    // Changing objects

    void RepositionSelectedObjects(QPoint distance, bool keepInBand) override;
    /// Makes a new object part of the report, and the only one that is selected.
    void AddNewObject(std::unique_ptr<tsRectangle> object, tsBand& band);
    /// Gives an object its new size through `resize`, shows that, and marks the report changed.
    void ResizeObject(tsRectangle& object, const std::function<void()>& resize);

    void StartTextEdit(tsText& text);
    void EndTextEdit() override;

    // Commands. During an in-place edit, the first three act on the text and the system's clipboard.

    void Menu_CutSelectedObjects() override;
    void Menu_CopySelectedObjects() override;
    void Menu_PasteObjects() override;
    void Menu_DeleteSelectedObjects() override;
    void Menu_Send2Front() override;
    void Menu_Send2Back() override;
    void Menu_CenterObjects() override;
    void Menu_SelectAll() override;
    void Menu_SetFont() override;

    /// Empties every band, and leaves it to the caller to mark the report changed.
    void DeleteAllObjects();

    /// Where a mouse button was last pressed, on the canvas. Paste puts its objects there.
    std::optional<QPoint> oButtonDownPoint;

private:
    void RepaintSelection();
    void ClearSelection();
    void SelectionChanged();

    void DeleteSelectedObjects(EditActionCode action);
    void Restack(void (BandDesigner::*reorder)());
    QPoint PasteOffset() const;
    /// Answers the expressions of the pasted object that the section cannot compile.
    QStringList PasteObject(const tsRectangle& original, QPoint offset);

    DesignCanvas& canvas_;
    GuardedPtr<tsSection> section_;
    Selection selection_;
};

} // namespace tessaly
