/*
 * English wording for choosing an export type and file, with a title and a description for PDF and
 * for HTML.
 */
#pragma once

#include "engine/support/texts/exporting.h"
#include "wording.h"

namespace tessaly::english {

// PictureNotExported starts in lower case because it reads as the end of a sentence, for example
// after a colon; a capital letter would look wrong there.
inline constexpr Wording exporting[] = {
    {Text::ExportTypeCaption, "Export"},
    {Text::ExportTypeLabel, "&Export the report as:"},
    {Text::ExportFileCaption, "Export to File"},
    {Text::PdfExportTitle, "PDF document"},
    {Text::PdfExportDescription, "The pages exactly as they print, for sending and keeping."},
    {Text::HtmlExportTitle, "Web page (HTML)"},
    {Text::HtmlExportDescription, "One file, pictures included, that shows the pages in any web browser."},
    {Text::PictureNotExported, "a picture of the report is too large to be stored."},
};

} // namespace tessaly::english
