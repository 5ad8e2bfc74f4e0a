/*
 * Enters the cross-tab classes into the factories for data sources, sections, embedded sections
 * and draw objects, which create them by class name or object type. RegisterCrossTabs has to run
 * before a report that contains them is read.
 */
#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/datasources/source_classes.h"
#include "engine/drawobjects/factory.h"
#include "engine/model/crosstab/cross_tab_fields.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/model/crosstab/embedded_ct_section.h"
#include "engine/model/section_classes.h"

namespace tessaly {
namespace {

tsDataSourceCT* SourceOf(const NewDrawObject& object)
{
    // Null when there is no source or one of another class; the field is then constructed with a
    // null source.
    return dynamic_cast<tsDataSourceCT*>(object.dataSource);
}

// Fits the fields that take both a text and a source. A row field takes no source and a tag field
// no text, so these two have lambdas of their own.
template <class Field>
std::unique_ptr<tsRectangle> MakeField(const NewDrawObject& object)
{
    return std::make_unique<Field>(object.origin, object.size, object.displayText, SourceOf(object));
}

} // namespace

void RegisterCrossTabs()
{
    RegisterDataSourceClass(tsDataSourceCT::className, [](ExpressionScope& section, ReportContext& report) {
        return std::make_unique<tsDataSourceCT>(section, report);
    });

    RegisterSectionClass(tsCrossTabSection::className, [](ReportDocument& report, tsSection* parent) {
        // No bands are requested, because ReadSections calls ImportCfg on the new section straight
        // away.
        return std::make_unique<tsCrossTabSection>(report, SectionBandFlags::None, parent);
    });
    RegisterEmbeddedSectionClass(tsEmbeddedCTSection::className,
                                 [](ReportDocument& report, tsEmbeddedSectionObj& frame, tsSection& parent) {
                                     return std::make_unique<tsEmbeddedCTSection>(
                                         report, SectionBandFlags::None, frame, parent);
                                 });

    RegisterDrawObject(DrawObjectType::ColField, MakeField<tsColField>);
    RegisterDrawObject(DrawObjectType::SumField, MakeField<tsSumField>);
    RegisterDrawObject(DrawObjectType::TotalField, MakeField<tsTotalField>);
    RegisterDrawObject(DrawObjectType::RowField, [](const NewDrawObject& object) {
        return std::make_unique<tsRowField>(object.origin, object.size, object.displayText);
    });
    RegisterDrawObject(DrawObjectType::TagField, [](const NewDrawObject& object) {
        return std::make_unique<tsTagField>(object.origin, object.size, SourceOf(object));
    });
}

} // namespace tessaly
