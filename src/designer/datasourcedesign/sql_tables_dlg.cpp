/*
 * Fills a sorted list with the table names that an open ODBC connection reports and lets the user
 * pick one. The catalog is read once, during construction, and OK is enabled only while a row is
 * selected.
 */
#include "designer/datasourcedesign/sql_tables_dlg.h"

#include "engine/support/texts/datasources.h"
#include "engine/support/texts/source_design.h"
#include "platform/odbc/sql_catalog.h"
#include "platform/odbc/sql_connection.h"
#include "ui/forms/wait_pointer.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"theGroupBox2", GroupBox, {4, 6, 127, 32}, Text::OdbcSourceHeading},
    {"theFixedText2", Label, {10, 19, 115, 13}, Centred},
    {"theFixedText1", Label, {6, 42, 106, 10}, Text::OdbcTablesLabel},
    {"TablesListBox", ListBox, {4, 54, 127, 98}, Sorted},
    {"OKBtn", Button, {151, 10, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {151, 30, 53, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable tsSQLTablesDialog{
    "tsSQLTablesDialog", {224, 162}, Text::DatabaseCaption, controls, "Configuring SQL Sources"};

tsSQLTablesDlg::tsSQLTablesDlg(QWidget* owner, const std::shared_ptr<SQLConnection>& connection)
    : DialogWindow(tsSQLTablesDialog, owner)
{
    SetTextValue("theFixedText2", connection->DataSource());
    GetTables(connection);
    // Row 0 is the first name in sort order, not the first one fetched. Without tables there is no
    // row to select and OK ends up disabled. ControlValid() is called directly, as its handler is
    // tied only afterwards.
    List("TablesListBox").SelectRow(0);
    ControlValid();

    WhenChanged("TablesListBox", [this] { ControlValid(); });
    WhenDoubleClicked("TablesListBox", [this] { OnOkBtn(); });
}

void tsSQLTablesDlg::GetTables(const std::shared_ptr<SQLConnection>& connection)
{
    const WaitPointer waiting;
    ListControl list = List("TablesListBox");
    for (SQLListTables catalog(connection); catalog.Fetch();) {
        const SQLTableName table = catalog.Table();
        // Owner "sales" and table "orders" give "sales.orders"; without an owner the entry is
        // "orders".
        list.Add(table.owner.isEmpty() ? table.name : table.owner + u'.' + table.name);
    }
}

void tsSQLTablesDlg::ControlValid()
{
    Enable("OKBtn", List("TablesListBox").CurrentRow() >= 0);
}

} // namespace tessaly
