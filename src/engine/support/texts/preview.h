#pragma once

// Texts of the preview windows. Each command has a caption, and a hint for the status line and the tool tip.

namespace tessaly::Text {

enum PreviewText {
    PreviewClose = 4070,
    PreviewCloseHint = 4071,
    PreviewPageMenu = 4072,
    PreviewFirst = 4073,
    PreviewFirstHint = 4074,
    PreviewGoTo = 4075,
    PreviewGoToHint = 4076,
    PreviewLast = 4077,
    PreviewLastHint = 4078,
    PreviewNext = 4079,
    PreviewNextHint = 4080,
    PreviewPrevious = 4081,
    PreviewPreviousHint = 4082,
    PreviewPrint = 4083,
    PreviewPrintHint = 4084,
    PreviewWindowMenu = 4085,
    PreviewCascade = 4086,
    PreviewCascadeHint = 4087,
    PreviewTile = 4088,
    PreviewTileHint = 4089,
    PreviewZoomMenu = 4090,
    PreviewZoomIn = 4091,
    PreviewZoomInHint = 4092,
    PreviewZoomOut = 4093,
    PreviewZoomOutHint = 4094,
    PreviewExport = 4192,
    PreviewExportHint = 4193,

    GoToPageLabel = 4098,
};

} // namespace tessaly::Text
