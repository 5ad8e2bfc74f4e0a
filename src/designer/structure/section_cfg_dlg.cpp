/*
 * Shows a report's sections as a tree and wires the tree's callbacks to the document: rows come
 * from RootsOf, popups from PopUpOf, and a drag has to pass MayDrop before Drop moves the section.
 * Two kinds of change are kept apart. A drop announces itself through NoteChanged at once, while
 * the outcomes of popups gather in changed_, which becomes the dialog's result. Menu_SectionCFG
 * runs the form, prepares and compiles the report whatever the answer, and then marks the report
 * changed or merely repaints.
 */
#include "designer/structure/section_cfg_dlg.h"

#include "designer/context/designer_context.h"
#include "designer/datasourcedesign/data_source_tree.h"
#include "designer/structure/section_changes.h"
#include "designer/structure/section_menu.h"
#include "engine/model/report_document.h"
#include "engine/model/title_section.h"
#include "engine/support/errors.h"
#include "engine/support/texts/structure.h"
#include "ui/forms/form_registry.h"
#include "ui/forms/wait_pointer.h"

#include <QCloseEvent>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"DSListBox", Custom<DataSourceTree>, {6, 7, 348, 149}, GrowsWide | GrowsTall},
    {"TheGroupBox1", GroupBox, {6, 158, 288, 46}, MovesDown | GrowsWide},
    {"StatusText", Label, {10, 165, 280, 36}, MovesDown | GrowsWide},
    {"CloseBtn", Button, {300, 162, 54, 14}, Text::Close, Default | MovesRight | MovesDown},
};

// Null both for an object of another kind and for a base section that is no tsSection, so a row of
// the tree can be tested in one step.
tsSection* SectionIn(DesignObject object)
{
    tsBaseSection* const* section = std::get_if<tsBaseSection*>(&object);
    return section ? dynamic_cast<tsSection*>(*section) : nullptr;
}

// A title section keeps its place: it can neither be dragged nor be a drop target. Null gives
// false, so the result of SectionAt can be passed in unchecked.
bool CanChangePlace(const tsSection* section)
{
    return section && !dynamic_cast<const tsTitleSection*>(section);
}

DesignObjects RootsOf(const ReportDocument& report)
{
    DesignObjects roots;
    for (tsSection* section : report.Sections()) {
        // The explicit cast picks the tsBaseSection* alternative, the one that SectionIn looks
        // for.
        if (!section->IsTriggered())
            roots.emplace_back(static_cast<tsBaseSection*>(section));
    }
    return roots;
}

MenuOptionList PopUpOf(DesignObject object)
{
    tsSection* section = SectionIn(object);
    // False leaves out the entry that opens the section tree, since this popup belongs to that
    // tree.
    return section ? GetMenuOptions(*section, false) : GetMenuOptions(object);
}

void PrepareAndCompile(ReportDocument& report)
{
    const WaitPointer waiting;
    SetTessalyErrorSuppression(false);
    for (tsSection* section : report.Sections())
        section->PrepareData(true);
    report.ValidateExpressions();
}

} // namespace

constexpr FormTable tsSectionCfgDialog{
    "tsSectionCfgDialog", {360, 210}, Text::SectionTree, controls, "Configuring Sections"};

tsSectionCfgDlg::tsSectionCfgDlg(QWidget* owner, ReportDocument& report, bool editable)
    : DialogWindow(tsSectionCfgDialog, owner), report_(report), tree_(Get<DataSourceTree>("DSListBox"))
{
    tree_.Roots = [&report] { return RootsOf(report); };
    tree_.MenuOptions = editable ? PopUpOf : nullptr;
    tree_.WhenPopUpEnded = [this](DataSourceTree::Outcome outcome) {
        // Once set, the flag stays set: a later popup that changes nothing must not hide an
        // earlier change.
        changed_ = changed_ || outcome.changed;
        ShowStatus();
    };
    tree_.HLBOk2StartDrop = [this](int row) { return CanChangePlace(SectionAt(row)); };
    tree_.HLBOk2Drop = [this](int dragRow, int row) { return MayDrop(dragRow, row); };
    tree_.HLBDrop = [this](int dragRow, int row) { Drop(dragRow, row); };
    WhenChanged("DSListBox", [this] { ShowStatus(); });
    WhenClicked("CloseBtn", [this] { OnCloseBtn(); });

    tree_.Refresh();
    ShowStatus();
}

void tsSectionCfgDlg::closeEvent(QCloseEvent* event)
{
    // Closing the window takes the same path as the button, so changed_ decides the result either
    // way.
    OnCloseBtn();
    event->accept();
}

void tsSectionCfgDlg::OnCloseBtn()
{
    // Accepted means that a popup changed something, not that the user confirmed. After drops
    // alone the answer is Rejected, because Drop has already announced them.
    EndDialog(changed_ ? Accepted : Rejected);
}

void tsSectionCfgDlg::ShowStatus()
{
    SetTextValue("StatusText", StatusInfo(tree_.SelectedObject()));
}

tsSection* tsSectionCfgDlg::SectionAt(int row) const
{
    return SectionIn(tree_.ObjectAt(row));
}

bool tsSectionCfgDlg::MayDrop(int dragRow, int row) const
{
    const tsSection* dragged = SectionAt(dragRow);
    const tsSection* target = SectionAt(row);
    // Only siblings may trade places: both have the same parent (null for two top-level sections)
    // and both are embedded or both are not. The dragged section needs just a null check here,
    // since HLBOk2StartDrop has already turned away a title.
    return dragged && CanChangePlace(target) && target->oParSection == dragged->oParSection &&
           target->IsEmbedded() == dragged->IsEmbedded();
}

void tsSectionCfgDlg::Drop(int dragRow, int row)
{
    if (dragRow == row)
        return;
    // Both rows must have passed MayDrop, as neither pointer is checked. The reference is taken
    // before the refresh, after which the row numbers may stand for other sections.
    tsSection& dragged = *SectionAt(dragRow);
    report_.MoveSection(dragged, *SectionAt(row));
    // The number is read after the move, so the dragged section becomes current at its new place.
    report_.SetSectionNo(dragged.SectionNo());
    tree_.Refresh();
    tree_.SelectObject(static_cast<tsBaseSection*>(&dragged));
    ShowStatus();
    NoteChanged(report_);
}

void Menu_SectionCFG(ReportDocument& report, CommandWindow& window, bool editable)
{
    // Each change made in the window has announced itself, with its own undo step; looking is no change.
    const int announced = report.AnnouncedChanges();
    const bool changed = tsSectionCfgDlg(window.Widget(), report, editable).Show() == QDialog::Accepted;
    PrepareAndCompile(report);
    // If the count was 4 before and is still 4, a change reported by a popup has yet to be
    // announced; if it has risen to 5, a repaint is enough.
    if (changed && report.AnnouncedChanges() == announced)
        NoteChanged(report);
    else if (DesignerContext* designer = DesignerOf(report))
        designer->Repaint();
}

void RegisterSectionTree()
{
    RegisterForms({&tsSectionCfgDialog});
}

} // namespace tessaly
