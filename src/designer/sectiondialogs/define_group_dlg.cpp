/*
 * Asks for a group's name and expression, and keeps the dialog open until `ValidateName` and then
 * `ValidateExp` accept them. The second also leaves the compiled block in `block_`, for the caller
 * to fetch with the two texts after OK. The dialog refers to the caller's groups without copying
 * them, so they must stay in place while it is open.
 */
#include "designer/sectiondialogs/define_group_dlg.h"

#include "engine/expressions/expression_request.h"
#include "engine/expressions/expression_scope.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/structure.h"
#include "platform/runtime/text_rules.h"
#include "ui/forms/refusal.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"GroupNameText", Label, {6, 10, 48, 10}, Text::GroupNameLabel, AlignRight},
    {"NameEdit", Edit, {58, 8, 120, 12}},
    {"GroupExpText", Label, {6, 28, 48, 10}, Text::GroupExpressionLabel, AlignRight},
    {"ExpEdit", Edit, {58, 26, 188, 12}, Limit(256)},
    {"ExpBtn", Button, {250, 26, 16, 12}, Text::BuilderButton, OpensDialog},
    {"OkBtn", Button, {152, 47, 54, 14}, Text::Ok},
    {"CancelBtn", Button, {212, 47, 54, 14}, Text::Cancel},
};

bool IsTaken(const QString& name, std::span<const tsGroup> groups, const tsGroup* except = nullptr)
{
    // Ignores case, so "City" clashes with "CITY". The exception is found by address, which works
    // only if `except` points into `groups` and not at a copy.
    return std::ranges::any_of(groups, [&](const tsGroup& group) {
        return &group != except && UpperCase(group.cName) == UpperCase(name);
    });
}

} // namespace

constexpr FormTable tsDefineGroupDialog{
    "tsDefineGroupDialog", {272, 67}, Text::DefineGroupCaption, controls, "Grouping"};

QString CreateUniqueGroupName(const QString& name, std::span<const tsGroup> groups)
{
    const QString stem = TrimBlanks(name).toString();
    QString unique = stem;
    // With "City" and "CITY1" taken, "City" and "City1" are refused and "City2" is returned. The
    // number is always added to the stem, never to the previous attempt. The loop ends because
    // each pass tries a new name against a finite list.
    for (int number = 1; IsTaken(unique, groups); ++number)
        unique = stem + QString::number(number);
    return unique;
}

tsDefineGroupDlg::tsDefineGroupDlg(QWidget* owner, ExpressionScope& section, std::span<const tsGroup> groups,
                                   const tsGroup* edited)
    : DialogWindow(tsDefineGroupDialog, owner), section_(section), groups_(groups), edited_(edited)
{
    if (edited) {
        SetTextValue("NameEdit", edited->cName);
        SetTextValue("ExpEdit", edited->cExp);
        Focus("NameEdit");
    }
    WhenClicked("ExpBtn", [this] { OnExpBtn(); });
}

QString tsDefineGroupDlg::Name() const
{
    return TrimBlanks(TextValue("NameEdit")).toString();
}

QString tsDefineGroupDlg::Expression() const
{
    return TrimBlanks(TextValue("ExpEdit")).toString();
}

void tsDefineGroupDlg::OnOkBtn()
{
    // A bad name stops the check, so the user is told of one problem at a time.
    if (ValidateName() && ValidateExp())
        DialogWindow::OnOkBtn();
}

void tsDefineGroupDlg::OnExpBtn()
{
    const auto built =
        CurrentPrompts().BuildExpression(this, {.caption = tsLangString(Text::DefineGroupCaption),
                                                .section = section_,
                                                .expression = TextValue("ExpEdit"),
                                                .allowEmpty = false});
    // Only fills the edit; the text is compiled when OK is pressed. A cancelled builder leaves the
    // edit as it was.
    if (built)
        SetTextValue("ExpEdit", *built);
}

bool tsDefineGroupDlg::ValidateName()
{
    if (IsBlankText(Name()))
        return RefuseEntry(*this, "NameEdit", Text::GroupNameMissing);
    // Passing `edited_` lets a group keep its own name, or change only its case.
    return !IsTaken(Name(), groups_, edited_) || RefuseEntry(*this, "NameEdit", Text::GroupNameTaken);
}

bool tsDefineGroupDlg::ValidateExp()
{
    if (IsBlankText(Expression()))
        return RefuseEntry(*this, "ExpEdit", Text::GroupExpressionMissing);
    // Compiles the same trimmed text that `Expression` returns, so text and block agree. A failed
    // attempt overwrites the earlier block, so `block_` counts only once OK has been accepted.
    block_ = section_.ExpBlk(Expression());
    return block_ || RefuseEntry(*this, "ExpEdit", Text::GroupExpressionInvalid);
}

} // namespace tessaly
