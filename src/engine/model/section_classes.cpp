/*
 * Turns class names into section objects. Factories are kept under upper-case names in two maps,
 * one for sections that stand on their own and one for those inside a frame. Both create functions
 * first check how deep the parent is nested, then look in their own map. `RegisterReportModel` has
 * to run before the model's own classes can be created by name.
 */
#include "engine/model/section_classes.h"

#include "engine/drawobjects/factory.h"
#include "engine/model/embedded_section.h"
#include "engine/model/embedded_section_obj.h"
#include "engine/model/summary_section.h"
#include "engine/model/title_section.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/texts/model.h"
#include "platform/runtime/error.h"

#include <map>
#include <utility>

namespace tessaly {
namespace {

/// Reading, compiling and destroying sections all recurse, so a file must not nest them without end.
constexpr int maxAncestors = 100;

/// By their class names in upper case.
template <class Factory>
std::map<QString, Factory>& Factories()
{
    // There is one map for each factory type. It is built on first use, so registering does not
    // depend on the order in which static objects of other files are set up.
    static std::map<QString, Factory> factories;
    return factories;
}

template <class Factory>
std::unique_ptr<tsSection> Create(const QString& className, auto&... arguments)
{
    const auto found = Factories<Factory>().find(className.toUpper());
    if (found != Factories<Factory>().end())
        if (auto section = found->second(arguments...))
            return section;
    // Two cases end here: a name that is not in the map, and a factory that answered null, as the
    // title section's does when it is given a parent.
    throw Error(tsLangString(Text::UnknownSectionClass) + className);
}

void CheckNesting(const tsSection* parent)
{
    // The parent counts as the first ancestor, so a section with 100 ancestors passes and one with
    // 101 raises the error. Without a parent the loop does not run.
    for (int ancestors = 1; parent; parent = parent->oParSection, ++ancestors)
        if (ancestors > maxAncestors)
            RaiseDamagedFile();
}

template <class Section>
void RegisterTopLevelOnly()
{
    RegisterSectionClass(Section::className, [](ReportDocument& report, tsSection* parent) {
        return parent ? nullptr : std::make_unique<Section>(report);
    });
}

} // namespace

void RegisterSectionClass(const QString& className, SectionFactory factory)
{
    // A second registration under the same name, in whatever case, replaces the first.
    Factories<SectionFactory>()[className.toUpper()] = std::move(factory);
}

void RegisterEmbeddedSectionClass(const QString& className, EmbeddedSectionFactory factory)
{
    Factories<EmbeddedSectionFactory>()[className.toUpper()] = std::move(factory);
}

std::unique_ptr<tsSection> CreateSection(const QString& className, ReportDocument& report, tsSection* parent)
{
    // This comes before the factory call, so a section that is nested too deep is not even
    // constructed.
    CheckNesting(parent);
    return Create<SectionFactory>(className, report, parent);
}

std::unique_ptr<tsSection> CreateEmbeddedSection(const QString& className, tsEmbeddedSectionObj& frame,
                                                 tsSection& parent)
{
    CheckNesting(&parent);
    return Create<EmbeddedSectionFactory>(className, parent.oTsReport, frame, parent);
}

void RegisterReportModel()
{
    RegisterSectionClass(tsSection::className, [](ReportDocument& report, tsSection* parent) {
        return std::make_unique<tsSection>(report, SectionBandFlags::None, parent);
    });
    RegisterTopLevelOnly<tsTitleSection>();
    RegisterTopLevelOnly<tsSummarySection>();
    RegisterEmbeddedSectionClass(tsEmbeddedSection::className,
                                 [](ReportDocument& report, tsEmbeddedSectionObj& frame, tsSection& parent) {
                                     return std::make_unique<tsEmbeddedSection>(
                                         report, SectionBandFlags::None, frame, parent);
                                 });
    RegisterDrawObject(DrawObjectType::EmbeddedSection, [](const NewDrawObject& object) {
        return std::make_unique<tsEmbeddedSectionObj>(object.origin, object.size);
    });
    RegisterVariableAccess();
}

} // namespace tessaly
