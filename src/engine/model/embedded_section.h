#pragma once

#include "engine/model/layout/frame_layout.h"
#include "engine/model/section.h"

namespace tessaly {

/// A section that prints inside a frame in a band of its parent. The frame's box is its page.
class tsEmbeddedSection : public tsSection {
public:
    static constexpr QLatin1String className{"tsEmbeddedSection"};

    /// Whatever bands are asked for, it gets a body, a post-body band and a background.
    tsEmbeddedSection(ReportDocument& report, SectionBandFlags bands, tsEmbeddedSectionObj& frame,
                      tsSection& parent);

    void PrintInit(const QRect& box) override;
    PrintAnswer PrintPageBody() override { return layout_.PrintPageBody(); }
    bool BandWillFit(const tsBand& band) override { return layout_.BandWillFit(band); }
    void PrintBand(tsBand& band, bool inColumns) override { layout_.PrintBand(band, inColumns); }

    QString ClassName() const override { return className; }

protected:
    TextId KindName() const override;

private:
    FrameLayout layout_{*this};
};

} // namespace tessaly
