/*
 * Lets the user build an ordered list of groups from fields or from definitions made by hand.
 * `groups_` and the rows of "GroupListBox" must match in order and number, because a row number is
 * used as an index; adding, dragging and removing therefore change both. Selecting in one list
 * clears the selection in the other, and `EnableButtons` follows the selection.
 */
#include "designer/sectiondialogs/group_dlg.h"

#include "designer/sectiondialogs/define_group_dlg.h"
#include "engine/model/section.h"
#include "engine/support/texts/structure.h"
#include "ui/controls/drag_drop_list_box.h"
#include "ui/controls/field_lists.h"
#include "ui/controls/move_element.h"
#include "ui/controls/select_buttons.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Options underGroups = Follows(50, 100, 0, 0);

constexpr Control controls[] = {
    {"theFixedText1", Label, {6, 5, 116, 10}, Text::FieldsHeading, Centred | Follows(0, 0, 50, 0)},
    {"FieldListBox", ListBox, {6, 16, 116, 116}, Follows(0, 0, 50, 100)},
    {"Tables", DropDownList, {6, 137, 116, 80}, Sorted | Follows(0, 100, 50, 0)},
    {"AddBtn", Custom<tsSelectButton>, {127, 60, 14, 13}, Follows(50, 0, 0, 0)},

    {"theFixedText2", Label, {146, 5, 116, 10}, Text::GroupsHeading, Centred | Follows(50, 0, 50, 0)},
    {"GroupListBox", Custom<tsDragDropListBox>, {146, 16, 116, 116}, Follows(50, 0, 50, 100)},
    {"RemoveBtn", Custom<tsRemoveButton>, {146, 137, 14, 13}, Disabled | underGroups},
    {"DefineBtn", Button, {164, 136, 47, 14}, Text::DefineGroupButton, underGroups | OpensDialog},
    {"EditBtn", Button, {215, 136, 47, 14}, Text::Edit, Disabled | underGroups | OpensDialog},

    {"OkBtn", Button, {270, 16, 54, 14}, Text::Ok, MovesRight},
    {"CancelBtn", Button, {270, 34, 54, 14}, Text::Cancel, MovesRight},
};

// Leaves `cOldName` alone, so a renamed group still carries the name it had in the section. Call
// it only after the dialog was accepted, when the block belongs to the expression.
void TakeDefinition(tsGroup& group, const tsDefineGroupDlg& dialog)
{
    group.cName = dialog.Name();
    group.cExp = dialog.Expression();
    group.bBlk = dialog.ExpBlock();
}

} // namespace

constexpr FormTable tsGroupDialog{"tsGroupDialog", {330, 156}, Text::GroupsCaption, controls, "Grouping"};

tsGroupDlg::tsGroupDlg(QWidget* owner, tsSection* section) : DialogWindow(tsGroupDialog, owner)
{
    WhenChanged("Tables", [this] { TableChosen(); });
    WhenChanged("FieldListBox", [this] { FieldChosen(); });
    WhenChanged("GroupListBox", [this] { GroupChosen(); });
    WhenDoubleClicked("FieldListBox", [this] { AddSelectedField(); });
    WhenDoubleClicked("GroupListBox", [this] { OnRemoveBtn(); });
    WhenClicked("AddBtn", [this] { OnAddBtn(); });
    WhenClicked("DefineBtn", [this] { OnDefineBtn(); });
    WhenClicked("EditBtn", [this] { OnEditBtn(); });
    WhenClicked("RemoveBtn", [this] { OnRemoveBtn(); });
    // The list reports a drag by its two positions, and the same move has to be made in `groups_`,
    // or later edits would reach the wrong group.
    Get<tsDragDropListBox>("GroupListBox").DragDropListBoxChange = [this](int from, int to) {
        MoveElement(groups_, from, to);
    };

    ShowControl({"OkBtn", "CancelBtn"}, section != nullptr);
    if (section)
        SetSection(*section);
}

void tsGroupDlg::SetSection(tsSection& section)
{
    section_ = &section;
    groups_.clear();
    List("GroupListBox").Clear();
    // Takes each group by value, so that setting `cOldName` and all later edits leave the
    // section's groups untouched.
    for (tsGroup group : section.aGroups) {
        group.cOldName = group.cName;
        Append(std::move(group));
    }

    const FieldList fields = section.Fields();
    __SetFields(fields, List("FieldListBox"));
    FillTables(section.Tables(), List("Tables"));
    for (const char* list : {"FieldListBox", "GroupListBox"})
        Get(list).setFont(FieldListFont(fields));
    EnableButtons();
}

void tsGroupDlg::TableChosen()
{
    if (section_)
        __SetFields(section_->Fields(), List("FieldListBox"), ChosenTable(List("Tables")));
    // The field list may have been refilled, so "AddBtn" has to be matched to its selection again.
    EnableButtons();
}

void tsGroupDlg::FieldChosen()
{
    // Row -1 means no selection. Clearing the other list keeps Add from being enabled together
    // with Remove and Edit.
    List("GroupListBox").SelectRow(-1);
    EnableButtons();
}

void tsGroupDlg::GroupChosen()
{
    List("FieldListBox").SelectRow(-1);
    EnableButtons();
}

void tsGroupDlg::EnableButtons()
{
    Enable("AddBtn", List("FieldListBox").CurrentRow() >= 0);
    Enable({"RemoveBtn", "EditBtn"}, List("GroupListBox").CurrentRow() >= 0);
}

void tsGroupDlg::OnAddBtn()
{
    AddSelectedField();
    // Pressing the button again adds the next field.
    ListControl fields = List("FieldListBox");
    // In a list of five fields, row 3 moves on to 4, and row 4 stays where it is.
    fields.SelectRow(std::min(fields.CurrentRow() + 1, fields.Count() - 1));
}

void tsGroupDlg::AddSelectedField()
{
    const QString field = List("FieldListBox").CurrentText();
    // A double click gets here without "AddBtn", so a missing section or selection has to be
    // caught again.
    if (!section_ || field.isEmpty())
        return;
    tsGroup group;
    // Adding the field CITY twice gives groups CITY and CITY1, both with the expression CITY.
    group.cName = CreateUniqueGroupName(field, groups_);
    group.cExp = field;
    // This path skips the define dialog, so the expression has to be compiled here.
    group.bBlk = section_->ExpBlk(field);
    Append(std::move(group));
}

void tsGroupDlg::OnDefineBtn()
{
    if (!section_)
        return;
    tsDefineGroupDlg dialog(window(), *section_, groups_);
    if (!dialog.Show())
        return;
    tsGroup group;
    TakeDefinition(group, dialog);
    Append(std::move(group));
}

void tsGroupDlg::OnEditBtn()
{
    ListControl list = List("GroupListBox");
    const int row = list.CurrentRow();
    if (!section_ || row < 0)
        return;
    // Passes the element itself, because the name check tells the edited group from the others by
    // its address. `groups_` must not grow or shrink until the dialog has closed.
    tsDefineGroupDlg dialog(window(), *section_, groups_, &groups_[row]);
    if (!dialog.Show())
        return;
    TakeDefinition(groups_[row], dialog);
    // The row shows a copy of the name, which has to follow a rename.
    list.SetTextAt(row, groups_[row].cName);
}

void tsGroupDlg::OnRemoveBtn()
{
    ListControl list = List("GroupListBox");
    const int row = list.CurrentRow();
    if (row < 0)
        return;
    groups_.erase(groups_.begin() + row);
    list.Remove(row);
    // Selects the group that moved up into the gap, so that Remove can be pressed repeatedly.
    // Removing row 2 of three selects row 1; removing the only row gives -1, no selection.
    list.SelectRow(std::min(row, list.Count() - 1));
    // Needed when the last group has gone, to disable Remove and Edit.
    EnableButtons();
}

void tsGroupDlg::Append(tsGroup group)
{
    // Has to come before the move, which may leave `group` without its name.
    List("GroupListBox").Add(group.cName);
    groups_.push_back(std::move(group));
}

} // namespace tessaly
