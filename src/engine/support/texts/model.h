#pragma once

// The texts of the report model and the report file.

namespace tessaly::Text {

enum ModelText {
    // States.
    TryingExpressions = 4114,
    ReadingBand = 4117,
    ReadingGroup = 4121,
    ReadingSettings = 4126,
    ReadingSection = 4127,
    ReadingSortOrder = 4128,
    ReadingVariable = 4130,
    CompilingBand = 4131,
    CompilingGroup = 4135,
    CompilingSection = 4139,
    CompilingVariable = 4141,
    CreatingReport = 4166,
    ReadingFileHeader = 6600,

    // Errors. All up to the next blank line are followed by the name or expression at fault.
    UnknownDataSourceClass = 4022,
    BadEjectWhen = 4024,
    BadGroupExpression = 4026,
    UnknownSectionClass = 4033,
    BadTrigger = 4036,
    BadUpdateExpression = 4037,
    BadInitialExpression = 4038,
    GroupLacksBand = 6601,
    BandTooFull = 6606,

    UnknownObjectType = 4061,
    CannotSaveReport = 4841,
    SaveErrorCaption = 4843,
    SaveOverInput = 6607,
    SaveBesideInput = 6608,
    WrongReportKey = 6602,
    NoSuchVariable = 6603,
    FrameLacksSection = 6604,
    SectionLacksBands = 6605,
    SectionLacksBody = 6790,

    // The question after the printer has been set up.
    PaperChangedCaption = 4867,
    AskPaperForAll = 4868,

    // Band captions. Those of groups are followed by a blank and the group's name.
    GroupFooterCaption = 4059,
    GroupHeaderCaption = 4060,
    BackgroundBandCaption = 4501,
    PostBodyCaption = 4502,
    BodyCaption = 4714,
    PageFooterCaption = 4715,
    PageHeaderCaption = 4716,

    // Kinds of section.
    CrossTabSectionKind = 4848,
    EmbeddedSectionKind = 4849,
    EmbeddedCrossTabKind = 4850,
    LabelSectionKind = 4851,
    PlainSectionKind = 4859,
    SummarySectionKind = 4860,
    TitleSectionKind = 4861,
    TriggeredSectionKind = 4862,
    TriggeredLabelKind = 4863,
    DataSourceTitle = 4933,
};

} // namespace tessaly::Text
