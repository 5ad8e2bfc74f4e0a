/*
 * Supplies the English wording of the report, label and cross-tab wizards as compile-time rows of
 * text id and UTF-8 words, from the captions and tabs to the parts of a filter condition and the
 * choices of layout.
 */
#pragma once

#include "engine/support/texts/wizards.h"
#include "wording.h"

namespace tessaly::english {

// The parts of a condition are worded to be read in a row, such as "is not", "less than", "or
// equal to", so a change to one must still fit the others. Neighbouring literals join without a
// gap, hence the blank that ends "without " before "its quotes?". `\r\r` leaves an empty line
// between paragraphs. "F&orm" uses O, as F already belongs to "&Finish".
inline constexpr Wording wizards[] = {
    {Text::StandardWizardCaption, "Report Wizard"},
    {Text::LabelWizardCaption, "Label Wizard"},
    {Text::CrossTabWizardCaption, "Cross-Tab Wizard"},
    {Text::WizardBack, "< &Back"},
    {Text::WizardNext, "&Next >"},
    {Text::WizardFinish, "&Finish"},

    {Text::WizardTitleTab, "Title"},
    {Text::WizardDataTab, "Data"},
    {Text::WizardFieldsTab, "Fields"},
    {Text::WizardSortTab, "Sort Order"},
    {Text::WizardGroupsTab, "Groups"},
    {Text::WizardFilterTab, "Filter"},
    {Text::WizardStyleTab, "Style"},
    {Text::WizardLabelsTab, "Labels"},
    {Text::WizardCrossTabTab, "Cross-Tab"},

    {Text::DefaultReportTitle, "New Report"},
    {Text::SelectTableHint, "Choose the main table. Then right-click it to add related tables."},
    {Text::ChosenFieldsHeading, "Fields to print"},
    {Text::ColumnHeadingLabel, "&Heading:"},

    {Text::ConditionHolds, "is"},
    {Text::ConditionFails, "is not"},
    {Text::ComparedToNothing, "any value"},
    {Text::ComparedExactly, "exactly equal to"},
    {Text::ComparedEqual, "equal to, or starting with"},
    {Text::ComparedLess, "less than"},
    {Text::ComparedGreater, "greater than"},
    {Text::ComparedFreely, "matched by the expression"},
    {Text::ComparedOrEqual, "or equal to"},
    {Text::InvalidCondition,
     "This condition of the filter is not valid. Is a value missing, or a text without "
     "its quotes?"},
    {Text::FilterValueLabel, "&Value:"},
    {Text::FilterValueHint,
     "A value is an expression, such as \"North\" with its quotes, 100, .T. or "
     "SToD(\"20240131\").\r\rCompare texts by \"equal to, or starting with\", since tables fill "
     "them up with blanks.\r\rA row is printed when the conditions of all fields hold."},

    {Text::TableLayout, "&Table: a column for each field"},
    {Text::FormLayout, "F&orm: a line for each field"},
    {Text::GreenBarOption, "&Shade every other row of the table"},
    {Text::TitlePageOption, "Begin with a title &page"},
};

} // namespace tessaly::english
