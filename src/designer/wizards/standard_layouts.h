#pragma once

// What the standard wizard puts into its section, which has page header, body and the bands of its groups.

#include "designer/wizards/chosen_field.h"

#include <span>

namespace tessaly {

class ReportDocument;
class tsSection;
struct FontSettings;

// Both layouts put title, date and page number into the page header, and leave every band as high as its
// contents.

/// The fields side by side, in further rows if the page is too narrow. Their headings lie likewise in the
/// innermost group's header, or else in the page header.
void AddFieldsToReportTable(tsSection& section, std::span<const ChosenField> fields,
                            const FontSettings& font);
/// The fields one below the other, each behind its heading.
void AddFieldsToReportForm(tsSection& section, std::span<const ChosenField> fields, const FontSettings& font);

/// Shades every other row of a section that has been laid out.
void AddGreenBar(tsSection& section);

/// Puts a title section with the report's title before all others.
void AddTitlePageToReport(ReportDocument& report);

} // namespace tessaly
