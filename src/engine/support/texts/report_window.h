/*
 * Gathers texts whose numbers are scattered over the 4600s to 4900s and two short runs, 7200 to
 * 7204 and 7651 to 7652, so a place in the list says nothing about the value.
 */
#pragma once

// The designer's window and bars, the report's properties and its password.

namespace tessaly::Text {

enum ReportWindowText {
    UntitledReport = 4787,
    PreviewOfCaption = 4748,
    SaveReportCaption = 4840,
    ReportFiles = 4645,
    ReplaceReportQuestion = 7200,
    CloseReportCaption = 4842,
    TheReport = 4901,
    HasBeenChanged = 4673,
    SaveChangesQuestion = 4683,
    UndoCaption = 7201,
    CannotKeepSnapshot = 7202,
    // The number just below, 7650, is OutputIsInput of the printing texts.
    SaveOverCaption = 7651,
    ChangedElsewhereQuestion = 7652,

    // A unit's hint is one above its name: 4699 and 4700, then 4701 and 4702.
    UnitCentimetres = 4699,
    UnitCentimetresHint = 4700,
    UnitInches = 4701,
    UnitInchesHint = 4702,
    BackgroundButtonHint = 7203,

    ReportPropertiesCaption = 4781,
    ReportTitleLabel = 4782,
    ReportCommentsLabel = 4780,
    PrintFileNameLabel = 4749,
    GridSpacingGroup = 4661,
    GridHorizontalLabel = 4675,
    GridVerticalLabel = 4926,
    GridPixels = 4738,
    CountPagesFirst = 4929,
    ReportPasswordCaption = 4930,
    ConfirmPasswordCaption = 4931,
    PasswordsDiffer = 4932,
    WrongPassword = 7204,
};

} // namespace tessaly::Text
