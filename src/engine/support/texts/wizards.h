#pragma once

// The texts of the standard, label and cross-tab report wizards.

namespace tessaly::Text {

enum WizardText {
    // The frame.
    StandardWizardCaption = 4827,
    LabelWizardCaption = 4820,
    CrossTabWizardCaption = 4810,
    WizardBack = 4809,
    WizardNext = 4822,
    WizardFinish = 4813,

    // Its tabs.
    WizardTitleTab = 4828,
    WizardDataTab = 4829,
    WizardFieldsTab = 4830,
    WizardSortTab = 4831,
    WizardGroupsTab = 4832,
    WizardFilterTab = 4833,
    WizardStyleTab = 4834,
    WizardLabelsTab = 4835,
    WizardCrossTabTab = 4836,

    // Title, data and fields.
    DefaultReportTitle = 4824,
    SelectTableHint = 4825,
    ChosenFieldsHeading = 4660,
    ColumnHeadingLabel = 4817,

    // The filter.
    ConditionHolds = 4818,
    ConditionFails = 4819,
    ComparedToNothing = 4808,
    ComparedExactly = 4811,
    ComparedEqual = 4826,
    ComparedLess = 4821,
    ComparedGreater = 4815,
    ComparedFreely = 4812,
    ComparedOrEqual = 4823,
    InvalidCondition = 4984,
    FilterValueLabel = 7540,
    FilterValueHint = 7541,

    // The style.
    TableLayout = 4837,
    FormLayout = 4814,
    GreenBarOption = 4816,
    TitlePageOption = 4838,
};

} // namespace tessaly::Text
