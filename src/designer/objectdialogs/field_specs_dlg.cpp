#include "designer/objectdialogs/field_specs_dlg.h"

#include "designer/objectdialogs/choices.h"
#include "designer/objectdialogs/edit_expression.h"
#include "engine/drawobjects/fixed_field.h"
#include "engine/model/section.h"
#include "engine/support/texts/canvas.h"
#include "engine/support/texts/crosstab.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/object_dialogs.h"
#include "platform/runtime/text_rules.h"
#include "ui/forms/line_breaks.h"

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"ExampleBox", Custom<SampleView>, {4, 7, 180, 96}},
    {"Sizing", Canvas, {16, 18, 156, 74}, Hidden},
    {"FieldGroup", GroupBox, {4, 105, 180, 128}, Text::FieldGroup},
    {"ExpressionGroup", GroupBox, {12, 115, 164, 48}, Text::FieldExpression},
    {"ExpressionBtn", Button, {17, 126, 154, 14}, "...", OpensDialog},
    {"PictureText", Label, {15, 147, 51, 10}, Text::PictureLabel, AlignRight},
    {"PictureEdit", Edit, {69, 145, 102, 12}},
    {"OptionsGroup", GroupBox, {12, 166, 164, 62}, Text::FieldOptionsGroup},
    {"LeftAlignmentBtn", RadioButton, {17, 177, 72, 11}, Text::AlignLeft},
    {"CenterAlignmentBtn", RadioButton, {17, 189, 72, 11}, Text::AlignCenter},
    {"RightAlignmentBtn", RadioButton, {17, 201, 72, 11}, Text::AlignRight},
    {"FullJustifyBtn", RadioButton, {17, 213, 72, 11}, Text::AlignJustify},
    {"PrintDuplicatesBtn", CheckBox, {95, 177, 78, 11}, Text::PrintDuplicates},
    {"PrintWhenBtn", CheckBox, {95, 189, 78, 11}, Text::BandPrintWhen},
    {"VerticalShrinkBtn", CheckBox, {95, 201, 78, 11}, Text::VerticalShrink},
    {"RTFStreamBtn", CheckBox, {95, 213, 78, 11}, Text::RichText},
    {"OkBtn", Button, {196, 7, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {196, 25, 53, 14}, Text::Cancel},
    {"ApplyAllBtn", Button, {196, 51, 53, 14}, Text::ApplyToAll},
};

constexpr int shownCharacters = 25;

} // namespace

constexpr FormTable tsDOFieldSpecsDialog{
    "tsDOFieldSpecsDialog", {256, 237}, Text::FieldSpecs, controls, "Field Style"};

tsDOFieldSpecsDlg::tsDOFieldSpecsDlg(QWidget* owner, const tsField& field, bool severalSelected,
                                     tsSection& section)
    : OptionDlg(tsDOFieldSpecsDialog, owner, field, severalSelected), section_(section)
{
    Sample().MakeOpaque();
    ShowExpressions();
    WhenClicked("ExpressionBtn", [this] { OnExpressionBtn(); });
    WhenClicked("PrintWhenBtn", [this] { OnPrintWhenBtn(); });

    SetTextValue("PictureEdit", field.Picture);
    WhenChanged("PictureEdit", [this] {
        values_.picture = TextValue("PictureEdit");
        RepaintExample();
    });
    OfferAlignments(*this, field.Alignment, [this](TextAlignment alignment) {
        values_.alignment = alignment;
        RepaintExample();
    });

    OfferFlag("PrintDuplicatesBtn", field.PrintDups, values_.printDuplicates);
    OfferFlag("VerticalShrinkBtn", field.VertShrink, values_.verticalShrink);
    OfferFlag("RTFStreamBtn", field.RTFStream, values_.richText);
    WhenClicked("RTFStreamBtn", [this] { EnableForRTF(); });
    EnableForRTF();

    if (dynamic_cast<const tsFixedField*>(&field))
        Enable({"ExpressionBtn", "PictureText", "PictureEdit", "PrintDuplicatesBtn", "RTFStreamBtn"}, false);
}

tsField& tsDOFieldSpecsDlg::Field() const
{
    return dynamic_cast<tsField&>(Sample());
}

void tsDOFieldSpecsDlg::OfferFlag(const char* box, bool present, std::optional<bool>& value)
{
    SetChecked(box, present);
    WhenClicked(box, [this, box, &value] {
        value = IsChecked(box);
        RepaintExample();
    });
}

void tsDOFieldSpecsDlg::ShowExpressions()
{
    const QString start = OnOneLine(Field().Expression.left(shownCharacters)).replace("&", "&&");
    SetTextValue("ExpressionBtn", QString(start + " ..."));
    SetChecked("PrintWhenBtn", !IsBlankText(Field().PrintWhenExp));
}

/// Rich text brings its own alignment and format.
void tsDOFieldSpecsDlg::EnableForRTF()
{
    const bool plain = !IsChecked("RTFStreamBtn");
    EnableAlignments(*this, plain);
    Enable("PictureEdit", plain);
}

void tsDOFieldSpecsDlg::OnExpressionBtn()
{
    if (auto expression = EditExpression(this, section_, Text::FieldExpressionCaption, Field().Expression)) {
        values_.expression = std::move(expression);
        RepaintExample();
        ShowExpressions();
    }
}

void tsDOFieldSpecsDlg::OnPrintWhenBtn()
{
    if (const auto condition = EditCondition(this, section_, Text::PrintWhen, Field().PrintWhenExp)) {
        values_.printWhen = condition->text;
        RepaintExample();
    }
    ShowExpressions();
}

void tsDOFieldSpecsDlg::ApplyToSample()
{
    Sample()._SetFieldSpecs(values_, section_);
}

void tsDOFieldSpecsDlg::OnApplyAllBtn()
{
    const tsField& field = Field();
    values_.printWhen = field.PrintWhenExp;
    values_.richText = field.RTFStream;
    values_.alignment = field.Alignment;
    values_.picture = field.Picture;
    values_.verticalShrink = field.VertShrink;
    EndDialog(Accepted);
}

} // namespace tessaly
