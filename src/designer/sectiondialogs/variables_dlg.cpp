/*
 * Edits the section's variables in place, with current_ as the row of the one that the edits show.
 * Going to another variable, adding one, dragging one or pressing OK first runs ValidateVar, which
 * writes the edits into the current variable or refuses and leaves the user there. MakeCurrent
 * then renumbers the variables, brings the list up to date and loads the edits. Cancel puts back
 * the copy that was taken when the dialog was made.
 */
#include "designer/sectiondialogs/variables_dlg.h"

#include "engine/expressions/evaluation.h"
#include "engine/expressions/expression_request.h"
#include "engine/model/fixed_names.h"
#include "engine/model/section.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/structure.h"
#include "platform/runtime/text_rules.h"
#include "ui/controls/drag_drop_list_box.h"
#include "ui/controls/move_element.h"
#include "ui/forms/refusal.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"VariableList", Custom<tsDragDropListBox>, {6, 6, 112, 116}, GrowsWide | GrowsTall},

    {"theFixedText1", Label, {126, 6, 140, 9}, Text::VariableNameLabel, MovesRight},
    {"NameEdit", Edit, {126, 16, 140, 12}, Limit(20) | MovesRight},
    {"theFixedText2", Label, {274, 6, 50, 9}, Text::VariablePositionLabel, MovesRight},
    {"PositionEdit", Edit, {274, 16, 30, 12}, Limit(3) | MovesRight},
    {"theFixedText3", Label, {126, 37, 178, 9}, Text::InitialValueLabel, MovesRight},
    {"InitialValueEdit", Edit, {126, 47, 178, 12}, Limit(256) | MovesRight},
    {"IniExp", Button, {308, 47, 16, 12}, Text::BuilderButton, MovesRight | OpensDialog},
    {"theFixedText4", Label, {126, 68, 178, 9}, Text::ResetPointLabel, MovesRight},
    {"ResetLevel", DropDownList, {126, 78, 178, 90}, MovesRight},
    {"theFixedText5", Label, {126, 100, 178, 9}, Text::UpdateExpressionLabel, MovesRight},
    {"ExpressionEdit", Edit, {126, 110, 178, 12}, Limit(256) | MovesRight},
    {"ExpExp", Button, {308, 110, 16, 12}, Text::BuilderButton, MovesRight | OpensDialog},

    {"NewBtn", Button, {6, 130, 54, 14}, Text::NewVariableButton, MovesDown},
    {"DeleteBtn", Button, {64, 130, 54, 14}, Text::Delete, MovesDown},
    {"OkBtn", Button, {212, 130, 54, 14}, Text::Ok, MovesRight | MovesDown},
    {"CancelBtn", Button, {270, 130, 54, 14}, Text::Cancel, MovesRight | MovesDown},
};

// The position is padded to three places, as many as PositionEdit takes, so position 7 of Total
// gives "  7 - Total".
QString ListEntry(const tsVariable& variable)
{
    return QString::number(variable.nIniPos).rightJustified(3) + " - " + variable.cName;
}

} // namespace

constexpr FormTable tsVariablesDialog{
    "tsVariablesDlg", {330, 150}, Text::VariablesCaption, controls, "Variables"};

tsVariablesDlg::tsVariablesDlg(QWidget* owner, tsSection& section)
    : DialogWindow(tsVariablesDialog, owner), section_(section), copies_(section.aVars)
{
    WhenChanged("VariableList", [this] { RowChosen(); });
    // The row that the drag began at is not needed, since the variable being dragged is the
    // current one.
    Get<tsDragDropListBox>("VariableList").DragDropListBoxChange = [this](int, int to) { RowDragged(to); };
    WhenClicked("NewBtn", [this] {
        if (ValidateVar())
            AddBlankVar();
    });
    WhenClicked("DeleteBtn", [this] { OnDeleteBtn(); });
    WhenClicked("IniExp", [this] {
        if (ValidateName())
            BuildExpression("InitialValueEdit", Text::InitialValueBuilder);
    });
    // Expressions find variables in the section's list, so the name and the initial value are
    // stored there before the builder opens for the update expression.
    WhenClicked("ExpExp", [this] {
        if (ValidateName() && ValidateIniExp())
            BuildExpression("ExpressionEdit", Text::UpdateExpressionBuilder);
    });

    // The levels must be in the list before the first variable is loaded, because LoadEdits looks
    // its reset point up among them.
    FillResetLevels();
    // copies_ was taken before this, so Cancel also removes a blank variable that is added here.
    if (section.aVars.empty())
        AddBlankVar();
    else
        MakeCurrent(0);
}

void tsVariablesDlg::OnOkBtn()
{
    // The only way to end up without variables, since deleting the last one brings a blank one.
    if (section_.VariableCount() == 1 && Typed("NameEdit").isEmpty())
        section_.aVars.clear();
    else if (!ValidateVar())
        return;
    DialogWindow::OnOkBtn();
}

void tsVariablesDlg::OnCancelBtn()
{
    // The whole list goes back, which undoes additions, deletions and moves as well as edits.
    section_.aVars = copies_;
    DialogWindow::OnCancelBtn();
}

tsVariable& tsVariablesDlg::Current() const
{
    // The reference points into the vector, so it must not be used after a variable has been
    // added, moved or deleted.
    return section_.aVars[current_];
}

QString tsVariablesDlg::Typed(const char* edit) const
{
    return TextValue(edit).trimmed();
}

void tsVariablesDlg::FillResetLevels()
{
    QStringList levels{RESET_AT_REPORT(), RESET_AT_SECTION(), RESET_AT_PAGE()};
    for (const tsGroup& group : section_.aGroups)
        levels.append(group.cName);
    List("ResetLevel").Fill(levels);
}

void tsVariablesDlg::SetVarPosition()
{
    // Renumbering comes first, because the entries below show the positions.
    section_.RenumberVariables();
    QStringList entries;
    for (const tsVariable& variable : section_.aVars)
        entries.append(ListEntry(variable));

    ListControl list = List("VariableList");
    // The list is refilled only when an entry differs, so merely going to another row does not
    // rebuild it from within its own change handler.
    if (list.Texts() != entries)
        list.Fill(entries);
    list.SelectRow(current_);
}

void tsVariablesDlg::MakeCurrent(int row)
{
    // The row is set first, since SetVarPosition selects it and LoadEdits reads the variable at
    // it.
    current_ = row;
    SetVarPosition();
    LoadEdits();
}

void tsVariablesDlg::LoadEdits()
{
    const tsVariable& variable = Current();
    SetTextValue("NameEdit", variable.cName);
    SetNumberValue("PositionEdit", variable.nIniPos);
    SetTextValue("InitialValueEdit", variable.cIniExp);
    SetTextValue("ExpressionEdit", variable.cUpdateExp);

    ListControl levels = List("ResetLevel");
    // A reset point that is not in the list gives row -1, which ValidateVar takes as nothing
    // chosen.
    levels.SelectRow(static_cast<int>(levels.Texts().indexOf(variable.cReset)));
}

void tsVariablesDlg::AddBlankVar()
{
    section_.AddVariable({});
    MakeCurrent(section_.VariableCount() - 1);
    Focus("NameEdit");
}

void tsVariablesDlg::MoveCurrent(int row)
{
    // MakeCurrent has to follow at once, as the moved variable is now at another row and the
    // positions are out of date.
    MoveElement(section_.aVars, current_, row);
    MakeCurrent(row);
}

void tsVariablesDlg::RowChosen()
{
    // The selection follows a drag, but the variable that is being dragged stays the current one.
    ListControl list = List("VariableList");
    if (Get<tsDragDropListBox>("VariableList").IsDragging() || list.CurrentRow() == current_)
        return;
    // When the current variable is refused, the selection goes back to it, so the list and the
    // edits keep showing the same one.
    if (list.CurrentRow() >= 0 && ValidateVar())
        MakeCurrent(list.CurrentRow());
    else
        list.SelectRow(current_);
}

void tsVariablesDlg::RowDragged(int row)
{
    // The list has moved its entry already, and takes that back until the variable has passed.
    SetVarPosition();
    if (ValidateVar())
        MoveCurrent(row);
}

void tsVariablesDlg::OnDeleteBtn()
{
    // Nothing is validated, since the edits go with the variable. The one behind it moves into its
    // row; after the last of three is deleted, min(2, 1) picks row 1.
    section_.aVars.erase(section_.aVars.begin() + current_);
    if (section_.aVars.empty())
        AddBlankVar();
    else
        MakeCurrent(std::min(current_, section_.VariableCount() - 1));
}

void tsVariablesDlg::BuildExpression(const char* edit, TextId caption)
{
    // The builder starts from the edit's text as it stands, valid or not. Its result goes into the
    // edit only, and reaches the variable at the next validation.
    const auto built = CurrentPrompts().BuildExpression(this, {.caption = tsLangString(caption),
                                                               .section = section_,
                                                               .expression = TextValue(edit),
                                                               .allowEmpty = false});
    if (built)
        SetTextValue(edit, *built);
}

bool tsVariablesDlg::ValidateVar()
{
    // The checks stop at the first refusal, but what has passed by then is already stored in the
    // variable.
    if (!ValidateName() || !ValidateIniExp())
        return false;
    // A reset point that is not in the list, such as a group that is gone, stays until another is chosen.
    if (const ListControl levels = List("ResetLevel"); levels.CurrentRow() >= 0)
        Current().cReset = levels.CurrentText();
    if (!ValidateAssignExp())
        return false;
    // The position comes last because a move reloads the edits from the variable, which would wipe
    // out whatever had not been stored yet.
    AdjVariablePosition();
    return true;
}

bool tsVariablesDlg::ValidateName()
{
    const QString name = Typed("NameEdit");
    if (name.isEmpty())
        return RefuseEntry(*this, "NameEdit", Text::VariableNameMissing);
    tsVariable& variable = Current();
    if (name == variable.cName)
        return true;

    // Names that differ only in case count as the same. The variable itself is left out, so that
    // "total" can be changed to "Total".
    const auto hasTheName = [&](const tsVariable& other) {
        return &other != &variable && UpperCase(other.cName) == UpperCase(name);
    };
    if (std::ranges::any_of(section_.aVars, hasTheName))
        return RefuseEntry(*this, "NameEdit", Text::VariableNameTaken);
    variable.cName = name;
    List("VariableList").SetTextAt(current_, ListEntry(variable));
    return true;
}

bool tsVariablesDlg::ValidateIniExp()
{
    const QString text = Typed("InitialValueEdit");
    if (text.isEmpty())
        return RefuseEntry(*this, "InitialValueEdit", Text::InitialValueMissing);
    tsVariable& variable = Current();
    if (text == variable.cIniExp)
        return true;

    // The text is compiled before anything is stored, so a refusal leaves the variable's former
    // text, block and value together.
    const Block block = section_.ExpBlk(text);
    if (!block)
        return RefuseEntry(*this, "InitialValueEdit", Text::InitialValueInvalid);
    variable.cIniExp = TextValue("InitialValueEdit");
    variable.bIniBlk = block;
    // The value is worked out at once, so that it matches the new initial expression when
    // ValidateVar goes on to the update expression.
    variable.uValue = ExecuteCodeBlock(block);
    return true;
}

bool tsVariablesDlg::ValidateAssignExp()
{
    const QString text = Typed("ExpressionEdit");
    if (text.isEmpty())
        return RefuseEntry(*this, "ExpressionEdit", Text::UpdateExpressionMissing);
    tsVariable& variable = Current();
    // Unchanged text keeps the block it has and is not compiled again.
    if (TextValue("ExpressionEdit") == variable.cUpdateExp)
        return true;

    const Block block = section_.ExpBlk(text);
    if (!block)
        return RefuseEntry(*this, "ExpressionEdit", Text::UpdateExpressionInvalid);
    variable.cUpdateExp = TextValue("ExpressionEdit");
    variable.bUpdateBlk = block;
    return true;
}

void tsVariablesDlg::AdjVariablePosition()
{
    const int position = WholeValue("PositionEdit");
    const int last = section_.VariableCount();
    // Positions count from 1 and rows from 0, and a number below 0 means the last place. With four
    // variables, -1 and 9 both lead to row 3, and 0 leads to row 0. There is at least one variable
    // here, as std::clamp needs an upper bound of 1 or more.
    if (position != Current().nIniPos)
        MoveCurrent((position < 0 ? last : std::clamp(position, 1, last)) - 1);
}

} // namespace tessaly
