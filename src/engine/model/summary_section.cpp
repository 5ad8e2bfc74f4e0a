/*
 * Builds a section from the bands that `OnlyBody` leaves and offers its expressions the variables
 * that `VariablesOfOthers` collects.
 */
#include "engine/model/summary_section.h"

#include "engine/support/texts/model.h"

namespace tessaly {

tsSummarySection::tsSummarySection(ReportDocument& report, SectionBandFlags bands)
    : tsSection(report, OnlyBody(bands))
{
}

std::vector<ExpressionVariable*> tsSummarySection::Variables()
{
    return VariablesOfOthers();
}

TextId tsSummarySection::KindName() const
{
    return Text::SummarySectionKind;
}

} // namespace tessaly
