#pragma once

#include "engine/model/section.h"

namespace tessaly {

/// The title page: one band that fills the page and is printed once. It stands first in the report.
/// Its expressions name the fields and variables of all other sections, but no variables of its own.
class tsTitleSection : public tsSection {
public:
    static constexpr QLatin1String className{"tsTitleSection"};

    /// Whatever bands are asked for, it gets a body and a background.
    explicit tsTitleSection(ReportDocument& report, SectionBandFlags bands = SectionBandFlags::None);

    FieldList Fields() override;
    std::vector<ExpressionTable*> Tables() override;
    std::vector<ExpressionVariable*> Variables() override;

    bool CanSizeBand(const tsBand&) const override { return false; }
    PrintAnswer PrintPageBody() override;
    QString ClassName() const override { return className; }

protected:
    TextId KindName() const override;
    void StackForegroundBands() override;
};

} // namespace tessaly
