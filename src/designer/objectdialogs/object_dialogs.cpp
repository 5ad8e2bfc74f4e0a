#include "designer/objectdialogs/object_dialogs.h"

#include "designer/objectdialogs/align_dlg.h"
#include "designer/objectdialogs/background_dlg.h"
#include "designer/objectdialogs/border_dlg.h"
#include "designer/objectdialogs/field_specs_dlg.h"
#include "designer/objectdialogs/line_style_dlg.h"
#include "designer/objectdialogs/picture_dlg.h"
#include "designer/objectdialogs/position_dlg.h"
#include "designer/objectdialogs/shadow_dlg.h"
#include "designer/objectdialogs/text_dialogs.h"
#include "ui/forms/form_registry.h"

namespace tessaly {

void RegisterObjectDialogs()
{
    RegisterForms({&tsDOBorderDialog, &tsDOShadowDialog, &tsDOBackgroundDialog, &tsDOLineStyleDialog,
                   &tsDOFieldSpecsDialog, &tsDOAlignDialog, &tsDOPositionDialog, &tsDOTextAlignDialog,
                   &tsDOFontRotationDialog, &tsDOPictureDialog, &tsDOPictureTypeDialog});
}

} // namespace tessaly
