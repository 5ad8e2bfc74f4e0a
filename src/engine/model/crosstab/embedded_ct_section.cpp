/*
 * Ties a cross-tab to a frame of its parent; PrintInit has to come before each printing of the
 * body, since it opens the box and takes the rows back to the start.
 */
#include "engine/model/crosstab/embedded_ct_section.h"

#include "engine/support/texts/model.h"

namespace tessaly {

tsEmbeddedCTSection::tsEmbeddedCTSection(ReportDocument& report, SectionBandFlags bands,
                                         tsEmbeddedSectionObj& frame, tsSection& parent)
    : tsCrossTabSection(report, bands, &parent, true)
{
    EmbedIn(frame);
}

void tsEmbeddedCTSection::PrintInit(const QRect& box)
{
    layout_.Open(box);
    InitBandsAndGroups();
    RewindRows();
}

TextId tsEmbeddedCTSection::KindName() const
{
    return Text::EmbeddedCrossTabKind;
}

} // namespace tessaly
