#include "designer/sectiondialogs/section_dialogs.h"

#include "designer/sectiondialogs/cross_tab_dlg.h"
#include "ui/forms/form_registry.h"

namespace tessaly {

void RegisterSectionDialogs()
{
    RegisterForms({&tsCrossTabDialog});
}

} // namespace tessaly
