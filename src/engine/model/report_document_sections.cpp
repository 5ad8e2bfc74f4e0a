/*
 * Keeps the order of the sections apart from their ownership: the report's `aSections` lists them
 * by tab, while `topLevel_` or the parent's own `aSections` keeps them alive. A new section gets
 * its owner first and its place in the list second. Numbers count from 1, so a section's index is
 * one less. The observer hears of a changed list only once the change is complete, and
 * `LeaveCurrentSection` reports a section while it is still current.
 */
#include "engine/model/report_document.h"

#include "engine/model/report_observer.h"
#include "engine/model/section.h"
#include "engine/model/summary_section.h"
#include "engine/printing/ptr_device.h"
#include "engine/printing/report_state.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace tessaly {
namespace {

using SectionOwners = std::vector<std::unique_ptr<tsSection>>;

/// The section dies only when the list is whole again, since its destructor reaches the observer. The search
/// starts at the back, where a report that is closed takes its sections from.
void Destroy(SectionOwners& owners, const tsSection& section)
{
    const auto found =
        std::ranges::find(owners | std::views::reverse, &section, &std::unique_ptr<tsSection>::get);
    if (found == owners.rend())
        return;
    // Taking the pointer out first leaves an empty slot to erase; the section itself dies when
    // this variable goes out of scope. `base()` of a reverse iterator lies one behind the element
    // found, hence the `std::prev`.
    const std::unique_ptr<tsSection> doomed = std::move(*found);
    owners.erase(std::prev(found.base()));
}

} // namespace

std::vector<tsSection*> ReportDocument::TopLevelSections() const
{
    std::vector<tsSection*> sections;
    std::ranges::copy_if(aSections, std::back_inserter(sections), &tsSection::IsTopLevel);
    return sections;
}

tsSection* ReportDocument::LastTopLevelSection() const
{
    const auto found = std::ranges::find_if(aSections | std::views::reverse, &tsSection::IsTopLevel);
    return found == aSections.rend() ? nullptr : *found;
}

tsSection* ReportDocument::SummarySection() const
{
    // The cast turns null into null, so a report without sections needs no test.
    return dynamic_cast<tsSummarySection*>(LastTopLevelSection());
}

tsSection& ReportDocument::InsertSection(std::unique_ptr<tsSection> section, int number)
{
    // The parent decides who owns the section, and must be read before the pointer is moved away.
    SectionOwners& owners = section->oParSection ? section->oParSection->aSections : topLevel_;
    tsSection& inserted = *owners.emplace_back(std::move(section));
    List(inserted, number);
    return inserted;
}

tsSection& ReportDocument::AppendSection(std::unique_ptr<tsSection> section)
{
    // Taking the summary's own number pushes it back by one. With a summary as number 4 of 4, a
    // child section becomes 4 and the summary 5, while a top-level section becomes 5.
    const int number = section->IsTopLevel() ? SectionCount() + 1 : EndBeforeSummary();
    return InsertSection(std::move(section), number);
}

void ReportDocument::ListEmbeddedSection(tsSection& section, bool read)
{
    List(section, read ? SectionCount() + 1 : EndBeforeSummary());
}

int ReportDocument::EndBeforeSummary() const
{
    const tsSection* summary = SummarySection();
    return summary ? summary->SectionNo() : SectionCount() + 1;
}

void ReportDocument::List(tsSection& section, int number)
{
    // Number 1 or less means the front, and anything above the count means the end.
    aSections.insert(aSections.begin() + std::clamp(number - 1, 0, SectionCount()), &section);
    if (observer_)
        observer_->SectionListChanged();
}

void ReportDocument::Unlist(const tsSection& section)
{
    // Sections mostly go from the back, so that is where the search starts.
    const auto found = std::ranges::find(aSections | std::views::reverse, &section);
    if (found == aSections.rend())
        return;
    const int number = static_cast<int>(found.base() - aSections.begin());
    aSections.erase(std::prev(found.base()));
    // `number` was the section's place counted from 1, so its predecessor has the index `number -
    // 2`. If the first section goes, the one that moved up into its place becomes current.
    if (current_ == &section)
        current_ = aSections.empty() ? nullptr : aSections[std::max(number - 2, 0)];
    if (observer_)
        observer_->SectionListChanged();
}

void ReportDocument::MoveSection(tsSection& section, const tsSection& sibling)
{
    const bool down = section.SectionNo() < sibling.SectionNo();
    // `place` is where the moved group will meet: behind the sibling when moving down, at the
    // sibling when moving up.
    const auto place = aSections.begin() + (down ? sibling.SectionNoBehind() : sibling.SectionNo()) - 1;

    // Embedded sections stand anywhere, so what moves may lie on both sides of its new place.
    const auto moves = [&](const tsSection* other) {
        return other == &section || other->IsDescendantOf(section);
    };
    // The first pass pushes what moves to the end of the front part, the second pulls it to the
    // start of the rest, and both keep the order otherwise. Moving A behind C in A B C D, with
    // nothing inside them, turns the front part into B C A and gives B C A D.
    std::stable_partition(aSections.begin(), place, std::not_fn(moves));
    std::stable_partition(place, aSections.end(), moves);

    // The numbers come from the new list, so the parent's children can be sorted only after both
    // passes.
    if (section.oParSection)
        std::ranges::sort(section.oParSection->aSections, {}, &tsSection::SectionNo);
    if (observer_)
        observer_->SectionListChanged();
}

void ReportDocument::DeleteSection(tsSection& section)
{
    // The number has to be read while the section exists, and the observer must hear that it is
    // left before it dies. For the first section 0 is passed on, which selects the new first one.
    const int number = section.SectionNo();
    LeaveCurrentSection();
    Destroy(section.oParSection ? section.oParSection->aSections : topLevel_, section);
    SetSectionNo(number - 1);
}

void ReportDocument::DestroySections()
{
    LeaveCurrentSection();
    while (!topLevel_.empty())
        Destroy(topLevel_, *topLevel_.back());
    // Names and connections go last, when no section is left that could use them.
    aNames.clear();
    aSQLConnections.Clear();
    // A report that is closed has set nothing that expressions elsewhere may still ask its device about.
    if (ReportState& expressions = CurrentReportState(); expressions.PrintDevice == oPrinter.get())
        expressions.PrintDevice = nullptr;
}

int ReportDocument::SectionNo() const
{
    return current_ ? current_->SectionNo() : 0;
}

void ReportDocument::SetSectionNo(int number)
{
    LeaveCurrentSection();
    if (aSections.empty())
        return;
    // With three sections, both 0 and 4 select the first. The bands are placed before the observer
    // is told, so it finds them in position.
    current_ = aSections[1 <= number && number <= SectionCount() ? number - 1 : 0];
    current_->CalcBandPosition();
    if (observer_)
        observer_->SectionEntered(*current_);
}

void ReportDocument::LeaveCurrentSection()
{
    if (current_ && observer_)
        observer_->SectionLeft(*current_);
    current_ = nullptr;
}

} // namespace tessaly
