/*
 * Shows the join between two SQL tables as conditions spread over three parallel lists, and turns
 * the rows back into comma-separated texts on request. The child's stored texts are split into
 * rows when the dialog opens; from then on the lists hold the state, and the combos and operator
 * buttons write into the selected row. One row number stands for one condition in all three lists,
 * so additions, removals and selections must go to the three together.
 */
#include "designer/datasourcedesign/sql_relationship_dlg.h"

#include "engine/datasources/sql/sql_table.h"
#include "engine/support/texts/source_design.h"

#include <QListWidget>

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

// The three condition lists must stay without Sorted, unlike the combos: sorting one of them would
// break the pairing by row number.
constexpr Control controls[] = {
    {"ParentText", Label, {12, 6, 88, 17}, Text::JoinParent, Centred},
    {"ChildText", Label, {124, 6, 88, 17}, Text::JoinChild, Centred},
    {"OperatorGroup", GroupBox, {224, 22, 116, 44}, Text::JoinOperator},
    {"ParentListBox", ListBox, {12, 25, 88, 98}},
    {"OpListBox", ListBox, {103, 25, 18, 98}},
    {"ChildListBox", ListBox, {124, 25, 88, 98}},
    {"LTBtn", Button, {228, 40, 18, 15}, "<"},
    {"LTEBtn", Button, {246, 40, 18, 15}, "<="},
    {"EBtn", Button, {264, 40, 18, 15}, "="},
    {"NEBtn", Button, {282, 40, 18, 15}, "<>"},
    {"GTEBtn", Button, {300, 40, 18, 15}, ">="},
    {"GTBtn", Button, {318, 40, 18, 15}, ">"},
    {"JoinGroup", GroupBox, {224, 77, 116, 44}, Text::JoinKind},
    {"InnerBtn", RadioButton, {232, 90, 40, 11}, Text::JoinInner},
    {"LOuterBtn", RadioButton, {276, 90, 60, 11}, Text::JoinLeftOuter},
    {"OuterBtn", RadioButton, {232, 103, 40, 11}, Text::JoinFullOuter},
    {"ROuterBtn", RadioButton, {276, 103, 60, 11}, Text::JoinRightOuter},
    {"ParentCombo", DropDownList, {12, 126, 88, 74}, Sorted},
    {"ChildCombo", DropDownList, {124, 126, 88, 74}, Sorted},
    {"AddBtn", Button, {32, 147, 52, 14}, Text::Add},
    {"DeleteBtn", Button, {88, 147, 52, 14}, Text::Delete},
    {"OKBtn", Button, {232, 147, 52, 14}, Text::Ok},
    {"CancelBtn", Button, {288, 147, 52, 14}, Text::Cancel},
};

constexpr const char* conditionLists[] = {"ParentListBox", "OpListBox", "ChildListBox"};

/// The caption of each is its operator.
constexpr const char* operatorButtons[] = {"LTBtn", "LTEBtn", "EBtn", "NEBtn", "GTEBtn", "GTBtn"};

// Serves both ways: the constructor checks the button of the stored type, and RelationType() reads
// the type back from the button.
constexpr std::pair<const char*, QLatin1String> joinButtons[] = {
    {"InnerBtn", innerJoin},
    {"OuterBtn", fullOuterJoin},
    {"LOuterBtn", leftOuterJoin},
    {"ROuterBtn", rightOuterJoin},
};

} // namespace

constexpr FormTable tsSQLRelationshipDialog{
    "tsSQLRelationshipDialog", {352, 168}, Text::JoinCaption, controls, "Configuring SQL Sources"};

tsSQLRelationshipDlg::tsSQLRelationshipDlg(QWidget* owner, tsSQLTable& parent, tsSQLTable& child)
    : DialogWindow(tsSQLRelationshipDialog, owner)
{
    FillSide("ParentText", Text::JoinParent, "ParentCombo", parent);
    FillSide("ChildText", Text::JoinChild, "ChildCombo", child);
    FillConditions(child);
    // A stored type that matches none of the four checks no button, and RelationType() then falls
    // back on innerJoin.
    for (const auto& [button, type] : joinButtons)
        SetChecked(button, child.cJoinType == type);
    // It has no room for one, and follows the selection in the other two.
    Get<QListWidget>("OpListBox").setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The handlers are tied after the lists and combos are filled, so that filling them runs none
    // of these.
    for (const char* list : conditionLists)
        WhenChanged(list, [this, list] { SelectCondition(List(list).CurrentRow()); });
    for (const char* button : operatorButtons)
        WhenClicked(button, [this, button] { ReplaceSelected("OpListBox", TextValue(button)); });
    WhenChanged("ParentCombo", [this] { ReplaceSelected("ParentListBox", TextValue("ParentCombo")); });
    WhenChanged("ChildCombo", [this] { ReplaceSelected("ChildListBox", TextValue("ChildCombo")); });
    WhenClicked("AddBtn", [this] { OnAddBtn(); });
    WhenClicked("DeleteBtn", [this] { OnDeleteBtn(); });
}

QString tsSQLRelationshipDlg::RelationType() const
{
    for (const auto& [button, type] : joinButtons) {
        if (IsChecked(button))
            return type;
    }
    return innerJoin;
}

// The inverse of the splitting in FillConditions(): the rows A = C and B < D come out as "A,B",
// "=,<" and "C,D".
QString tsSQLRelationshipDlg::Joined(const char* list) const
{
    return List(list).Texts().join(u',');
}

void tsSQLRelationshipDlg::FillSide(const char* label, TextId heading, const char* combo, tsSQLTable& table)
{
    SetTextValue(label, QString(tsLangString(heading) + "  (" + table.cAbsName + u')'));
    FieldList columns;
    table.AddFields2List(columns);
    for (const auto& column : columns)
        List(combo).Add(column->cName);
}

void tsSQLRelationshipDlg::FillConditions(const tsSQLTable& child)
{
    const QStringList parentColumns = child.cParentExp.split(u',');
    const QStringList comparisons = child.cRelOp.split(u',');
    const QStringList childColumns = child.cRelationExp.split(u',');
    // An empty text splits into one empty item, so count is at least 1 and first() below finds an
    // item even for a child without conditions. The longest list decides: "A,B" with "=" and "C,D"
    // gives two rows, and value() supplies an empty operator for the second.
    const qsizetype count = std::max({parentColumns.size(), comparisons.size(), childColumns.size()});
    for (qsizetype row = 0; row < count; ++row)
        AddCondition(parentColumns.value(row), comparisons.value(row), childColumns.value(row));

    // The combos start on the columns of the selected first condition. Selecting another row later
    // does not move them.
    SelectCondition(0);
    List("ParentCombo").SelectText(parentColumns.first());
    List("ChildCombo").SelectText(childColumns.first());
}

void tsSQLRelationshipDlg::AddCondition(const QString& parentColumn, const QString& comparison,
                                        const QString& childColumn)
{
    List("ParentListBox").Add(parentColumn);
    List("OpListBox").Add(comparison);
    List("ChildListBox").Add(childColumn);
}

// Also runs from the change handler of each list, so a click in one brings the other two to the
// same row.
void tsSQLRelationshipDlg::SelectCondition(int row)
{
    for (const char* list : conditionLists)
        List(list).SelectRow(row);
}

void tsSQLRelationshipDlg::ReplaceSelected(const char* list, const QString& text)
{
    // Without a selected row there is nothing to replace, and an empty text, as from a combo with
    // no choice, must not wipe out a column.
    if (const int row = List(list).CurrentRow(); row >= 0 && !text.isEmpty())
        List(list).SetTextAt(row, text);
}

void tsSQLRelationshipDlg::OnAddBtn()
{
    List("ParentCombo").SelectRow(0);
    List("ChildCombo").SelectRow(0);
    AddCondition(TextValue("ParentCombo"), "=", TextValue("ChildCombo"));
    // The new condition was appended, so the last row is the one to select for further changes.
    SelectCondition(List("ParentListBox").Count() - 1);
}

void tsSQLRelationshipDlg::OnDeleteBtn()
{
    // Read once before the removals, since removing an item can move a list's own selection.
    const int row = List("ParentListBox").CurrentRow();
    if (row < 0)
        return;
    for (const char* list : conditionLists)
        List(list).Remove(row);
    // Deleting the only condition puts a default one in its place, which keeps the minimum of one
    // row. Otherwise the row above is selected: row 1 after deleting row 2, and the new row 0
    // after deleting row 0.
    if (List("ParentListBox").Count() == 0)
        OnAddBtn();
    else
        SelectCondition(std::max(row - 1, 0));
}

} // namespace tessaly
