/*
 * Ties a section to the canvas that shows it, converting between their coordinates and carrying
 * out changes to the objects. Changes of place or size ask for the old area to be repainted, alter
 * the object, then ask for the new area. The section is held through a guarded pointer, which the
 * other methods reach through Section(). The canvas is a plain reference and must outlive the
 * designer.
 */
#include "designer/designsurface/section_designer.h"

#include "designer/context/band_lookup.h"
#include "designer/context/designer_context.h"
#include "designer/designsurface/band_designer.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/in_place_edit.h"
#include "designer/objectediting/placement.h"
#include "engine/drawobjects/text.h"
#include "engine/model/report_document.h"
#include "engine/model/title_section.h"
#include "platform/runtime/error.h"

#include <utility>

namespace tessaly {

SectionDesigner::SectionDesigner(DesignCanvas& canvas, tsSection& section)
    : canvas_(canvas), section_(&section)
{
}

tsSection& SectionDesigner::Section() const
{
    // Callers that may run after the section is gone have to ask HasSection() first, or be ready
    // for the error.
    if (!section_)
        throw Error("The section no longer exists");
    return *section_;
}

bool SectionDesigner::HasSection() const
{
    return section_ != nullptr;
}

ReportDocument& SectionDesigner::Report() const
{
    return canvas_.Window().Report();
}

void SectionDesigner::SetFocus()
{
    tsSection& section = Section();
    // The mode is kept in the report, so it would otherwise carry over to a section that does not
    // offer it.
    if (!OffersBackground())
        Report().lBkgndMode = false;
    section.FitPageToFrame();

    // What is not shown must not be moved or deleted with the selection.
    for (tsRectangle* object : selection_.Objects()) {
        if (!BandHolding(section, *object))
            selection_.Remove(*object);
    }
    section.CalcBandPosition();
    SelectionChanged();
}

bool SectionDesigner::OffersBackground() const
{
    const tsSection& section = Section();
    return section.lHdrFtrBands || section.IsEmbedded() || dynamic_cast<const tsTitleSection*>(&section);
}

QPoint SectionDesigner::XlateCVPoint2Obj(QPoint canvasPoint) const
{
    const tsSection& section = Section();
    // With nPixels2Left 100, a left margin of 96 and nPixels2Top 50, canvas point (10, 20) becomes
    // (14, 70).
    return canvasPoint + QPoint(section.nPixels2Left - section.LogLeftMargin(), section.nPixels2Top);
}

QPoint SectionDesigner::XlateObjPoint2CV(QPoint point) const
{
    // The mapping is a pure shift, so converting the canvas's origin yields the whole offset. With
    // the numbers above that is (4, 50), and (14, 70) goes back to (10, 20).
    return point - XlateCVPoint2Obj({});
}

BoundingBox SectionDesigner::XlateCVBB2Obj(const QRect& canvasBox) const
{
    return {XlateCVPoint2Obj(canvasBox.topLeft()), canvasBox.size()};
}

QRect SectionDesigner::XlateObjBB2CV(const BoundingBox& box) const
{
    return box.WinRect().translated(XlateObjPoint2CV({}));
}

void SectionDesigner::RepaintObjectBB(const BoundingBox& box)
{
    canvas_.update(XlateObjBB2CV(box));
}

void SectionDesigner::RepaintObject(const tsRectangle& object)
{
    RepaintObjectBB(object.FullBoundingBox());
}

void SectionDesigner::BandSize()
{
    Section().CalcBandPosition();
    Report().SetRptUpdated(true);
    ShowObjectPosition();
}

void SectionDesigner::DisplayBandMenu(tsBand& band, std::vector<PopUpItem> leadingItems)
{
    BandDesigner(*this, band).DisplayMenu(std::move(leadingItems));
}

void SectionDesigner::RepositionSelectedObjects(QPoint distance, bool keepInBand)
{
    RepaintSelection();
    for (tsRectangle* object : selection_.Objects()) {
        // Noted before the move, because both branches below need the band that the object came
        // from. Marking the report changed is left to the caller, as Menu_CenterObjects() does.
        tsBand* oldBand = BandHolding(Section(), *object);
        if (!oldBand)
            continue;
        MoveBy(*object, distance);
        if (keepInBand)
            KeepInBand(*object, *oldBand);
        else
            TransferDrawObject(*object, *oldBand, SettleInBand(*object, Section()));
    }
    RepaintSelection();
    ShowObjectPosition();
}

void SectionDesigner::AddNewObject(std::unique_ptr<tsRectangle> object, tsBand& band)
{
    // The band takes ownership; the selection gets only the reference that AddDrawObject()
    // answers.
    SelectOnly(band.AddDrawObject(std::move(object)));
    Report().SetRptUpdated(true);
}

void SectionDesigner::ResizeObject(tsRectangle& object, const std::function<void()>& resize)
{
    // Must precede resize(), since the old bounds cannot be asked for afterwards.
    RepaintObject(object);
    resize();
    RepaintObject(object);
    ShowObjectPosition();
    Report().SetRptUpdated(true);
}

void SectionDesigner::StartTextEdit(tsText& text)
{
    if (canvas_.Edit().EditedText() == &text)
        return;
    // Only one text is edited at a time, so an edit of another text is finished first. The test
    // above keeps a running edit of this same text from being restarted.
    EndTextEdit();
    canvas_.Edit().EditStart(text, XlateObjBB2CV(text.oBoundingBox));
    canvas_.update();
    canvas_.Window().MenuInitialize();
}

void SectionDesigner::EndTextEdit()
{
    if (!canvas_.Edit().EditedText())
        return;
    canvas_.Edit().EditEnd();
    canvas_.update();
    Report().SetRptUpdated(true);
}

} // namespace tessaly
