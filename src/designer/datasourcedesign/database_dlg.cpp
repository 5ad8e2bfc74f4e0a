/*
 * Lists the rows of a source set and answers the chosen one by its place in that set. The
 * constructor stores each row's number as the value of its list entry, so filtering does not shift
 * the numbers. `Ele` reads that value back, and `PromptDesignDbfs` passes it on after a confirmed
 * choice.
 */
#include "designer/datasourcedesign/database_dlg.h"

#include "engine/support/texts/source_design.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"DBaseBox", ListBox, {4, 7, 202, 121}},
    {"OkBtn", Button, {219, 8, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {219, 26, 53, 14}, Text::Cancel},
};

bool IsSqlTableOf(const DesignerSource& row, const QString& sourceName)
{
    // With an empty `sourceName` each SQL row passes; otherwise case and outer blanks do not
    // count.
    return row.isSql && (sourceName.isEmpty() ||
                         row.driver.trimmed().compare(sourceName.trimmed(), Qt::CaseInsensitive) == 0);
}

} // namespace

constexpr FormTable tsDatabaseDialog{"tsDatabaseDialog", {284, 138}, Text::ChooseTableCaption, controls};

tsDatabaseDlg::tsDatabaseDlg(QWidget* owner, const DesignerSourceSet& set, bool sqlOnly,
                             const QString& sourceName)
    : DialogWindow(tsDatabaseDialog, owner)
{
    ListControl list = List("DBaseBox");
    // Skipped rows are counted too: when the second of three rows is filtered out, the list holds
    // the values 1 and 3.
    int number = 0;
    for (const DesignerSource& row : set) {
        ++number;
        if (!sqlOnly || IsSqlTableOf(row, sourceName))
            list.Add(row.caption, number);
    }
    Enable("OkBtn", list.SelectRow(0));
    WhenChanged("DBaseBox", [this] { Enable("OkBtn", Ele() > 0); });
    WhenDoubleClicked("DBaseBox", [this] { OnOkBtn(); });
}

int tsDatabaseDlg::Ele() const
{
    // A list without a selection gives 0, which is free because the numbers start at 1.
    return List("DBaseBox").CurrentValue().toInt();
}

bool PromptDesignDbfs(QWidget* owner, int slot, int& row, bool sqlOnly, const QString& sourceName)
{
    tsDatabaseDlg dialog(owner, DBS(slot), sqlOnly, sourceName);
    if (!dialog.Show() || dialog.Ele() == 0)
        return false;
    row = dialog.Ele();
    return true;
}

} // namespace tessaly
