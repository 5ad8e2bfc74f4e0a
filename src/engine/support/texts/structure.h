#pragma once

// The texts of the dialogs and commands that shape a report's sections.

namespace tessaly::Text {

enum StructureText {
    // Page setup.
    PageSetup = 4857,
    MarginsGroup = 4698,
    LeftLabel = 4690,
    RightLabel = 4783,
    TopLabel = 4903,
    BottomLabel = 4508,
    PaperAndSizeGroup = 4717,
    PortraitPage = 4866,
    LandscapePage = 4865,
    CustomPaperSize = 4559,
    LengthLabel = 4694,

    // Columns and labels.
    ColumnSetup = 4858,
    FillAcross = 4747,
    FillDown = 4750,
    LabelsPerRecordLabel = 4689,
    ColumnCountLabel = 4542,
    HorizontalGapLabel = 4676,
    VerticalGapLabel = 4925,
    LabelFormatCaption = 4062,

    // Groups.
    GroupsCaption = 4662,
    GroupsHeading = 4669,
    DefineGroupButton = 4663,
    DefineGroupCaption = 4664,
    GroupNameLabel = 4670,
    GroupExpressionLabel = 4668,
    GroupNameMissing = 4671,
    GroupNameTaken = 4672,
    GroupExpressionMissing = 4666,
    GroupExpressionInvalid = 4667,
    BuilderButton = 4913,

    // Variables.
    VariablesCaption = 4912,
    VariableNameLabel = 4919,
    VariablePositionLabel = 4923,
    InitialValueLabel = 4918,
    ResetPointLabel = 4924,
    UpdateExpressionLabel = 4914,
    NewVariableButton = 4922,
    InitialValueBuilder = 4917,
    UpdateExpressionBuilder = 4911,
    VariableNameMissing = 4920,
    VariableNameTaken = 4921,
    InitialValueMissing = 4915,
    InitialValueInvalid = 4916,
    UpdateExpressionMissing = 4909,
    UpdateExpressionInvalid = 4910,

    // The height of a band.
    BandSizeCaption = 4529,
    BandHeightInCentimetres = 4528,
    BandHeightInInches = 4531,
    BandHeightIsNegative = 4530,

    // Lengths of a page or a band that the report file cannot hold the positions of objects for.
    MarginTooWide = 7950,
    PaperTooLarge = 7951,
    PaperTooSmall = 7952,
    BandTooTall = 7953,

    // A section's popup and its commands.
    AddSectionItem = 4852,
    DeleteSectionItem = 4853,
    PageBandsItem = 4854,
    PrintWhenItem = 4856,
    TriggerItem = 4855,
    ConfigureCrossTabItem = 4585,
    SectionTree = 4844,
    SectionTypeCaption = 4845,
    NewSectionIsTriggered = 4846,
    TriggerCaption = 4864,
    DeleteSectionCaption = 4566,
    AskDeleteSection = 4567,
    RemovePageBandsCaption = 4564,
    AskRemovePageBands = 4565,
};

} // namespace tessaly::Text
