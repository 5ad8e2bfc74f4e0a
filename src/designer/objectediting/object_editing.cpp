/*
 * Hands the form tables of the field wizard and the object inspector to the form registry in one
 * call.
 */
#include "designer/objectediting/object_editing.h"

#include "designer/objectediting/field_wizard_dlg.h"
#include "designer/objectediting/obj_inspect_dlg.h"
#include "ui/forms/form_registry.h"

namespace tessaly {

void RegisterObjectEditing()
{
    RegisterForms({&tsDOFieldWizardDialog, &tsObjInspectDialog});
}

} // namespace tessaly
