/*
 * Numbers both dialogs' texts in one unbroken run, 6760 to 6782, in the order listed.
 */
#pragma once

// Texts of the print and the print setup dialog.

namespace tessaly::Text {

enum PrinterDialogText {
    // The run cannot be extended downwards: 6759 is ReportIsClosed, the last of a full block of
    // printing texts.
    PrintDialogCaption = 6760,
    SetupDialogCaption = 6761,
    PrintButton = 6762,

    PrinterGroup = 6763,
    PrinterNameLabel = 6764,
    PrintToFileBox = 6765,

    PaperGroup = 6766,
    PaperSizeLabel = 6767,
    PaperBinLabel = 6768,
    PaperOfReport = 6769,
    OrientationGroup = 6770,
    PortraitChoice = 6771,
    LandscapeChoice = 6772,

    PageRangeGroup = 6773,
    AllPagesChoice = 6774,
    SomePagesChoice = 6775,
    FromPageLabel = 6776,
    ToPageLabel = 6777,
    SelectionChoice = 6778,
    RangeBackwards = 6779,

    CopiesGroup = 6780,
    CopiesLabel = 6781,
    CollateBox = 6782,
};

} // namespace tessaly::Text
