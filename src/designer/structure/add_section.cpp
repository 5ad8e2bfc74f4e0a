/*
 * Asks for the kind of a new section, builds it under a unique_ptr and hands it to the report at a
 * number that counts from 1. A title goes first, a summary last, and a section with data either
 * behind the current top-level one or, when triggered, under its parent. Both commands answer
 * false when the user cancels, and otherwise refresh the window and note the change.
 */
#include "designer/context/command_window.h"
#include "designer/sectiondialogs/section_type_dlg.h"
#include "designer/structure/section_changes.h"
#include "designer/structure/section_commands.h"
#include "designer/structure/section_setup.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/model/report_document.h"
#include "engine/model/summary_section.h"
#include "engine/model/title_section.h"
#include "engine/support/messages.h"
#include "engine/support/texts/structure.h"

#include <algorithm>
#include <utility>

// Adding and deleting sections. A new one is no part of the report until all its dialogs are confirmed.

namespace tessaly {
namespace {

bool IsTitle(const tsSection* section)
{
    return dynamic_cast<const tsTitleSection*>(section) != nullptr;
}

std::vector<SectionKind> OfferedKinds(const ReportDocument& report)
{
    std::vector kinds{SectionKind::Plain, SectionKind::Label, SectionKind::CrossTab};
    // Title goes to the front of the list, which also makes it the row that the dialog selects at
    // first. The report must have at least one section, as front() needs one.
    if (!IsTitle(report.Sections().front()))
        kinds.insert(kinds.begin(), SectionKind::Title);
    if (!report.SummarySection())
        kinds.push_back(SectionKind::Summary);
    return kinds;
}

/// A triggered cross-tab has no page header, so the header of a group that never ends holds its headings.
void LayOutTriggered(tsCrossTabSection& section)
{
    tsGroup group;
    group.cName = "Cross-Tab";
    group.cExp = "1";
    group.bBlk = section.ExpBlk(group.cExp);
    // This creates the group's header and footer, so the sizes and the fixed objects can only be
    // set up after it.
    ConfigureGrouping(section, {group});
    section._InitTriggeredSizes();
    section._InitFixedObjects();
}

/// A section with data of its own; null after a cancel.
std::unique_ptr<tsSection> MakeDataSection(ReportDocument& report, SectionKind kind, tsSection* parent,
                                           QWidget* owner)
{
    const SectionBandFlags bands = parent ? SectionBandFlags::Triggered : SectionBandFlags::All;
    std::unique_ptr<tsSection> section = kind == SectionKind::CrossTab
                                             ? std::make_unique<tsCrossTabSection>(report, bands, parent)
                                             : std::make_unique<tsSection>(report, bands, parent);
    section->CalcBandPosition();

    // The trigger is asked for only under a parent. Any cancel here returns null, and the
    // unique_ptr destroys the unfinished section.
    if (!SetUpSource(*section, owner) || (parent && !AskForTrigger(*section, owner)))
        return nullptr;
    if (kind == SectionKind::Label && !SelectLabelType(*section, owner))
        return nullptr;
    // The cast holds because this kind was created as a tsCrossTabSection above.
    if (kind == SectionKind::CrossTab && parent)
        LayOutTriggered(static_cast<tsCrossTabSection&>(*section));
    return section;
}

/// The number of the next top-level section, or the one behind the last.
int NextTopLevelNo(const tsSection& section)
{
    const std::vector<tsSection*>& sections = section.oTsReport.Sections();
    // Numbers count from 1, so begin() plus this section's number is the section behind it. If
    // section 1 is followed by a triggered 2 and a top-level 3, the search starts at 2 and the
    // answer is 3; with no top-level section behind, it is the count plus 1.
    const auto next =
        std::ranges::find_if(sections.begin() + section.SectionNo(), sections.end(), &tsSection::IsTopLevel);
    return static_cast<int>(next - sections.begin()) + 1;
}

bool Insert(std::unique_ptr<tsSection> section, int number, CommandWindow& window)
{
    if (!section)
        return false;
    // Fetched before the section is moved into the report and the pointer becomes null.
    ReportDocument& report = section->oTsReport;
    EndTextEdit(report);
    report.InsertSection(std::move(section), number);
    // The number can be made current only once the section is in the report.
    report.SetSectionNo(number);
    window.Refresh();
    return NoteChanged(report);
}

} // namespace

bool Menu_AddSection(tsSection& section, CommandWindow& window)
{
    ReportDocument& report = section.oTsReport;
    tsSectionTypeDlg dialog(window.Widget(), OfferedKinds(report), !IsTitle(&section));
    if (!dialog.Show())
        return false;

    const SectionKind kind = dialog.SectionType();
    // A title or a summary is inserted without further dialogs, and the triggered box is not
    // looked at.
    if (kind == SectionKind::Title)
        return Insert(std::make_unique<tsTitleSection>(report, SectionBandFlags::All), 1, window);
    if (kind == SectionKind::Summary) {
        return Insert(std::make_unique<tsSummarySection>(report, SectionBandFlags::All),
                      report.SectionCount() + 1, window);
    }

    tsSection* parent = dialog.Triggered() ? &section : nullptr;
    const int number = parent ? section.SectionNoBehind() : NextTopLevelNo(section);
    return Insert(MakeDataSection(report, kind, parent, window.Widget()), number, window);
}

bool Menu_DeleteSection(tsSection& section, CommandWindow& window)
{
    if (!YesNo(window.Widget(), Text::DeleteSectionCaption, Text::AskDeleteSection))
        return false;
    // Fetched first, because the section must not be used once the report has deleted it.
    ReportDocument& report = section.oTsReport;
    report.DeleteSection(section);
    window.Refresh();
    return NoteChanged(report);
}

} // namespace tessaly
