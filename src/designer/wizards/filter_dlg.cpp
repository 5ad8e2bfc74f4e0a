/*
 * Lets the user put a condition on each of the section's fields, held in rows_ at the index that
 * the field has in AvailableBox. Handlers registered through WhenRowChanged write a control's
 * state into the selected row, and ControlValid then shows the row again, so that a change which
 * entails another is visible at once. CheckExpressions compiles the conditions against the section
 * and reports the first that fails.
 */
#include "designer/wizards/filter_dlg.h"

#include "engine/expressions/expression_request.h"
#include "engine/model/section.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/canvas.h"
#include "engine/support/texts/common.h"
#include "engine/support/texts/wizards.h"
#include "ui/controls/field_lists.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"AvailableText", Label, {21, 32, 108, 10}, Text::FieldsHeading, Centred},
    {"AvailableBox", ListBox, {21, 43, 108, 129}},
    {"IsBox", DropDownList, {138, 43, 55, 40}},
    {"TypeBox", DropDownList, {197, 43, 125, 80}},
    {"OrEqualTo", CheckBox, {197, 61, 125, 11}, Text::ComparedOrEqual},
    {"ValueText", Label, {138, 75, 164, 10}, Text::FilterValueLabel},
    {"Expression", Edit, {138, 86, 164, 13}},
    {"ExpBtn", Button, {305, 86, 17, 13}, "...", OpensDialog},
    {"HintText", Label, {138, 104, 184, 68}, Text::FilterValueHint},
};

/// By `FilterOperator`.
constexpr TextId operatorTexts[] = {Text::ComparedToNothing, Text::ComparedExactly, Text::ComparedEqual,
                                    Text::ComparedLess,      Text::ComparedGreater, Text::ComparedFreely};

// Rows of IsBox, in the order in which ControlValid fills it. The second is there only while the
// field has a condition.
enum NegationRow { AffirmativeRow, NegatedRow };

// Wording for the error message only; the text that gets compiled comes from GimmeExpression.
QString InWords(const FilterRow& row)
{
    return QStringList{row.field, tsLangString(row.negated ? Text::ConditionFails : Text::ConditionHolds),
                       tsLangString(operatorTexts[static_cast<int>(row.comparison)]), row.value}
        .join(u' ');
}

} // namespace

constexpr FormTable tsRWFilterDialog{
    "tsRWFilterDialog", {335, 186}, Text::WizardFilterTab, controls, "Report Wizards"};

tsRWFilterDlg::tsRWFilterDlg(QWidget* wizard) : DialogWindow(tsRWFilterDialog, wizard)
{
    // The list must stay in enum order, because its row numbers are cast to FilterOperator and
    // back.
    for (const TextId text : operatorTexts)
        List("TypeBox").Add(tsLangString(text));
    ShowRow();

    WhenChanged("AvailableBox", [this] { ShowRow(); });
    WhenClicked("ExpBtn", [this] { OnExpBtn(); });
    WhenRowChanged("IsBox",
                   [this](FilterRow& row) { row.negated = List("IsBox").CurrentRow() == NegatedRow; });
    WhenRowChanged("OrEqualTo", [this](FilterRow& row) { row.orEqual = IsChecked("OrEqualTo"); });
    WhenRowChanged("TypeBox", [this](FilterRow& row) {
        const FilterOperator picked{List("TypeBox").CurrentRow()};
        // std::exchange stores the new operator and returns the old one. A tick set for Less is
        // thus not carried over to Greater, while picking the same operator again keeps it.
        if (std::exchange(row.comparison, picked) != picked)
            row.orEqual = false;
        // Without a condition there is nothing to negate, and IsBox no longer has the row that
        // would show it.
        if (!row.HasCondition())
            row.negated = false;
    });
    WhenRowChanged("Expression", [this](FilterRow& row) {
        row.value = TextValue("Expression");
        // A value typed before any operator was picked would otherwise count as no condition and
        // drop out of the filter.
        if (!row.HasCondition())
            row.comparison = FilterOperator::ExactlyEqual;
    });
}

void tsRWFilterDlg::SetAvailableFields(tsSection& section)
{
    section_ = &section;
    const FieldList fields = section.Fields();
    __SetFields(fields, List("AvailableBox"));
    Get("AvailableBox").setFont(FieldListFont(fields));
    rows_.clear();
    // Must give one row per field in the list's order, since CurrentRow uses the list's row as the
    // index.
    for (const auto& field : fields)
        rows_.push_back({field->cAbsName});
    ShowRow();
}

bool tsRWFilterDlg::CheckExpressions()
{
    // Each condition is compiled by itself, not as part of the joined filter, so that the message
    // can name the one at fault. Fields without a condition are passed over.
    const auto invalid = std::ranges::find_if(rows_, [this](const FilterRow& row) {
        return row.HasCondition() && section_ && !section_->ExpBlk(row.GimmeExpression());
    });
    if (invalid == rows_.end())
        return true;
    ErrorMsg(window(), window()->windowTitle(),
             tsLangString(Text::InvalidCondition) + '\r' + InWords(*invalid));
    return false;
}

FilterRow* tsRWFilterDlg::CurrentRow()
{
    const int row = List("AvailableBox").CurrentRow();
    // Points into rows_, so it must not be kept across SetAvailableFields, which refills the
    // vector.
    return row >= 0 && section_ ? &rows_[row] : nullptr;
}

void tsRWFilterDlg::WhenRowChanged(const char* control, std::function<void(FilterRow&)> change)
{
    // The handler outlives this call, so it takes `change` over. ControlValid runs even when no
    // field is selected, which puts the controls back to their blank state.
    WhenChanged(control, [this, change = std::move(change)] {
        if (FilterRow* row = CurrentRow())
            change(*row);
        ControlValid();
    });
}

void tsRWFilterDlg::OnExpBtn()
{
    FilterRow* row = CurrentRow();
    if (!row)
        return;
    // A free expression is the whole condition and has to be logical. Otherwise the expression is
    // only the value to compare with, which may have any type.
    const bool isFree = row->comparison == FilterOperator::FreeExpression;
    const auto built = CurrentPrompts().BuildExpression(
        window(), {.caption = tsLangString(Text::FieldExpressionCaption),
                   .section = *section_,
                   .expression = row->value,
                   .allowEmpty = false,
                   .resultTypes = isFree ? ResultTypeMask::Logical : ResultTypeMask::Any,
                   .showVariables = false});
    if (!built)
        return;
    row->value = *built;
    if (!row->HasCondition())
        row->comparison = FilterOperator::FreeExpression;
    ShowRow();
}

void tsRWFilterDlg::ShowRow()
{
    SetTextValue("Expression", CurrentRow() ? CurrentRow()->value : QString());
    ControlValid();
}

void tsRWFilterDlg::ControlValid()
{
    // Without a selected field a default row stands in: no operator, not negated, no tick.
    const FilterRow row = CurrentRow() ? *CurrentRow() : FilterRow{};
    QStringList negations{tsLangString(Text::ConditionHolds)};
    if (row.HasCondition())
        negations.append(tsLangString(Text::ConditionFails));
    ListControl negation = List("IsBox");
    // Refilled only when the texts differ, as each change in the Expression edit comes through
    // here too.
    if (negation.Texts() != negations)
        negation.Fill(negations);
    negation.SelectRow(row.negated ? NegatedRow : AffirmativeRow);
    List("TypeBox").SelectRow(static_cast<int>(row.comparison));
    SetChecked("OrEqualTo", row.orEqual);
    ShowControl("OrEqualTo", row.TakesOrEqual());
}

} // namespace tessaly
