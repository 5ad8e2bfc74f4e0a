/*
 * Supplies the English wording for laying out a report: page and column setup, groups, variables,
 * band heights, the limits of margins and paper, and the commands on sections. It holds data only,
 * a constexpr array whose rows pair a text id with its UTF-8 words. Being an `inline` variable,
 * the table may be included in several source files and is still one object. Its length comes from
 * the rows, so a new text needs no count to be changed.
 */
#pragma once

#include "engine/support/texts/structure.h"
#include "wording.h"

namespace tessaly::english {

// Keep the markers when rewording. `%1` in the messages on margins and paper is the place of the
// limit: with "2 in" put there, the first reads "A margin cannot be wider than 2 in." An ampersand
// marks the access key. The commands on sections use A, D, H, W, G and C, so a further one needs
// another letter. Names and expressions have separate messages for an entry that is missing and
// one that is refused, and those for a name that is taken speak of one section, so they must not
// suggest that names are unique in the whole report.
inline constexpr Wording structure[] = {
    {Text::PageSetup, "Page Setup"},
    {Text::MarginsGroup, "Margins"},
    {Text::LeftLabel, "Left:"},
    {Text::RightLabel, "Right:"},
    {Text::TopLabel, "Top:"},
    {Text::BottomLabel, "Bottom:"},
    {Text::PaperAndSizeGroup, "Paper"},
    {Text::PortraitPage, "Portrait"},
    {Text::LandscapePage, "Landscape"},
    {Text::CustomPaperSize, "Custom size"},
    {Text::LengthLabel, "Length:"},

    {Text::ColumnSetup, "Columns and Labels"},
    {Text::FillAcross, "Across, then down"},
    {Text::FillDown, "Down, then across"},
    {Text::LabelsPerRecordLabel, "Labels per record:"},
    {Text::ColumnCountLabel, "Columns:"},
    {Text::HorizontalGapLabel, "Horizontal gap:"},
    {Text::VerticalGapLabel, "Vertical gap:"},
    {Text::LabelFormatCaption, "Choose a Label Format"},

    {Text::GroupsCaption, "Groups"},
    {Text::GroupsHeading, "Groups, outermost first"},
    {Text::DefineGroupButton, "Define..."},
    {Text::DefineGroupCaption, "Group Definition"},
    {Text::GroupNameLabel, "Name:"},
    {Text::GroupExpressionLabel, "Expression:"},
    {Text::GroupNameMissing, "Enter a name for the group."},
    {Text::GroupNameTaken, "Another group of this section has that name. Enter a different one."},
    {Text::GroupExpressionMissing, "Enter the expression whose change of value begins a new group."},
    {Text::GroupExpressionInvalid,
     "The group's expression is not valid. Check its spelling and the names in it."},
    {Text::BuilderButton, "..."},

    {Text::VariablesCaption, "Variables"},
    {Text::VariableNameLabel, "Name:"},
    {Text::VariablePositionLabel, "Position:"},
    {Text::InitialValueLabel, "Initial value:"},
    {Text::ResetPointLabel, "Reset with each:"},
    {Text::UpdateExpressionLabel, "Value after each record:"},
    {Text::NewVariableButton, "New"},
    {Text::InitialValueBuilder, "Initial Value"},
    {Text::UpdateExpressionBuilder, "Value After Each Record"},
    {Text::VariableNameMissing, "Enter a name for the variable, or delete it."},
    {Text::VariableNameTaken, "Another variable of this section has that name. Enter a different one."},
    {Text::InitialValueMissing, "Enter the variable's initial value, such as 0."},
    {Text::InitialValueInvalid,
     "The initial value is not a valid expression. Check its spelling and the names in it."},
    {Text::UpdateExpressionMissing,
     "Enter the expression that gives the variable's value after each record."},
    {Text::UpdateExpressionInvalid,
     "The value after each record is not a valid expression. Check its spelling and the names in it."},

    {Text::BandSizeCaption, "Band Size"},
    {Text::BandHeightInCentimetres, "Height in centimetres:"},
    {Text::BandHeightInInches, "Height in inches:"},
    {Text::BandHeightIsNegative, "The height of a band cannot be less than 0."},

    {Text::MarginTooWide, "A margin cannot be wider than %1."},
    {Text::PaperTooLarge, "The paper cannot be longer or wider than %1."},
    {Text::PaperTooSmall, "The paper cannot be shorter or narrower than %1."},

    {Text::AddSectionItem, "&Add Section..."},
    {Text::DeleteSectionItem, "&Delete Section"},
    {Text::PageBandsItem, "Own Page &Header and Footer"},
    {Text::PrintWhenItem, "Print &When..."},
    {Text::TriggerItem, "Tri&gger..."},
    {Text::ConfigureCrossTabItem, "&Cross-Tab Definition..."},
    {Text::SectionTree, "Sections and Tables"},
    {Text::SectionTypeCaption, "Add Section"},
    {Text::NewSectionIsTriggered, "Triggered"},
    {Text::TriggerCaption, "Trigger"},
    {Text::DeleteSectionCaption, "Delete Section"},
    {Text::AskDeleteSection,
     "Delete this section with its objects, and all sections that it triggers or embeds?"},
    {Text::RemovePageBandsCaption, "Remove Page Header and Footer"},
    {Text::AskRemovePageBands,
     "The objects in the page header and footer will be deleted. Remove the two bands?"},
};

} // namespace tessaly::english
