#pragma once

#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/model/layout/frame_layout.h"

namespace tessaly {

/// A cross-tab that prints inside a frame in a band of its parent, from its first line each time. The lines
/// that do not fit into the box are left out.
class tsEmbeddedCTSection : public tsCrossTabSection {
public:
    static constexpr QLatin1String className{"tsEmbeddedCTSection"};

    tsEmbeddedCTSection(ReportDocument& report, SectionBandFlags bands, tsEmbeddedSectionObj& frame,
                        tsSection& parent);

    void PrintInit(const QRect& box) override;
    PrintAnswer PrintPageBody() override { return layout_.PrintPageBody(); }
    void PrintBand(tsBand& band, bool inColumns) override { layout_.PrintBand(band, inColumns); }

    QString ClassName() const override { return className; }

protected:
    TextId KindName() const override;
    bool HasRoomFor(const tsBand& band) override { return layout_.BandWillFit(band); }

private:
    FrameLayout layout_{*this};
};

} // namespace tessaly
