/*
 * Places a cross-tab at the top level, under a parent section or inside a frame on a band, then
 * takes all three through the same setup in Defined. Each section is handed over to the report or
 * frame first, and setup continues on the reference that comes back, which belongs to that owner.
 */
#include "harness/cross_tab_builder.h"

#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/model/crosstab/embedded_ct_section.h"
#include "engine/model/embedded_section_obj.h"

#include <utility>

namespace tessaly::test {
namespace {

tsCrossTabSection& Defined(tsSection& added, const CrossTabSpec& spec)
{
    // The owner hands back the base type; a section of another kind would throw std::bad_cast
    // here.
    auto& section = dynamic_cast<tsCrossTabSection&>(added);
    UseTable(section, spec.table, tsDataSourceCT::className);
    ConnectRequest request;
    request.dataPath = section.oTsReport.cDefaultDataPath;
    section.Connect2Source(request);

    section._SetValues({.cRowExp = spec.row,
                        .cRowPict = spec.rowPicture,
                        .cColExp = spec.column,
                        .cSumExp = spec.summary,
                        .nSumFunction = spec.function,
                        .cSumPict = spec.summaryPicture});
    // Takes no arguments, so the row, column and summary expressions must already be in the
    // section.
    section.InitExpressions();
    section.PrepareData(true);
    // A triggered or embedded cross-tab gets a group with the constant expression "1", so its
    // value never changes and one group spans all rows; its header holds the headings.
    if (!section.IsTopLevel()) {
        AddGroup(section, "Cross-Tab", "1");
        section._InitTriggeredSizes();
    }
    section._InitFixedObjects();
    return section;
}

} // namespace

tsCrossTabSection& AddCrossTab(ReportDocument& report, const CrossTabSpec& spec)
{
    return Defined(report.AppendSection(std::make_unique<tsCrossTabSection>(report, SectionBandFlags::All)),
                   spec);
}

tsCrossTabSection& AddTriggeredCrossTab(tsSection& parent, const QString& trigger, const CrossTabSpec& spec)
{
    auto section =
        std::make_unique<tsCrossTabSection>(parent.oTsReport, SectionBandFlags::Triggered, &parent);
    // The trigger is set while the section is still held here, as the pointer is empty after the
    // move below.
    section->cTriggerExp = trigger;
    return Defined(parent.oTsReport.AppendSection(std::move(section)), spec);
}

tsCrossTabSection& AddEmbeddedCrossTab(tsBand& band, const BoundingBox& box, const CrossTabSpec& spec)
{
    tsSection& parent = band.oOwner;
    // The frame must exist first because the section's constructor takes a reference to it; the
    // parent is the section that owns the band.
    auto& frame = AddObject<tsEmbeddedSectionObj>(band, box);
    return Defined(frame.SetSection(std::make_unique<tsEmbeddedCTSection>(
                       parent.oTsReport, SectionBandFlags::Triggered, frame, parent)),
                   spec);
}

} // namespace tessaly::test
