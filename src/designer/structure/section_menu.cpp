/*
 * Builds the popup of a section as a list of captions, check marks and closures. GetMenuOptions
 * makes a SectionMenu for a single use, whose Build chooses the entries by the kind of section;
 * the options of its data source are merged in for ordinary and embedded sections. An entry runs
 * later, with the window it is given, and by then its section may be gone, so each closure holds a
 * guarded pointer and checks it first.
 */
#include "designer/structure/section_menu.h"

#include "designer/datasourcedesign/design_nodes.h"
#include "designer/structure/section_cfg_dlg.h"
#include "designer/structure/section_commands.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/model/report_document.h"
#include "engine/model/summary_section.h"
#include "engine/model/title_section.h"
#include "engine/support/messages.h"
#include "engine/support/texts/structure.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

// True for classes derived from Kind as well, and false for null.
template <class Kind>
bool Is(const tsSection* section)
{
    return dynamic_cast<const Kind*>(section) != nullptr;
}

/// A report keeps one top-level section that has data.
bool MayBeDeleted(const tsSection& section)
{
    const auto isOrdinary = [](const tsSection* other) {
        return !Is<tsTitleSection>(other) && !Is<tsSummarySection>(other);
    };
    // A section with a parent may always go. At the top level, title and summary do not count:
    // with a title, one data section and a summary the count is 1 and the data section stays,
    // while a second one makes it 2 and either may be deleted.
    return section.oParSection || std::ranges::count_if(section.oTsReport.TopLevelSections(), isOrdinary) > 1;
}

/// The first section after the title always prints.
bool OpensTheReport(const tsSection& section)
{
    const std::vector<tsSection*> sections = section.oTsReport.TopLevelSections();
    const auto first = std::ranges::find_if_not(sections, Is<tsTitleSection>);
    // The end check comes first, as a report may have no top-level section besides its title.
    return first != sections.end() && *first == &section;
}

bool OpenSectionTree(tsSection& section, CommandWindow& window)
{
    Menu_SectionCFG(section.oTsReport, window);
    // Menu_SectionCFG returns nothing and does its own marking, so opening the tree counts as
    // carried out.
    return true;
}

bool ConfigureCrossTab(tsSection& section, CommandWindow& window)
{
    // The cast is unchecked. It relies on this entry being added only where IsCrossTab() is true.
    return Menu_ConfigureCrossTab(static_cast<tsCrossTabSection&>(section), window);
}

/// For a text that is also the caption of the dialog which the entry opens.
QString ItemForDialog(TextId caption)
{
    return tsLangString(caption) + "...";
}

/// Puts together the popup of one section.
class SectionMenu {
public:
    SectionMenu(tsSection& section, bool withTree) : section_(section), withTree_(withTree) {}

    // Callable only on a temporary, because it moves the finished list out and leaves the builder
    // spent. The kinds are tested in order, so title and summary are settled before embedding is
    // looked at.
    MenuOptionList Build() &&
    {
        if (Is<tsTitleSection>(&section_))
            ForTitle();
        else if (Is<tsSummarySection>(&section_))
            ForSummary();
        else if (!section_.IsEmbedded())
            ForOrdinary();
        else if (section_.IsCrossTab())
            ForEmbeddedCrossTab();
        else
            AddSourceOptions();
        return std::move(options_);
    }

private:
    void ForTitle()
    {
        Add(Text::AddSectionItem, Menu_AddSection);
        Add(Text::DeleteSectionItem, Menu_DeleteSection);
        AddSeparator();
        Add(ItemForDialog(Text::PageSetup), Menu_PageSetup);
        AddTree();
    }

    void ForSummary()
    {
        Add(Text::DeleteSectionItem, Menu_DeleteSection);
        AddTree();
    }

    void ForOrdinary()
    {
        Add(Text::AddSectionItem, Menu_AddSection);
        if (MayBeDeleted(section_))
            Add(Text::DeleteSectionItem, Menu_DeleteSection);
        AddSeparator();
        Add(Text::PageBandsItem, Menu_HdrFtrBands, section_.lHdrFtrBands);
        if (!OpensTheReport(section_))
            Add(Text::PrintWhenItem, Menu_PrintWhen, !IsBlankText(section_.cPrintWhen));
        if (section_.oParSection)
            Add(Text::TriggerItem, Menu_SetTrigger, !IsBlankText(section_.cTriggerExp));
        // Page setup is offered only with page bands of its own; a triggered section without them
        // takes its page from its parent.
        if (section_.lHdrFtrBands)
            Add(ItemForDialog(Text::PageSetup), Menu_PageSetup);
        // A column count of 0 stands for no columns and leaves the entry unchecked.
        Add(ItemForDialog(Text::ColumnSetup), Menu_ColSetup, section_.nColCount != 0);
        AddSourceOptions();
        AddTree();
        if (section_.IsCrossTab())
            Add(Text::ConfigureCrossTabItem, ConfigureCrossTab);
    }

    void ForEmbeddedCrossTab()
    {
        Add(Text::AddSectionItem, Menu_AddSection);
        AddSourceOptions();
        if (!withTree_)
            return;
        AddSeparator();
        Add(Text::ConfigureCrossTabItem, ConfigureCrossTab);
        Add(ItemForDialog(Text::SectionTree), OpenSectionTree);
    }

    void AddSourceOptions()
    {
        // The cast selects the overload for design objects, which gives the entries of the data
        // source and not this popup again.
        const MenuOptionList options = GetMenuOptions(DesignObject(static_cast<tsBaseSection*>(&section_)));
        // A separator is added only between two groups that both have entries. An embedded section
        // that is no cross-tab has nothing before its source options, so its popup does not open
        // with a line.
        if (!options.empty() && !options_.empty())
            AddSeparator();
        options_.insert(options_.end(), options.begin(), options.end());
    }

    void AddTree()
    {
        if (!withTree_)
            return;
        AddSeparator();
        Add(ItemForDialog(Text::SectionTree), OpenSectionTree);
    }

    // An entry built by default, without caption or command, stands for a separator.
    void AddSeparator() { options_.emplace_back(); }

    void Add(const Phrase& caption, bool (*command)(tsSection&, CommandWindow&), bool checked = false)
    {
        // Captures the section and the command but not `this`, since the builder no longer exists
        // when the user picks an entry.
        const auto run = [section = GuardedPtr<tsSection>(&section_), command](CommandWindow& window) {
            return section && command(*section, window);
        };
        options_.push_back({caption.Words(), run, checked});
    }

    tsSection& section_;
    bool withTree_;
    MenuOptionList options_;
};

} // namespace

MenuOptionList GetMenuOptions(tsSection& section, bool withTree)
{
    return SectionMenu(section, withTree).Build();
}

} // namespace tessaly
