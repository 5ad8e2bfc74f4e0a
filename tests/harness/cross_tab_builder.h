#pragma once

#include "engine/model/crosstab/cross_tab_section.h"
#include "harness/report_builder.h"

// Cross-tabs with their five fields. Unlike the other builders, these connect and compile the section.

namespace tessaly::test {

struct CrossTabSpec {
    QString table;
    QString row;
    QString column;
    QString summary;
    SumFunction function = SumFunction::Sum;
    QString summaryPicture = {};
    QString rowPicture = {};
};

tsCrossTabSection& AddCrossTab(ReportDocument& report, const CrossTabSpec& spec);
/// Both have their headings in the header of a group.
tsCrossTabSection& AddTriggeredCrossTab(tsSection& parent, const QString& trigger, const CrossTabSpec& spec);
tsCrossTabSection& AddEmbeddedCrossTab(tsBand& band, const BoundingBox& box, const CrossTabSpec& spec);

} // namespace tessaly::test
