/*
 * Lets the user build a sort order by moving fields from one list to another, reordering them and
 * setting a direction for each. order_ holds the entries and OrderListBox shows them, and the
 * handlers use a list row directly as an index into order_, so the two must change together.
 * UpdateControls follows changes of selection and content to set the buttons and the direction.
 * The data source is only read; the caller fetches the result through Order and Unique.
 */
#include "designer/datasourcedesign/sort_order_dlg.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/field_names.h"
#include "engine/support/texts/source_design.h"
#include "ui/controls/drag_drop_list_box.h"
#include "ui/controls/field_lists.h"
#include "ui/controls/move_element.h"
#include "ui/controls/select_buttons.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Options leftHalf = Follows(0, 0, 50, 0);
constexpr Options middle = Follows(50, 0, 0, 0);
constexpr Options rightHalf = Follows(50, 0, 50, 0);

constexpr Control controls[] = {
    {"FieldText", Label, {8, 2, 108, 9}, Text::FieldsHeading, Centred | leftHalf},
    {"OrderText", Label, {140, 2, 108, 9}, Text::SortedByHeading, Centred | rightHalf},
    {"FieldListBox", ListBox, {8, 13, 108, 97}, leftHalf | GrowsTall},
    {"AddBtn", Custom<tsSelectButton>, {122, 13, 16, 14}, middle},
    {"OrderListBox", Custom<tsDragDropListBox>, {144, 13, 108, 97}, rightHalf | GrowsTall},
    {"OKBtn", Button, {260, 13, 52, 15}, Text::Ok, Default | MovesRight},
    {"CancelBtn", Button, {260, 35, 52, 15}, Text::Cancel, MovesRight},
    {"RemoveBtn", Custom<tsRemoveButton>, {122, 97, 16, 13}, middle | MovesDown},
    {"Tables", DropDownList, {8, 116, 108, 68}, Sorted | leftHalf | MovesDown},
    {"Direction", DropDownList, {144, 116, 108, 67}, rightHalf | MovesDown},
    {"Unique", CheckBox, {144, 134, 108, 11}, Text::UniqueSort, middle | MovesDown},
};

// These values are row numbers of the Direction list, so they must follow the order in which the
// constructor fills it. That list must stay unsorted.
enum DirectionRow { AscendingRow, DescendingRow };

QString RowText(const tsSortOrder& entry)
{
    return tsLangString(entry.lDescending ? Text::DescendingMark : Text::AscendingMark) + u' ' + entry.cName;
}

} // namespace

constexpr FormTable tsSortOrderDialog{
    "tsSortOrderDialog", {318, 150}, Text::SortOrderCaption, controls, "Configuring Sections"};

tsSortOrderDlg::tsSortOrderDlg(QWidget* owner, tsDataSource* source) : DialogWindow(tsSortOrderDialog, owner)
{
    List("Direction").Fill({tsLangString(Text::SortAscending), tsLangString(Text::SortDescending)});
    List("Direction").SelectRow(AscendingRow);
    // Without a data source the lists stay empty until SetDataSource is called.
    if (source)
        SetDataSource(*source);
    UpdateControls();

    // Only one of the two lists has a selection.
    WhenChanged("FieldListBox", [this] {
        List("OrderListBox").SelectRow(-1);
        UpdateControls();
    });
    WhenChanged("OrderListBox", [this] {
        List("FieldListBox").SelectRow(-1);
        UpdateControls();
    });
    WhenChanged("Direction", [this] { OnDirection(); });
    WhenChanged("Tables", [this] { OnTables(); });
    WhenClicked("AddBtn", [this] { OnAddBtn(); });
    WhenClicked("RemoveBtn", [this] { OnRemoveBtn(); });
    WhenDoubleClicked("FieldListBox", [this] { AddField(); });
    WhenDoubleClicked("OrderListBox", [this] { OnRemoveBtn(); });
    Get<tsDragDropListBox>("OrderListBox").DragDropListBoxChange = [this](int from, int to) {
        // The same move is made in order_; otherwise removing or redirecting a row would hit the
        // wrong entry.
        MoveElement(order_, from, to);
        UpdateControls();
    };
}

void tsSortOrderDlg::SetDataSource(tsDataSource& source)
{
    source_ = &source;
    // Entries from an earlier call are checked against the section's fields, so without a section
    // they are all dropped. Example: order_ holds NAME and CITY, the section has no CITY, and the
    // source sorts by name and ZIP. CITY goes, name counts as present whatever its case, and the
    // result is NAME, ZIP. NAME keeps the direction the user gave it.
    const FieldList known = source.oSection ? source.oSection->Fields() : FieldList{};
    std::erase_if(order_, [&](const tsSortOrder& entry) { return !FindField(known, entry.cName); });
    for (const tsSortOrder& entry : source.aSortOrder) {
        if (!IsInOrder(entry.cName))
            order_.push_back(entry);
    }

    ListControl entries = List("OrderListBox");
    entries.Clear();
    for (const tsSortOrder& entry : order_)
        entries.Add(RowText(entry));
    __SetFields(source.Fields(), List("FieldListBox"));
    for (const char* list : {"FieldListBox", "OrderListBox"})
        Get(list).setFont(FieldListFont(source.Fields()));
    FillTables(source.Tables(), List("Tables"));
    // Unlike the entries, this setting is not merged: the source's value replaces what was checked
    // before.
    SetChecked("Unique", source.lUniqueSort);
    UpdateControls();
}

bool tsSortOrderDlg::IsInOrder(const QString& field) const
{
    return std::ranges::any_of(order_, [&](const tsSortOrder& entry) {
        return entry.cName.compare(field, Qt::CaseInsensitive) == 0;
    });
}

bool tsSortOrderDlg::CanAdd() const
{
    const ListControl fields = List("FieldListBox");
    return fields.CurrentRow() >= 0 && !IsInOrder(fields.CurrentText());
}

// The direction follows the selected entry. With none selected it is disabled but keeps its last
// value, and AddField gives that value to the next field.
void tsSortOrderDlg::UpdateControls()
{
    const int row = List("OrderListBox").CurrentRow();
    Enable("AddBtn", CanAdd());
    Enable({"RemoveBtn", "Direction"}, row >= 0);
    if (row >= 0)
        List("Direction").SelectRow(order_[row].lDescending ? DescendingRow : AscendingRow);
}

void tsSortOrderDlg::AddField()
{
    // A double-click gets here without the Add button, so its enabled state is no protection
    // against adding a field twice.
    if (!CanAdd())
        return;
    order_.push_back({List("FieldListBox").CurrentText(), List("Direction").CurrentRow() == DescendingRow});
    List("OrderListBox").Add(RowText(order_.back()));
    UpdateControls();
}

void tsSortOrderDlg::OnAddBtn()
{
    AddField();
    ListControl fields = List("FieldListBox");
    // The selection moves on so that repeated clicks add successive fields. It stops at the end:
    // with 5 fields and row 4 selected, min(5, 4) stays at 4.
    fields.SelectRow(std::min(fields.CurrentRow() + 1, fields.Count() - 1));
    UpdateControls();
}

void tsSortOrderDlg::OnRemoveBtn()
{
    ListControl entries = List("OrderListBox");
    const int row = entries.CurrentRow();
    if (row < 0)
        return;
    order_.erase(order_.begin() + row);
    entries.Remove(row);
    // The entry that moved up is selected, or the new last one: removing row 2 of 3 gives min(2,
    // 1) = 1. Removing the only row gives min(0, -1) = -1, which means no selection.
    entries.SelectRow(std::min(row, entries.Count() - 1));
    UpdateControls();
}

void tsSortOrderDlg::OnDirection()
{
    ListControl entries = List("OrderListBox");
    const int row = entries.CurrentRow();
    if (row < 0)
        return;
    order_[row].lDescending = List("Direction").CurrentRow() == DescendingRow;
    // The direction mark is part of the row's text, so the text has to be rebuilt.
    entries.SetTextAt(row, RowText(order_[row]));
}

void tsSortOrderDlg::OnTables()
{
    if (!source_ || !source_->oSection)
        return;
    // The fields now come from the section, narrowed to the chosen table; the entries already in
    // order_ are untouched.
    __SetFields(source_->oSection->Fields(), List("FieldListBox"), ChosenTable(List("Tables")));
    List("OrderListBox").SelectRow(-1);
    UpdateControls();
}

} // namespace tessaly
