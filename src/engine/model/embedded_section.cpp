/*
 * Gives a frame's section its bands and, before each printing, opens the box and returns to the
 * first row.
 */
#include "engine/model/embedded_section.h"

#include "engine/datasources/data_source.h"
#include "engine/support/texts/model.h"

namespace tessaly {

tsEmbeddedSection::tsEmbeddedSection(ReportDocument& report, SectionBandFlags bands,
                                     tsEmbeddedSectionObj& frame, tsSection& parent)
    : tsSection(report, SectionBandFlags::None, &parent)
{
    nPaperSize = 0;
    nPaperBin = 0;
    lLandscape = false;
    EmbedIn(frame);
    if (bands != SectionBandFlags::None)
        AddInitialBands(SectionBandFlags::Triggered);
}

void tsEmbeddedSection::PrintInit(const QRect& box)
{
    layout_.Open(box);
    VariablesSectionReset();
    // Without a data source the section is not at its end. With one, a GoTop that answers false
    // ends it before any row.
    lSectionEOF = DataSource() && !DataSource()->GoTop();
    VariablesSectionReset();
    InitBandsAndGroups();
}

TextId tsEmbeddedSection::KindName() const
{
    return Text::EmbeddedSectionKind;
}

} // namespace tessaly
