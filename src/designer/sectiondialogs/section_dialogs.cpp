/*
 * Hands the form tables of the section dialogs to the form registry in a single call.
 */
#include "designer/sectiondialogs/section_dialogs.h"

#include "designer/sectiondialogs/band_size_dlg.h"
#include "designer/sectiondialogs/col_setup_dlg.h"
#include "designer/sectiondialogs/cross_tab_dlg.h"
#include "designer/sectiondialogs/define_group_dlg.h"
#include "designer/sectiondialogs/group_dlg.h"
#include "designer/sectiondialogs/label_list_dlg.h"
#include "designer/sectiondialogs/page_setup_dlg.h"
#include "designer/sectiondialogs/section_type_dlg.h"
#include "designer/sectiondialogs/variables_dlg.h"
#include "ui/forms/form_registry.h"

namespace tessaly {

void RegisterSectionDialogs()
{
    // The registry gets addresses, which stay valid because the tables are objects at namespace
    // scope. A new section dialog needs its table added to this list.
    RegisterForms({&tsBandSizeDialog, &tsColSetupDialog, &tsCrossTabDialog, &tsDefineGroupDialog,
                   &tsGroupDialog, &tsLabelListDialog, &tsPageSetupDialog, &tsSectionTypeDialog,
                   &tsVariablesDialog});
}

} // namespace tessaly
