/*
 * Numbers what a print, preview or export run has to say: its captions, its states and its errors.
 */
#pragma once

// Texts of the printer device and its runs.

namespace tessaly::Text {

enum PrintingText {
    PrintFilePattern = 4000,
    PrintFileCaption = 4095,
    PrintFileType = 4096,
    PageLabel = 4099,
    PageXOfY = 4147,
    PreparingReport = 4167,
    CountingPages = 4168,
    PleaseWait = 4739,
    PrintingCaption = 4746,

    ReadingPrinterSettings = 4124,
    // 6750 to 6759 are all in use, partly by the errors below, and 6760 begins the print dialog's
    // texts, so this block has no room left.
    PrintingReport = 6750,
    ExportingReport = 6751,
    // 7756 does not follow on from 6750 and 6751, so the text for a kind of run cannot be found by
    // counting up from PrintingReport.
    PreviewingReport = 7756,

    PrinterBlockDamaged = 4097,
    CannotOpenPreview = 4144,
    RangeBeyondReport = 4146,
    TooManyPages = 6752,
    PreviewTooManyPages = 6758,
    ReportIsClosed = 6759,
    PreviewIsOpen = 7754,
    RunIsGoing = 7755,
    NoReportOwner = 6753,
    CannotWriteOutput = 6754,
    CannotPrintOn = 6755,

    ExportErrorCaption = 4169,
    ExportModuleMissing = 4170,
    ExportModuleRefused = 4171,
    ExportRefused = 6756,
    StoredFileRefused = 6757,
    NoOutputFileNamed = 7751,
    OutputIsInput = 7650,
    UnknownExportType = 8350,
    PdfUnderAnotherName = 8351,
    NothingToPreview = 7361,
};

} // namespace tessaly::Text
