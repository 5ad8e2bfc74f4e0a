/*
 * Lets the user move fields from an available list to a chosen one, edit the chosen headings and
 * pick one font. The choice is held twice, as texts in SelectedBox and as entries of chosen_,
 * linked by row number alone, so whatever adds, removes or drags a row must do the same to both.
 * Selecting in one list clears the other, and UpdateControls then derives the buttons and the
 * heading from the selection. SetAvailableFields starts afresh with a section; the result is read
 * through Output and ChosenFont.
 */
#include "designer/wizards/fields_dlg.h"

#include "engine/support/texts/common.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/wizards.h"
#include "ui/controls/drag_drop_list_box.h"
#include "ui/controls/field_lists.h"
#include "ui/controls/font_dlg.h"
#include "ui/controls/list_box.h"
#include "ui/controls/move_element.h"
#include "ui/controls/select_buttons.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"AvailableText", Label, {30, 30, 106, 10}, Text::FieldsHeading, Centred},
    {"AvailableBox", Custom<tsListBox>, {30, 41, 106, 108}},
    {"Tables", DropDownList, {30, 153, 106, 80}, Sorted},
    {"SelectBtn", Custom<tsSelectButton>, {142, 48, 16, 14}},
    {"SelectAllBtn", Custom<tsSelectAllButton>, {142, 66, 16, 14}},
    {"RemoveAllBtn", Custom<tsRemoveAllButton>, {182, 100, 16, 14}},
    {"RemoveBtn", Custom<tsRemoveButton>, {182, 117, 16, 14}},
    {"SelectedText", Label, {202, 30, 106, 10}, Text::ChosenFieldsHeading, Centred},
    {"SelectedBox", Custom<tsDragDropListBox>, {202, 41, 106, 98}},
    {"HeadingText", Label, {202, 142, 106, 10}, Text::ColumnHeadingLabel},
    {"Heading", Edit, {202, 153, 106, 13}},
    {"FontBtn", Button, {142, 152, 54, 14}, Text::FontGroup},
};

} // namespace

constexpr FormTable tsRWFieldsDialog{
    "tsRWFieldsDialog", {321, 179}, Text::WizardFieldsTab, controls, "Report Wizards"};

tsRWFieldsDlg::tsRWFieldsDlg(QWidget* wizard, bool headings) : DialogWindow(tsRWFieldsDialog, wizard)
{
    tsSetDefaultFont(font_);
    ShowControl({"HeadingText", "Heading"}, headings);

    // The button steps on to the next field, so repeated clicks take a run of fields. A double
    // click leaves the selection where it is.
    WhenClicked("SelectBtn", [this] { OnSelectBtn(true); });
    WhenClicked("SelectAllBtn", [this] { OnSelectAllBtn(); });
    WhenClicked("RemoveBtn", [this] { OnRemoveBtn(); });
    WhenClicked("RemoveAllBtn", [this] { OnRemoveAllBtn(); });
    WhenClicked("FontBtn", [this] { OnFontBtn(); });
    WhenDoubleClicked("AvailableBox", [this] { OnSelectBtn(false); });
    WhenDoubleClicked("SelectedBox", [this] { OnRemoveBtn(); });
    WhenChanged("AvailableBox", [this] { Deselect("SelectedBox"); });
    WhenChanged("SelectedBox", [this] { Deselect("AvailableBox"); });
    WhenChanged("Tables", [this] { OnTables(); });
    WhenChanged("Heading", [this] { OnHeading(); });
    // chosen_ follows the drag, or the headings would belong to other fields than those shown.
    Get<tsDragDropListBox>("SelectedBox").DragDropListBoxChange = [this](int from, int to) {
        MoveElement(chosen_, from, to);
        Deselect("AvailableBox");
    };
}

void tsRWFieldsDlg::SetAvailableFields(ExpressionScope& section)
{
    // Kept because OnTables refills the list from it whenever another table is picked.
    fields_ = section.Fields();
    __SetFields(fields_, List("AvailableBox"));
    FillTables(section.Tables(), List("Tables"));
    for (const char* list : {"AvailableBox", "SelectedBox"})
        Get(list).setFont(FieldListFont(fields_));
    OnRemoveAllBtn();
}

void tsRWFieldsDlg::OnSelectBtn(bool advance)
{
    ListControl available = List("AvailableBox");
    const int row = available.CurrentRow();
    if (row < 0)
        return;
    Append(FieldAt(available, row));
    // Stops at the end: with 5 fields and row 4 selected, min(5, 4) leaves row 4 selected.
    if (advance)
        available.SelectRow(std::min(row + 1, available.Count() - 1));
}

void tsRWFieldsDlg::OnSelectAllBtn()
{
    const ListControl available = List("AvailableBox");
    for (int row = 0; row < available.Count(); ++row) {
        // Compares the texts on show, so a field that is already among the chosen ones is not
        // added again. OnSelectBtn has no such test.
        if (!List("SelectedBox").Texts().contains(available.TextAt(row)))
            Append(FieldAt(available, row));
    }
}

void tsRWFieldsDlg::OnRemoveBtn()
{
    ListControl list = List("SelectedBox");
    const int row = list.CurrentRow();
    if (row < 0)
        return;
    chosen_.erase(chosen_.begin() + row);
    list.Remove(row);
    // The next row moves up into the gap. Removing row 2 of three selects min(2, 1) = 1; removing
    // the only row gives -1, which is no selection.
    list.SelectRow(std::min(row, list.Count() - 1));
    UpdateControls();
}

void tsRWFieldsDlg::OnRemoveAllBtn()
{
    chosen_.clear();
    List("SelectedBox").Clear();
    UpdateControls();
}

void tsRWFieldsDlg::OnFontBtn()
{
    font_ = ChooseFont(window(), font_).value_or(font_);
}

void tsRWFieldsDlg::OnTables()
{
    __SetFields(fields_, List("AvailableBox"), ChosenTable(List("Tables")));
    Deselect("SelectedBox");
}

void tsRWFieldsDlg::OnHeading()
{
    if (const int row = List("SelectedBox").CurrentRow(); row >= 0)
        chosen_[row].heading = TextValue("Heading");
}

void tsRWFieldsDlg::Append(std::shared_ptr<ExpressionField> field)
{
    List("SelectedBox").Add(field->cAbsName);
    // Copied first, because the std::move below gives `field` away. The heading starts as cName,
    // while the list shows cAbsName.
    const QString heading = field->cName;
    chosen_.push_back({std::move(field), heading});
}

void tsRWFieldsDlg::Deselect(const char* list)
{
    List(list).SelectRow(-1);
    UpdateControls();
}

void tsRWFieldsDlg::UpdateControls()
{
    const int row = List("SelectedBox").CurrentRow();
    Enable("SelectBtn", List("AvailableBox").CurrentRow() >= 0);
    Enable({"RemoveBtn", "Heading"}, row >= 0);
    // Row -1 must not index chosen_, so the edit is emptied instead.
    SetTextValue("Heading", row >= 0 ? chosen_[row].heading : QString());
}

} // namespace tessaly
