#pragma once

#include "engine/model/section.h"

namespace tessaly {

/// A section that prints inside a frame in a band of its parent. The frame's box is its page.
class tsEmbeddedSection : public tsSection {
public:
    static constexpr QLatin1String className{"tsEmbeddedSection"};

    /// Whatever bands are asked for, it gets a body, a post-body band and a background.
    tsEmbeddedSection(ReportDocument& report, SectionBandFlags bands, tsEmbeddedSectionObj& frame,
                      tsSection& parent);

    QString ClassName() const override { return className; }

protected:
    TextId KindName() const override;
};

} // namespace tessaly
