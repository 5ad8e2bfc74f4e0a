/*
 * Makes the dialogs of the data source designer known to the form registry and sets up the list of
 * source kinds, in one call.
 */
#include "designer/datasourcedesign/registration.h"

#include "designer/datasourcedesign/data_source_kinds.h"
#include "designer/datasourcedesign/database_dlg.h"
#include "designer/datasourcedesign/index_change_dlg.h"
#include "designer/datasourcedesign/rdd_relationship_dlg.h"
#include "designer/datasourcedesign/rdd_tag_dlg.h"
#include "designer/datasourcedesign/sort_order_dlg.h"
#include "designer/datasourcedesign/sql_relationship_dlg.h"
#include "designer/datasourcedesign/sql_select_dlg.h"
#include "designer/datasourcedesign/sql_tables_dlg.h"
#include "ui/forms/form_registry.h"

namespace tessaly {

void RegisterDataSourceDesign()
{
    // The registry is given addresses, so a form table must be a lasting object such as a
    // namespace-scope constant, not a local one.
    RegisterForms({&tsDatabaseDialog, &tsSortOrderDialog});
    RegisterForms({&tsIndexChangeDialog, &tsRDDTagDialog, &tsRDDRelationshipDialog});
    RegisterForms({&tsSQLSelectDialog, &tsShowSQLDialog, &tsSQLRelationshipDialog, &tsSQLTablesDialog});
    InitTsDataSourceList();
}

} // namespace tessaly
