/*
 * Turns a drag inside one band into a new object. The constructor puts the outline at the snapped
 * starting point, Follow stretches it, and Finish creates the real object from the outline's
 * origin and size, has it completed and hands it to the section's designer.
 */
#include "designer/designsurface/draw_interaction.h"

#include "designer/designsurface/band_designer.h"
#include "designer/designsurface/grid.h"
#include "designer/designsurface/object_dialogs.h"
#include "designer/designsurface/section_designer.h"
#include "designer/objectediting/placement.h"
#include "engine/drawobjects/default_font.h"
#include "engine/drawobjects/factory.h"
#include "engine/drawobjects/text.h"
#include "engine/model/band.h"

#include <utility>

namespace tessaly {

namespace {

// Types other than these three are outlined as a rectangle while the drag lasts; the object itself
// is created from the type that was asked for.
DrawObjectType OutlineShape(DrawObjectType type)
{
    using enum DrawObjectType;
    return type == Line || type == Ellipse || type == Field ? type : Rectangle;
}

} // namespace

DrawInteraction::DrawInteraction(SectionDesigner& designer, DrawObjectType type, tsBand& band, QPoint start)
    : Interaction(designer, OutlineShape(type), {}), type_(type), band_(band)
{
    // Limits reads band_, which is already set when the constructor's body runs.
    outline_->SetOrigin(Snapped(designer.Section(), start, *Limits()));
    tsGetDefaultFont();
}

std::optional<BoundingBox> DrawInteraction::Limits() const
{
    return BandDesigner(designer_, band_).DrawArea();
}

void DrawInteraction::Follow(QPoint pointer)
{
    // The pointer is confined to the band before it is snapped, so the grid line is sought from a
    // point within the area.
    const BoundingBox area = *Limits();
    outline_->Resize2Point(Snapped(designer_.Section(), Confined(pointer, area), area));
}

void DrawInteraction::Finish()
{
    if (IsMereClick())
        return;
    std::unique_ptr<tsRectangle> object = CreateTsDrawObject(type_, outline_->Origin(), outline_->Size());
    // The guard is taken before the object is completed and tested afterwards, because the band
    // may be destroyed in between.
    const GuardedPtr<tsBand> band(&band_);
    if (!object || !CompleteNewObject(designer_, *object) || !band)
        return;

    auto* text = dynamic_cast<tsText*>(object.get());
    // A text's box is put in normal form before the editor is laid over it.
    if (text)
        text->oBoundingBox.Normalize();
    // The designer takes ownership here, so the text is reached through the plain pointer
    // afterwards. Editing starts only once the object belongs to the band.
    designer_.AddNewObject(std::move(object), *band);
    if (text)
        designer_.StartTextEdit(*text);
}

} // namespace tessaly
