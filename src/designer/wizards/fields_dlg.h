#pragma once

#include "designer/wizards/chosen_field.h"
#include "engine/drawobjects/default_font.h"
#include "engine/expressions/expression_scope.h"
#include "ui/forms/dialog_window.h"

#include <vector>

namespace tessaly {

extern const FormTable tsRWFieldsDialog;

/// The wizard page that chooses the fields to print, their order, their headings and their font.
class tsRWFieldsDlg : public DialogWindow {
public:
    explicit tsRWFieldsDlg(QWidget* wizard, bool headings = true);

    /// Offers the section's fields, and forgets those that were chosen. The font stays.
    void SetAvailableFields(ExpressionScope& section);

    const std::vector<ChosenField>& Output() const { return chosen_; }
    const FontSettings& ChosenFont() const { return font_; }

private:
    void OnSelectBtn(bool advance);
    void OnSelectAllBtn();
    void OnRemoveBtn();
    void OnRemoveAllBtn();
    void OnFontBtn();
    void OnTables();
    void OnHeading();

    void Append(std::shared_ptr<ExpressionField> field);
    /// Only one of the two lists has a selection, and the buttons and the heading follow it.
    void Deselect(const char* list);
    void UpdateControls();

    FieldList fields_;
    std::vector<ChosenField> chosen_; ///< Row for row as in the list.
    FontSettings font_;
};

} // namespace tessaly
