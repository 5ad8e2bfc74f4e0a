/*
 * Carries out the editing commands on the selected objects, or on the text being edited in place.
 * Cut and copy fill a shared clipboard list, and paste adds clones of its entries, so the same
 * content can be pasted repeatedly. Delete, centre and font end a running text edit before they
 * touch the objects. Work that depends on bands goes through a temporary BandDesigner for each
 * one.
 */
#include "designer/context/band_lookup.h"
#include "designer/context/designer_context.h"
#include "designer/designsurface/band_designer.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/in_place_edit.h"
#include "designer/designsurface/section_designer.h"
#include "designer/objectediting/clipboard.h"
#include "designer/objectediting/object_commands.h"
#include "designer/objectediting/placement.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/canvas.h"
#include "platform/runtime/text_rules.h"

#include <utility>

// The commands of the Edit menu.

namespace tessaly {
namespace {

/// The expressions of an object that its section could not compile.
QStringList ExpressionsThatFail(const tsRectangle& object)
{
    QStringList failing;
    // A blank expression is no failure; one with text but an empty block is. The blocks mean
    // something for this section only after BindExpressions() has run on the object.
    const auto check = [&](const QString& text, const Block& block) {
        if (!IsBlankText(text) && !block)
            failing << text.trimmed();
    };
    check(object.PrintWhenExp, object.PrintWhenBlk);
    if (const auto* field = dynamic_cast<const tsField*>(&object))
        check(field->Expression, field->ExpBlk);
    // A picture's source is checked only while lExpression says that it is an expression.
    if (const auto* picture = dynamic_cast<const tsPicture*>(&object); picture && picture->lExpression)
        check(picture->cSource, picture->bSourceExp);
    return failing;
}

} // namespace

void SectionDesigner::Menu_CutSelectedObjects()
{
    if (InPlaceEdit& edit = canvas_.Edit(); edit.EditedText()) {
        edit.cut();
        Report().SetRptUpdated(true);
        return;
    }
    // The clipboard is filled first, while the objects are still there to be put on it.
    SetClipBoard(selection_.Objects(), EditActionCode::Cut);
    DeleteSelectedObjects(EditActionCode::Cut);
}

void SectionDesigner::Menu_CopySelectedObjects()
{
    if (InPlaceEdit& edit = canvas_.Edit(); edit.EditedText()) {
        edit.copy();
        return;
    }
    SetClipBoard(selection_.Objects(), EditActionCode::Copy);
    // Paste is enabled by a filled clipboard, so the menus need refreshing although the selection
    // is the same.
    canvas_.Window().MenuInitialize();
}

void SectionDesigner::Menu_PasteObjects()
{
    if (InPlaceEdit& edit = canvas_.Edit(); edit.EditedText()) {
        edit.paste();
        Report().SetRptUpdated(true);
        return;
    }
    if (GetClipBoard().empty())
        return;

    ClearSelection();
    // Worked out once for the whole clipboard, so that the pasted objects keep their arrangement
    // unless the page's edge pushes one back.
    const QPoint offset = PasteOffset();
    QStringList failing;
    for (const auto& original : GetClipBoard()) {
        if (original->CanPerformEditAction(EditActionCode::Paste))
            failing << PasteObject(*original, offset);
    }
    SelectionChanged();
    Report().SetRptUpdated(true);
    // Objects copied from another report or section may name tables that are not here. They are pasted all
    // the same, to be changed, but the user hears of it now rather than when the report fails to print.
    failing.removeDuplicates();
    if (!failing.isEmpty()) {
        ErrorMsg(&canvas_, Text::PasteCaption,
                 tsLangString(Text::PastedExpressionsFail) + "\r\r" + failing.join("\r"));
    }
}

QPoint SectionDesigner::PasteOffset() const
{
    // Without it, a copy would hide its original.
    const QPoint aside(Report().HPixelsPerUnit() / 16, 0);
    // At 96 pixels to the unit, the copy goes 96 / 16 = 6 pixels to the right of its original.
    if (!oButtonDownPoint)
        return aside;

    // front() needs a filled clipboard, which Menu_PasteObjects() has checked.
    BoundingBox group = GetClipBoard().front()->oBoundingBox;
    for (const auto& object : GetClipBoard().subspan(1))
        group.Join(object->oBoundingBox);
    // Brings the group's lower left corner to the click. With the click at (200, 300) in object
    // coordinates, a group left of 50, a bottom of 120 and 6 pixels aside, the offset is (155,
    // 180), which puts the left edge at 205 and the bottom at 300.
    return XlateCVPoint2Obj(*oButtonDownPoint) - QPoint(group.AbsLeft() + 1, group.AbsBottom()) + aside;
}

QStringList SectionDesigner::PasteObject(const tsRectangle& original, QPoint offset)
{
    tsSection& section = Section();
    std::unique_ptr<tsRectangle> object = original.Clone();
    MoveBy(*object, offset);
    MoveBy(*object, DistanceOntoPage(section, object->oBoundingBox));

    // Asked again after the correction: a distance that is still not null means that the object
    // cannot be brought onto the page. Such an object, or one whose origin lies in no band, is
    // left out.
    const bool fits = DistanceOntoPage(section, object->oBoundingBox).isNull();
    tsBand* band = GetBandFromPointAbsolute(section, object->Origin());
    if (!fits || !band)
        return {};
    object->BindExpressions(&section);
    // Has to come before AddDrawObject(), which takes the object away from this pointer.
    QStringList failing = ExpressionsThatFail(*object);
    selection_.Add(band->AddDrawObject(std::move(object)));
    return failing;
}

void SectionDesigner::Menu_DeleteSelectedObjects()
{
    EndTextEdit();
    DeleteSelectedObjects(EditActionCode::Delete);
}

void SectionDesigner::DeleteSelectedObjects(EditActionCode action)
{
    bool deleted = false;
    // The compound assignment evaluates its right side every time, so later bands are still
    // handled after an earlier one has deleted something.
    for (const auto& band : Section().Bands())
        deleted |= BandDesigner(*this, *band).DeleteSelectedObjects(action);

    // What is still selected has refused the action. The last of these becomes primary, as the
    // former primary object may be gone.
    if (const std::vector<tsRectangle*> refused = selection_.Objects(); !refused.empty())
        selection_.SetPrimary(*refused.back());
    SelectionChanged();
    if (deleted)
        Report().SetRptUpdated(true);
}

void SectionDesigner::DeleteAllObjects()
{
    EndTextEdit();
    tsSection& section = Section();
    // The background band has its own pointer and is emptied apart from the list in aBands.
    if (section.oBkgndBand)
        section.oBkgndBand->aObjList.clear();
    for (const auto& band : section.aBands)
        band->aObjList.clear();
    canvas_.update();
}

void SectionDesigner::Menu_Send2Front()
{
    Restack(&BandDesigner::Send2Front);
}

void SectionDesigner::Menu_Send2Back()
{
    Restack(&BandDesigner::Send2Back);
}

void SectionDesigner::Restack(void (BandDesigner::*reorder)())
{
    // Objects are reordered within their own band only; the member pointer lets both commands
    // share this loop.
    for (const auto& band : Section().Bands())
        (BandDesigner(*this, *band).*reorder)();
    Report().SetRptUpdated(true);
}

void SectionDesigner::Menu_CenterObjects()
{
    EndTextEdit();
    if (const std::optional<BoundingBox> area = selection_.CalcSelectedObjectBoundingArea()) {
        // One distance serves the whole group, so its objects keep their relative places. With a
        // fixed field of a cross-tab among them, all stay in their bands.
        RepositionSelectedObjects(DistanceToMiddle(Section(), *area), HoldsFixedField());
        Report().SetRptUpdated(true);
    }
}

void SectionDesigner::Menu_SetFont()
{
    EndTextEdit();
    ObjectCommands(Section(), selection_.Objects(), canvas_.Window()).Font();
}

} // namespace tessaly
