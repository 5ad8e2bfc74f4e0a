/*
 * Lists the kinds of section that the caller offers and reads the choice back from the selected
 * row, while the triggered box follows the selection.
 */
#include "designer/sectiondialogs/section_type_dlg.h"

#include "engine/support/texts/structure.h"

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"SectionListBox", ListBox, {6, 6, 128, 74}},
    {"OkBtn", Button, {140, 6, 58, 14}, Text::Ok},
    {"CancelBtn", Button, {140, 24, 58, 14}, Text::Cancel},
    {"TriggeredCheckBox", CheckBox, {140, 48, 60, 11}, Text::NewSectionIsTriggered},
};

} // namespace

constexpr FormTable tsSectionTypeDialog{
    "tsSectionTypeDialog", {204, 86}, Text::SectionTypeCaption, controls, "Configuring Sections"};

tsSectionTypeDlg::tsSectionTypeDlg(QWidget* owner, const std::vector<SectionKind>& kinds, bool offerTriggered)
    : DialogWindow(tsSectionTypeDialog, owner)
{
    ListControl list = List("SectionListBox");
    // The number of a kind is also the number of its text, so one cast gives the caption and the
    // other the value that SectionType turns back into a kind.
    for (const SectionKind kind : kinds)
        list.Add(tsLangString(static_cast<Text::ModelText>(kind)), static_cast<int>(kind));
    list.SelectRow(0);
    ShowControl("TriggeredCheckBox", offerTriggered);
    KindChosen();

    WhenChanged("SectionListBox", [this] { KindChosen(); });
    WhenDoubleClicked("SectionListBox", [this] { OnOkBtn(); });
}

SectionKind tsSectionTypeDlg::SectionType() const
{
    const ListControl list = List("SectionListBox");
    // When no row is selected, the row below 0 is raised to 0 and the first kind is the answer.
    return SectionKind{list.ValueAt(std::max(list.CurrentRow(), 0)).toInt()};
}

void tsSectionTypeDlg::KindChosen()
{
    // Nothing here clears the tick, so callers have to look at the kind before they ask Triggered.
    Enable("TriggeredCheckBox", SectionType() != SectionKind::Title && SectionType() != SectionKind::Summary);
}

} // namespace tessaly
