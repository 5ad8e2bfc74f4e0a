#pragma once

#include "engine/model/section.h"

namespace tessaly {

/// One band that is printed once, after everything else. It stands last in the report.
/// Its expressions name the variables of all other sections, but none of its own and no fields.
class tsSummarySection : public tsSection {
public:
    static constexpr QLatin1String className{"tsSummarySection"};

    /// Whatever bands are asked for, it gets a body and a background.
    explicit tsSummarySection(ReportDocument& report, SectionBandFlags bands = SectionBandFlags::None);

    FieldList Fields() override { return {}; }
    std::vector<ExpressionTable*> Tables() override { return {}; }
    std::vector<ExpressionVariable*> Variables() override;

    PrintAnswer PrintPageBody() override { return PrintClosingBand(oBodyBand); }
    QString ClassName() const override { return className; }

protected:
    TextId KindName() const override;
};

} // namespace tessaly
