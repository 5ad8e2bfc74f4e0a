/*
 * Shows the orders of an index file, one per row, and answers with the name of the selected one.
 * The visible text is for reading; the unchanged name is stored as the row's value, and Tag
 * returns that.
 */
#include "designer/datasourcedesign/rdd_tag_dlg.h"

#include "engine/expressions/report_functions.h"
#include "engine/support/texts/source_design.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"TagListBox", ListBox, {4, 3, 267, 101}, GrowsWide | GrowsTall},
    {"OKBtn", Button, {51, 112, 53, 14}, Text::Ok, Default | MovesDown},
    {"CancelBtn", Button, {168, 112, 53, 14}, Text::Cancel, MovesRight | MovesDown},
};

} // namespace

constexpr FormTable tsRDDTagDialog{
    "tsRDDTagDialog", {276, 130}, Text::TagsCaption, controls, "Configuring Local Tables"};

tsRDDTagDlg::tsRDDTagDlg(QWidget* owner, const QString& indexFile, const std::vector<OrderInfo>& orders,
                         const QString& currentTag, bool allowNone)
    : DialogWindow(tsRDDTagDialog, owner)
{
    setWindowTitle(tsLangString(Text::TagsCaption) + " - " + indexFile);

    ListControl list = List("TagListBox");
    if (allowNone)
        list.Add(tsLangString(Text::NoTag));
    // Without a match the first row is selected, which is the "no tag" row if there is one. The
    // comparison ignores case: a current tag "Name" selects the order "NAME".
    int current = 0;
    for (const OrderInfo& order : orders) {
        const int row = list.Add(Properize(order.name) + "\t\t" + order.keyText, order.name);
        if (order.name.compare(currentTag, Qt::CaseInsensitive) == 0)
            current = row;
    }
    // OK starts enabled only if a row could be selected, so an empty list cannot be accepted with
    // it.
    Enable("OKBtn", list.SelectRow(current));

    WhenChanged("TagListBox", [this] { Enable("OKBtn", List("TagListBox").CurrentRow() >= 0); });
    WhenDoubleClicked("TagListBox", [this] { OnOkBtn(); });
}

QString tsRDDTagDlg::Tag() const
{
    return List("TagListBox").CurrentValue().toString();
}

} // namespace tessaly
