#pragma once

// Texts of the export module.

namespace tessaly::Text {

enum ExportingText {
    ExportTypeCaption = 7000,
    ExportTypeLabel = 7001,
    ExportFileCaption = 7002,
    PdfExportTitle = 7003,
    PdfExportDescription = 7004,
    HtmlExportTitle = 7005,
    HtmlExportDescription = 7006,
    PictureNotExported = 7007,
};

} // namespace tessaly::Text
