/*
 * Lets the user pick an index file and one of its tags, and keeps both in the edit fields, where
 * the caller reads them after the dialog. Files are opened through `probe_`, in a work area of its
 * own. Typing a name only switches the tag button; the file is tested when it is picked, when the
 * tag list is asked for, or on OK with a tag set. The dialog keeps a reference to the table, which
 * must outlive it.
 */
#include "designer/datasourcedesign/index_change_dlg.h"

#include "designer/datasourcedesign/rdd_tag_dlg.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/texts/source_design.h"
#include "platform/os/paths.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"IndexGroupBox", GroupBox, {2, 5, 234, 34}, Text::IndexFileHeading},
    {"IndexNameBtn", Button, {8, 18, 18, 14}, "...", OpensDialog},
    {"IndexNameEdit", Edit, {30, 19, 200, 12}},
    {"TagGroupBox", GroupBox, {2, 43, 234, 34}, Text::IndexTagHeading},
    {"TagNameBtn", Button, {8, 56, 18, 14}, "...", OpensDialog},
    {"TagNameEdit", Edit, {30, 57, 200, 12}, ReadOnly},
    {"OKBtn", Button, {51, 89, 53, 13}, Text::Ok, Default},
    {"CancelBtn", Button, {134, 89, 53, 13}, Text::Cancel},
};

} // namespace

constexpr FormTable tsIndexChangeDialog{
    "tsIndexChangeDialog", {241, 110}, Text::IndexCaption, controls, "Configuring Local Tables"};

tsIndexChangeDlg::tsIndexChangeDlg(QWidget* owner, const tsRDDTable& table)
    : DialogWindow(tsIndexChangeDialog, owner), table_(table), probe_(table)
{
    SetTextValue("IndexNameEdit", table.cNtx);
    SetTextValue("TagNameEdit", table.cNtxTag);
    // Called by hand so that the tag button suits the initial name; the handlers are connected
    // further down.
    OnIndexNameChanged();
    Focus("IndexNameEdit");

    WhenChanged("IndexNameEdit", [this] { OnIndexNameChanged(); });
    WhenClicked("IndexNameBtn", [this] { OnIndexNameBtn(); });
    WhenClicked("TagNameBtn", [this] { OnTagNameBtn(); });
}

void tsIndexChangeDlg::OnIndexNameChanged()
{
    // A tag means nothing without a file. With a new name the old tag stays for now, and
    // `ValidIndex` replaces it if the file lacks it.
    if (IndexName().isEmpty())
        DropTag();
    else
        Enable("TagNameBtn", HasTags(table_.cDriver));
}

void tsIndexChangeDlg::OnIndexNameBtn()
{
    const QString caption = tsLangString(Text::ChooseIndexCaption) + u' ' + table_.cAbsName;
    const QString file = probe_.AskForFile(this, caption, probe_.Extension());
    if (file.isEmpty())
        return;
    SetTextValue("IndexNameEdit", file);
    // `AskForFile` lets through only files that pass the test, and these have at least one order,
    // so `at(0)` has something to take. Its name is the starting choice.
    SetTextValue("TagNameEdit", Properize(probe_.Orders(file).at(0).name));
    OnIndexNameChanged();
}

void tsIndexChangeDlg::OnTagNameBtn()
{
    // The name may have been typed and not yet opened. The test must come first, since `Orders`
    // expects a file that has just passed it.
    if (!ValidIndex())
        return;
    tsRDDTagDlg chooser(this, IndexName(), probe_.Orders(IndexName()), TagName(), true);
    if (chooser.Show())
        SetTextValue("TagNameEdit", Properize(chooser.Tag()));
}

void tsIndexChangeDlg::OnOkBtn()
{
    // Without a tag the name goes untested: the file may exist only where the report will run.
    if (TagName().isEmpty() || ValidIndex())
        EndDialog(Accepted);
}

bool tsIndexChangeDlg::ValidIndex()
{
    // The existence check comes first and spares the probe a missing file. After a failure the tag
    // is emptied and its button stays off until the index name changes.
    if (!FileExists(IndexName()) || !probe_.Test(this, IndexName())) {
        DropTag();
        return false;
    }
    const std::vector<OrderInfo> orders = probe_.Orders(IndexName());
    const auto isTag = [&](const OrderInfo& order) {
        return order.name.compare(TagName(), Qt::CaseInsensitive) == 0;
    };
    // With the orders NAME and CITY, the tag "city" is kept because case does not count, while
    // "ZIP" is replaced by NAME. An empty tag stays empty.
    if (!TagName().isEmpty() && std::ranges::none_of(orders, isTag))
        SetTextValue("TagNameEdit", orders.at(0).name);
    return true;
}

void tsIndexChangeDlg::DropTag()
{
    SetTextValue("TagNameEdit", "");
    Enable("TagNameBtn", false);
}

} // namespace tessaly
