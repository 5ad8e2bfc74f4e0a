/*
 * Picks the dialog or editor that suits an object's kind, both for an object just drawn and for
 * one opened for editing. The two entry points switch on ObjType() and then downcast with
 * static_cast, so the reported kind must match the real class. The dialogs for new objects end in
 * a single bool, whereas editing reports nothing back and marks the report changed itself only for
 * fields.
 */
#include "designer/designsurface/object_dialogs.h"

#include "designer/context/designer_context.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "designer/graphwizard/graph_wizard.h"
#include "designer/objectdialogs/edit_expression.h"
#include "designer/objectediting/object_commands.h"
#include "designer/objectediting/placement.h"
#include "designer/structure/section_setup.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/text.h"
#include "engine/graphs/graph.h"
#include "engine/model/embedded_section_obj.h"
#include "engine/model/report_document.h"

#include <array>

namespace tessaly {

namespace {

// Takes a tsRectangle so that both switches can pass their object on as it is. The cast holds only
// once ObjType() has answered Field.
bool GetExpression(SectionDesigner& designer, tsRectangle& field)
{
    return GetExpression(&designer.Canvas(), designer.Section(), static_cast<tsField&>(field));
}

/// A new field takes the width of its values, which is not to carry it past the right margin.
bool GetFieldExpression(SectionDesigner& designer, tsRectangle& field)
{
    // AutoSize() runs only after an expression has been accepted, and a false from either step
    // rejects the field.
    if (!GetExpression(designer, field) || !field.AutoSize())
        return false;
    KeepWithinRightMargin(field, designer.Section());
    return true;
}

bool GetSection(SectionDesigner& designer, tsRectangle& frame)
{
    // Captures the designer by reference, so the callback must not be kept beyond this call.
    const auto selectSource = [&](tsSection& section) { return SetUpSource(section, &designer.Canvas()); };
    return static_cast<tsEmbeddedSectionObj&>(frame).GetSection(designer.Report(), selectSource);
}

} // namespace

bool CompleteNewObject(SectionDesigner& designer, tsRectangle& object)
{
    switch (object.ObjType()) {
    case DrawObjectType::Line:
    case DrawObjectType::Rectangle:
    case DrawObjectType::Ellipse:
    case DrawObjectType::Text: return true;
    case DrawObjectType::Field: return GetFieldExpression(designer, object);
    case DrawObjectType::EmbeddedSection: return GetSection(designer, object);
    case DrawObjectType::Picture:
        return GetPictureSource(&designer.Canvas(), designer.Section(), static_cast<tsPicture&>(object));
    case DrawObjectType::Graph:
        // Only Cancelled discards the graph; every other outcome keeps it.
        return GraphWizard(&designer.Canvas(), designer.Section(), static_cast<tsGraph&>(object)) !=
               GraphWizardOutcome::Cancelled;
    // A kind without a case above is discarded as soon as it is drawn.
    default: return false;
    }
}

void EditObject(SectionDesigner& designer, tsRectangle& object)
{
    switch (object.ObjType()) {
    case DrawObjectType::Text: designer.StartTextEdit(static_cast<tsText&>(object)); break;
    case DrawObjectType::Field:
        if (GetExpression(designer, object)) {
            designer.RepaintObject(object);
            // The status text quotes a field's expression, so it is stale until shown again.
            designer.ShowObjectPosition();
            designer.Report().SetRptUpdated(true);
        }
        break;
    case DrawObjectType::Picture:
        ObjectCommands(designer.Section(), std::array{&object}, designer.Canvas().Window()).PictureSpec();
        break;
    default: break;
    }
}

} // namespace tessaly
