/*
 * Gathers the changes to a cross-tab in `values_`, where a member stays empty until something sets
 * it. The table `parts` lets one set of handlers serve rows, columns and summary. Typing runs
 * `ExpressionChanged`, which compiles the text and has `ControlValid` refresh the function list
 * and OK; the builder button joins the same path and then adds a default picture. `ControlValid`
 * reads the section without testing for it, so `SetSection` has to come first.
 */
#include "designer/sectiondialogs/cross_tab_dlg.h"

#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/expressions/evaluation.h"
#include "engine/expressions/expression_request.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/crosstab.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"RowGroup", GroupBox, {4, 7, 296, 47}, Text::CrossTabRowGroup},
    {"RowExp", Edit, {12, 19, 264, 12}},
    {"RowExpBtn", Button, {280, 19, 15, 12}, "...", OpensDialog},
    {"RowPictureText", Label, {12, 38, 145, 10}, Text::PictureLabel, AlignRight},
    {"RowPicture", Edit, {160, 36, 116, 12}},

    {"ColumnGroup", GroupBox, {4, 57, 296, 47}, Text::CrossTabColumnGroup},
    {"ColumnExp", Edit, {12, 69, 264, 12}},
    {"ColumnExpBtn", Button, {280, 69, 15, 12}, "...", OpensDialog},
    {"ColumnPictureText", Label, {12, 88, 145, 10}, Text::PictureLabel, AlignRight},
    {"ColumnPicture", Edit, {160, 86, 116, 12}},

    {"SummaryGroup", GroupBox, {4, 107, 296, 64}, Text::CrossTabSummaryGroup},
    {"SummaryExp", Edit, {12, 119, 264, 12}},
    {"SummaryExpBtn", Button, {280, 119, 15, 12}, "...", OpensDialog},
    {"SummaryPictureText", Label, {12, 138, 145, 10}, Text::PictureLabel, AlignRight},
    {"SummaryPicture", Edit, {160, 136, 116, 12}},
    {"SummaryText", Label, {12, 155, 145, 10}, Text::CrossTabFunctionLabel, AlignRight},
    {"SummaryFunction", DropDownList, {160, 153, 116, 70}, Sorted},

    {"OkBtn", Button, {316, 11, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {316, 29, 53, 14}, Text::Cancel},
};

constexpr SumFunction functions[] = {SumFunction::Average, SumFunction::Count, SumFunction::Maximum,
                                     SumFunction::Minimum, SumFunction::Sum};

} // namespace

constexpr FormTable tsCrossTabDialog{
    "tsCrossTabDialog", {379, 177}, Text::CrossTabCaption, controls, "Creating a Cross-Tab Report"};

/// The controls, texts and values of the rows, the columns or the summary.
struct tsCrossTabDlg::Part {
    const char* expressionEdit;
    const char* builderButton;
    const char* pictureEdit;
    TextId builderCaption;
    TextId complaint;
    // Pointers to members let each handler reach the right field of `values_` through its `Part`.
    std::optional<QString> CrossTabValues::*expression;
    Block CrossTabValues::*block;
    std::optional<QString> CrossTabValues::*picture;
};

// The order counts: `ValidateCrossTab` reports the first bad expression in this order.
const tsCrossTabDlg::Part tsCrossTabDlg::parts[] = {
    {"RowExp", "RowExpBtn", "RowPicture", Text::CrossTabRowBuilder, Text::CrossTabRowInvalid,
     &CrossTabValues::cRowExp, &CrossTabValues::bRowBlk, &CrossTabValues::cRowPict},
    {"ColumnExp", "ColumnExpBtn", "ColumnPicture", Text::CrossTabColumnBuilder, Text::CrossTabColumnInvalid,
     &CrossTabValues::cColExp, &CrossTabValues::bColBlk, &CrossTabValues::cColPict},
    {"SummaryExp", "SummaryExpBtn", "SummaryPicture", Text::CrossTabSummaryBuilder,
     Text::CrossTabSummaryInvalid, &CrossTabValues::cSumExp, &CrossTabValues::bSumBlk,
     &CrossTabValues::cSumPict},
};

tsCrossTabDlg::tsCrossTabDlg(QWidget* owner, tsCrossTabSection* section)
    : DialogWindow(tsCrossTabDialog, owner)
{
    for (const Part& part : parts) {
        // Holding `part` by reference is sound because `parts` is static and outlives every
        // dialog.
        WhenChanged(part.expressionEdit, [this, &part] { ExpressionChanged(part); });
        WhenClicked(part.builderButton, [this, &part] { BuildExpression(part); });
        WhenChanged(part.pictureEdit, [this, &part] { values_.*part.picture = TextValue(part.pictureEdit); });
    }
    WhenChanged("SummaryFunction", [this] {
        values_.nSumFunction = SumFunction{List("SummaryFunction").CurrentValue().toInt()};
    });

    ShowControl({"OkBtn", "CancelBtn"}, section != nullptr);
    if (section)
        SetSection(*section);
}

void tsCrossTabDlg::SetSection(tsCrossTabSection& section)
{
    section_ = &section;
    values_ = {};
    SetTextValue("RowExp", section.cRowExp);
    SetTextValue("ColumnExp", section.cColExp);
    SetTextValue("SummaryExp", section.cSumExp);

    // A section may have no source yet; its pictures are then shown empty.
    const tsDataSourceCT* source = section.CrossTabSource();
    SetTextValue("RowPicture", source ? source->cRowPicture : QString());
    SetTextValue("ColumnPicture", source ? source->cColumnPicture : QString());
    SetTextValue("SummaryPicture", source ? source->cSumPicture : QString());

    // The type of the summary's result decides which functions `ControlValid` offers.
    summaryIsNumber_ = ExecuteCodeBlock(section.bSumBlk).IsNumber();
    ControlValid();
}

void tsCrossTabDlg::ExpressionChanged(const Part& part)
{
    if (!section_)
        return;
    const QString text = TextValue(part.expressionEdit);
    values_.*part.expression = text;
    // The text is stored even when it does not compile. Text that is not blank beside an empty
    // block is how `Validate` and `IsValid` recognise a bad expression.
    values_.*part.block = section_->ExpBlk(text);
    // A half-typed summary leaves the list of functions as it is.
    if (values_.bSumBlk)
        summaryIsNumber_ = ExecuteCodeBlock(values_.bSumBlk).IsNumber();
    // Runs on every change, since clearing an edit has to disable OK at once.
    ControlValid();
}

void tsCrossTabDlg::BuildExpression(const Part& part)
{
    if (!section_)
        return;
    const auto built =
        CurrentPrompts().BuildExpression(window(), {.caption = tsLangString(part.builderCaption),
                                                    .section = *section_,
                                                    .expression = TextValue(part.expressionEdit),
                                                    .allowEmpty = false});
    if (!built)
        return;
    SetTextValue(part.expressionEdit, *built);
    // Compiles the new text, so it has to run before the default picture is worked out from the
    // block.
    ExpressionChanged(part);

    const QString picture = _DefaultPicture(ExecuteCodeBlock(values_.*part.block));
    // Replaces a picture entered earlier, as that was meant for the previous expression's result.
    values_.*part.picture = picture;
    SetTextValue(part.pictureEdit, picture);
}

void tsCrossTabDlg::ControlValid()
{
    const auto suits = [this](SumFunction function) { return summaryIsNumber_ || !NeedsNumbers(function); };
    // A function that the summary's type rules out gives way to Count. The replacement is written
    // to `values_`, so it reaches the caller as a change even if the user never touched the list.
    if (!suits(values_.nSumFunction.value_or(section_->nSumFunction)))
        values_.nSumFunction = SumFunction::Count;

    ListControl list = List("SummaryFunction");
    list.Clear();
    for (const SumFunction function : functions) {
        // Each row carries its enum value, because the list is sorted and may leave functions out,
        // so a row number would not identify one.
        if (suits(function))
            list.Add(SumFunctionName(function), static_cast<int>(function));
    }
    // Clearing the list dropped the selection. The changed function is selected if there is one,
    // else the section's.
    list.SelectValue(static_cast<int>(values_.nSumFunction.value_or(section_->nSumFunction)));

    const auto isBlank = [this](const Part& part) { return IsBlankText(TextValue(part.expressionEdit)); };
    // Looks only for blank text. An expression that does not compile leaves OK enabled, and the
    // user hears of it on pressing OK.
    Enable("OkBtn", std::ranges::none_of(parts, isBlank));
}

bool tsCrossTabDlg::Validate(const Part& part)
{
    // Passes a compiled expression, and also one that was never changed, since its empty optional
    // reads as blank. Text that was blanked passes too; `ControlValid` deals with that by
    // disabling OK.
    if (values_.*part.block || IsBlankText((values_.*part.expression).value_or(QString())))
        return true;
    ErrorMsg(window(), Text::CrossTabCaption, part.complaint);
    Focus(part.expressionEdit);
    return false;
}

bool tsCrossTabDlg::IsValid() const
{
    // Applies the same test as `Validate`; the two have to stay in step.
    return std::ranges::all_of(parts, [this](const Part& part) {
        return values_.*part.block || IsBlankText((values_.*part.expression).value_or(QString()));
    });
}

bool tsCrossTabDlg::ValidateCrossTab()
{
    // `all_of` stops at the first failure, so the user gets one message and the focus stays on
    // that edit.
    return std::ranges::all_of(parts, [this](const Part& part) { return Validate(part); });
}

void tsCrossTabDlg::OnOkBtn()
{
    if (ValidateCrossTab())
        DialogWindow::OnOkBtn();
}

} // namespace tessaly
