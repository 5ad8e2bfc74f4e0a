#include "engine/model/title_section.h"

#include "engine/model/report_document.h"
#include "engine/support/texts/model.h"

#include <algorithm>
#include <iterator>

namespace tessaly {
namespace {

/// Whether the section's names include a title's, so that asking it for them would come back to the title.
bool BelongsToTitle(const tsSection& section)
{
    return section.oParSection ? BelongsToTitle(*section.oParSection)
                               : dynamic_cast<const tsTitleSection*>(&section) != nullptr;
}

} // namespace

tsTitleSection::tsTitleSection(ReportDocument& report, SectionBandFlags bands)
    : tsSection(report, OnlyBody(bands))
{
    // It has no page bands, but sets up a page of its own like a section that has.
    lHdrFtrBands = true;
}

FieldList tsTitleSection::Fields()
{
    FieldList fields;
    for (tsSection* section : oTsReport.Sections()) {
        if (!BelongsToTitle(*section))
            std::ranges::move(section->Fields(), std::back_inserter(fields));
        else if (section != this)
            AddOwnFields(*section, fields);
    }
    return fields;
}

std::vector<ExpressionTable*> tsTitleSection::Tables()
{
    std::vector<ExpressionTable*> tables;
    for (tsSection* section : oTsReport.Sections()) {
        if (!BelongsToTitle(*section))
            std::ranges::copy(section->Tables(), std::back_inserter(tables));
        else if (section != this)
            AddOwnTables(*section, tables);
    }
    return tables;
}

std::vector<ExpressionVariable*> tsTitleSection::Variables()
{
    return VariablesOfOthers();
}

PrintAnswer tsTitleSection::PrintPageBody()
{
    SetReportVariables();
    if (oBodyBand->OK2Print())
        PrintBand(*oBodyBand, false);
    oTsReport.printState.FillPage(nPaperHPixels);
    return PrintEnded;
}

TextId tsTitleSection::KindName() const
{
    return Text::TitleSectionKind;
}

void tsTitleSection::StackForegroundBands()
{
    if (aBands.empty())
        return;
    aBands.front()->SpanPrintArea(VPrintAreaExtent());
}

} // namespace tessaly
