/*
 * Rebuilds the header and footer bands of a section for a new list of groups. A band that a group
 * had before is found through the group's old name and reused, so its contents survive renaming
 * and reordering. The section's former groups are needed for that search and are replaced only
 * afterwards.
 */
#include "designer/structure/section_changes.h"
#include "designer/structure/section_setup.h"
#include "engine/model/section.h"
#include "engine/support/language.h"
#include "engine/support/texts/model.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

/// The header or the footer of a group.
struct GroupBandKind {
    BandType (*type)(int group);
    TextId caption;
};

constexpr GroupBandKind groupBandKinds[] = {{GroupHeaderType, Text::GroupHeaderCaption},
                                            {GroupFooterType, Text::GroupFooterCaption}};

bool IsGroupBand(BandType type)
{
    // A type without a standard caption is taken to be the header or footer of a group.
    return !StandardCaption(type);
}

/// Null when there is none of that type.
std::unique_ptr<tsBand> TakeBand(BandList& bands, BandType type)
{
    const auto found = std::ranges::find(bands, type, &tsBand::nBandType);
    if (found == bands.end())
        return nullptr;
    // The band is moved out first, so that erase drops only an empty pointer.
    std::unique_ptr<tsBand> band = std::move(*found);
    bands.erase(found);
    return band;
}

/// The band that a group has had. Its type ties it to the group; its caption may be in another language.
std::unique_ptr<tsBand> TakeFormerBand(BandList& bands, const GroupBandKind& kind, const tsGroup& group,
                                       const std::vector<tsGroup>& formerGroups)
{
    for (int level = 0; std::cmp_less(level, formerGroups.size()); ++level) {
        if (group.cOldName.isEmpty() || formerGroups[level].cName != group.cOldName)
            continue;
        // The band is looked up by the former level: a group that moves from level 1 to 0 finds
        // its band under type(1), and ConfigureGrouping then gives it type(0).
        if (auto band = TakeBand(bands, kind.type(level)))
            return band;
    }
    return nullptr;
}

void RenameResetPoints(std::vector<tsVariable>& variables, const std::vector<tsGroup>& groups)
{
    for (tsVariable& variable : variables) {
        const auto group = std::ranges::find(groups, variable.cReset, &tsGroup::cOldName);
        // A new group has an empty old name, which an empty reset point would match, so that case
        // is left out.
        if (group != groups.end() && !group->cOldName.isEmpty())
            variable.cReset = group->cName;
    }
}

} // namespace

void ConfigureGrouping(tsSection& section, std::vector<tsGroup> groups)
{
    BandList formerBands = TakeBands(section, IsGroupBand);
    for (int level = 0; std::cmp_less(level, groups.size()); ++level) {
        for (const GroupBandKind& kind : groupBandKinds) {
            auto band = TakeFormerBand(formerBands, kind, groups[level], section.aGroups);
            if (!band)
                band = std::make_unique<tsBand>(section);
            band->nBandType = kind.type(level);
            band->cCaption = tsLangString(kind.caption) + u' ' + groups[level].cName;
            section.aBands.push_back(std::move(band));
        }
    }
    // The bands were appended at the end, and sorting by type puts them in their places among the
    // others.
    std::ranges::stable_sort(section.aBands, {}, &tsBand::nBandType);

    // This reads the groups, so it has to come before they are moved into the section.
    RenameResetPoints(section.aVars, groups);
    section.aGroups = std::move(groups);
    // What is left here are the bands that no group has claimed.
    DestroyBands(section.oTsReport, std::move(formerBands));
    section.CalcBandPosition();
}

} // namespace tessaly
