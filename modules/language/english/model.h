/*
 * Holds the English text for the report itself: the operations of reading and compiling it, the
 * faults found in its sections, bands, groups and variables, the outcome of saving, and the names
 * shown for bands and kinds of section. The messages about one faulty item end in a colon and a
 * space for its name or expression. Those about structure, such as SectionLacksBody, are whole
 * sentences and take nothing.
 */
#pragma once

#include "engine/support/texts/model.h"
#include "wording.h"

namespace tessaly::english {

// SaveOverInput and SaveBesideInput both take the wanted name as %1 and the file that a report
// reads as %2. The second covers names that differ in case only, such as Sales.dbf beside
// sales.dbf, where a report could later read the wrong one. CannotSaveReport promises that an
// existing file is unchanged, so the wording is true only while a failed save leaves the old file
// alone. WrongReportKey spells out the setting ReportKey, and BandTooFull the limit of 10,000;
// neither is filled in, so renaming the setting or moving the limit means editing the text as
// well.
inline constexpr Wording model[] = {
    {Text::TryingExpressions, "trying out the report's expressions"},
    {Text::ReadingBand, "reading a band"},
    {Text::ReadingGroup, "reading a group"},
    {Text::ReadingSettings, "reading the report settings"},
    {Text::ReadingSection, "reading a section"},
    {Text::ReadingSortOrder, "reading the sort order"},
    {Text::ReadingVariable, "reading a variable"},
    {Text::CompilingBand, "compiling the conditions of a band"},
    {Text::CompilingGroup, "compiling a group"},
    {Text::CompilingSection, "compiling the expressions of a section"},
    {Text::CompilingVariable, "compiling a variable"},
    {Text::CreatingReport, "opening the report"},
    {Text::ReadingFileHeader, "reading the start of the report file"},

    {Text::UnknownDataSourceClass, "The report uses an unknown kind of data source: "},
    {Text::BadEjectWhen, "This eject-when condition is not a valid logical expression: "},
    {Text::BadGroupExpression, "This group expression is not valid: "},
    {Text::UnknownSectionClass, "The report uses a kind of section that is unknown or out of place: "},
    {Text::BadTrigger, "This trigger expression is not valid: "},
    {Text::BadUpdateExpression, "This update expression is not valid: "},
    {Text::BadInitialExpression, "This initial expression is not valid: "},
    {Text::GroupLacksBand, "The header or footer band of this group is missing: "},
    {Text::BandTooFull, "A band of this report holds more than 10,000 objects, more than a page can print: "},

    {Text::UnknownObjectType, "The band holds an unknown kind of object."},
    {Text::CannotSaveReport, "The report could not be saved. If the file was there before, it is unchanged."},
    {Text::SaveOverInput,
     "The report was not saved to %1: it is the file %2, which a report reads. Name another file "
     "for the report."},
    {Text::SaveBesideInput,
     "The report was not saved to %1: its name differs in case only from that of the file %2, which a report "
     "reads, and a report could then read the new file in its place. Name another file for the report."},
    {Text::SaveErrorCaption, "Save Report"},
    {Text::WrongReportKey,
     "The file is damaged, or was saved under another report key. Check the setting ReportKey."},
    {Text::NoSuchVariable, "The section has no such variable."},
    {Text::FrameLacksSection, "A frame has no section."},
    {Text::SectionLacksBands, "A section has no background band."},
    {Text::SectionLacksBody, "A section has no body band."},

    {Text::GroupFooterCaption, "Footer"},
    {Text::GroupHeaderCaption, "Header"},
    {Text::BackgroundBandCaption, "Background"},
    {Text::PostBodyCaption, "Post Body"},
    {Text::BodyCaption, "Body"},
    {Text::PageFooterCaption, "Page Footer"},
    {Text::PageHeaderCaption, "Page Header"},

    {Text::PaperChangedCaption, "Paper Changed"},
    {Text::AskPaperForAll, "Should all other sections of the report use this paper too?"},

    {Text::CrossTabSectionKind, "Cross-Tab"},
    {Text::EmbeddedSectionKind, "Embedded Section"},
    {Text::EmbeddedCrossTabKind, "Embedded Cross-Tab"},
    {Text::LabelSectionKind, "Label Section"},
    {Text::PlainSectionKind, "Section"},
    {Text::SummarySectionKind, "Summary"},
    {Text::TitleSectionKind, "Title Page"},
    {Text::TriggeredSectionKind, "Triggered Section"},
    {Text::TriggeredLabelKind, "Triggered Label Section"},
    {Text::DataSourceTitle, "Data Source"},
};

} // namespace tessaly::english
