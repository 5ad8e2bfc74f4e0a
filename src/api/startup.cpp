/*
 * Runs the registration functions of the user interface, the designer and the engine once per
 * process, in a fixed order. A static flag guards the sequence, so entry points can call it
 * freely. The user interface and the designer come first, then the expression functions, data
 * sources and report model, then temporary files, and last the function libraries.
 */
#include "api/startup.h"

#include "designer/datasourcedesign/registration.h"
#include "designer/graphwizard/graph_wizard.h"
#include "designer/objectdialogs/object_dialogs.h"
#include "designer/objectediting/object_editing.h"
#include "designer/reportwindow/report_window.h"
#include "designer/sectiondialogs/section_dialogs.h"
#include "designer/structure/section_cfg_dlg.h"
#include "designer/wizards/base_wizard_dlg.h"
#include "engine/datasources/source_classes.h"
#include "engine/drawobjects/default_font.h"
#include "engine/expressions/function_table.h"
#include "engine/expressions/report_functions.h"
#include "engine/graphs/graph.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/model/section_classes.h"
#include "engine/printing/report_state.h"
#include "engine/support/temp_files.h"
#include "platform/dbf/area_resolver.h"
#include "platform/dbf/paged_file.h"
#include "platform/runtime/functions.h"
#include "ui/controls/font_dlg.h"
#include "ui/expressionbuilder/exp_builder_dlg.h"
#include "ui/help/help_system.h"
#include "ui/preview/preview_windows.h"
#include "ui/prompts/dialog_prompts.h"

#include <utility>

namespace tessaly {

void StartUp()
{
    static bool started = false;
    // The flag is set before the first registration runs, so a nested call to StartUp from one of
    // them returns at once instead of starting the sequence again.
    if (std::exchange(started, true))
        return;

    RegisterPrompts();
    RegisterControls();
    RegisterPreview();
    RegisterHelp();
    RegisterExpressionBuilder();
    RegisterObjectDialogs();
    RegisterObjectEditing();
    RegisterSectionDialogs();
    RegisterReportWindow();
    RegisterSectionTree();
    RegisterGraphWizard();
    RegisterWizards();
    tsGetDefaultFont();
    RegisterStandardFunctions();
    RegisterWorkAreaFunctions();
    RegisterReportFunctions();
    RegisterReportStateFunctions();
    RegisterDataSources();
    RegisterReportModel();
    RegisterGraphs();
    RegisterCrossTabs();
    RegisterDataSourceDesign();
    TempInit();
    // Stays after TempInit, which sets up the temporary files before their folder is handed to
    // PagedFile.
    PagedFile::SetScratchFolder(TempFolder);

    // Last, so that no library can take the name of a built-in function.
    InittsFunctionLibraries();
}

} // namespace tessaly
