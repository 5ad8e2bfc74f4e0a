/*
 * Offers the label formats in a list and hands back the chosen one. `formats_` is filled once, in
 * the order of the rows, so the row number is its index. The default contents leave out the
 * standard entry.
 */
#include "designer/sectiondialogs/label_list_dlg.h"

#include "engine/support/texts/structure.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"LabelListBox", ListBox, {6, 6, 176, 128}},
    {"OkBtn", Button, {188, 6, 54, 14}, Text::Ok},
    {"CancelBtn", Button, {188, 24, 54, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable tsLabelListDialog{
    "tsLabelListDialog", {248, 140}, Text::LabelFormatCaption, controls, "Creating a Label Report"};

tsLabelListDlg::tsLabelListDlg(QWidget* owner) : DialogWindow(tsLabelListDialog, owner)
{
    LoadLabelList(formats_);
    ListControl list = List("LabelListBox");
    for (const LabelFormat& format : formats_)
        list.Add(format.name);
    // Row 0 exists even if the table could not be read, as the user-defined entry is always added.
    list.SelectRow(0);
    WhenDoubleClicked("LabelListBox", [this] { OnOkBtn(); });
}

const LabelFormat& tsLabelListDlg::Chosen() const
{
    // Turns -1, no selection, into the first entry.
    return formats_[std::max(List("LabelListBox").CurrentRow(), 0)];
}

} // namespace tessaly
