#pragma once

#include "engine/support/texts/model.h"
#include "ui/forms/dialog_window.h"

#include <vector>

namespace tessaly {

extern const FormTable tsSectionTypeDialog;

/// The sections that the user can add. Each has the number of the text that names it.
enum class SectionKind {
    Title = Text::TitleSectionKind,
    Plain = Text::PlainSectionKind,
    Label = Text::LabelSectionKind,
    CrossTab = Text::CrossTabSectionKind,
    Summary = Text::SummarySectionKind,
};

/// Asks which kind of section is to be added, and whether it is to be triggered.
class tsSectionTypeDlg : public DialogWindow {
public:
    tsSectionTypeDlg(QWidget* owner, const std::vector<SectionKind>& kinds, bool offerTriggered);

    SectionKind SectionType() const;
    /// It has no meaning for a title or a summary.
    bool Triggered() const { return IsChecked("TriggeredCheckBox"); }

private:
    void KindChosen();
};

} // namespace tessaly
