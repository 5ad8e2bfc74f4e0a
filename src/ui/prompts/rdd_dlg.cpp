/*
 * Shows a list of table kinds and turns the selected row back into the kind whose driver and class
 * name the caller reads. The rows are added in the order of kinds_, so a row number is also an
 * index into it.
 */
#include "ui/prompts/rdd_dlg.h"

#include "engine/datasources/rdd_table.h"
#include "engine/support/texts/datasources.h"

#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"RDDListBox", ListBox, {6, 6, 105, 97}},
    {"OkBtn", Button, {120, 5, 53, 14}, Text::Ok, Default},
    {"CancelBtn", Button, {120, 25, 53, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable tsRDDDialog{"tsRDDDialog", {180, 109}, Text::DriverCaption, controls, "Database Drivers"};

DataSourceKindList StandardDriverKinds()
{
    return {{"Foxpro\t(CDX)", "DBFCDX", tsRDDTable::className},
            {"Clipper\t(NTX)", "DBFNTX", tsRDDTable::className},
            {"dBase\t(MDX)", "DBFMDX", tsRDDTable::className}};
}

tsRDDDlg::tsRDDDlg(QWidget* owner, const QString& driver, DataSourceKindList kinds)
    : DialogWindow(tsRDDDialog, owner), kinds_(std::move(kinds))
{
    ListControl list = List("RDDListBox");
    // Driver names are trimmed and upper-cased here and in the argument alike, so "dbfcdx " finds
    // the row of DBFCDX.
    for (const DataSourceKind& kind : kinds_)
        list.Add(kind.description, kind.driver.trimmed().toUpper());
    if (driver.isEmpty())
        list.SelectRow(0);
    else
        list.SelectValue(driver.trimmed().toUpper());
    WhenDoubleClicked("RDDListBox", [this] { OnOkBtn(); });
}

DataSourceKind tsRDDDlg::Chosen() const
{
    const int row = List("RDDListBox").CurrentRow();
    // With no row selected the answer is the DBFCDX kind, whatever kinds_ holds.
    return row >= 0 ? kinds_[row] : StandardDriverKinds().front();
}

} // namespace tessaly
