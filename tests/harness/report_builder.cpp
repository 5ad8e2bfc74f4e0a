/*
 * Builds small reports in memory and moves whole reports to and from bytes. Functions that add a
 * section finish in Completed, which attaches the optional table, works out the band positions and
 * makes the section current if the report has none. Objects are placed by their band's current
 * canvas position, so bands need their final heights before objects go in. The builders return
 * references into the report, so that a test can adjust what it has just added.
 */
#include "harness/report_builder.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/source_classes.h"
#include "engine/model/embedded_section.h"
#include "engine/model/embedded_section_obj.h"
#include "engine/model/file/report_reader.h"
#include "engine/model/file/report_writer.h"
#include "engine/model/summary_section.h"
#include "engine/model/title_section.h"
#include "engine/support/file_names.h"
#include "engine/support/language.h"
#include "engine/support/scrambler.h"
#include "engine/support/texts/model.h"
#include "harness/locations.h"
#include "platform/runtime/error.h"

#include <QBuffer>

#include <utility>

namespace tessaly::test {
namespace {

// A path that is already set is kept, so a test with tables of its own sets cDefaultDataPath
// before it calls UseTable, ReadSample or Load.
void DefaultToSampleData(ReportDocument& report)
{
    if (report.cDefaultDataPath.isEmpty())
        report.cDefaultDataPath = SourcePath("samples/data") + "/";
}

tsSection& Completed(tsSection& section, const QString& table = {})
{
    if (!table.isEmpty())
        UseTable(section, table);
    // AddObject adds the band's nCanvasTop to the box, so the positions must be right before
    // objects follow. A box at y 5 in a band whose nCanvasTop is 120 puts the object at y 125.
    section.CalcBandPosition();
    // Sections added later leave the current section as it is.
    if (!section.oTsReport.Section())
        section.oTsReport.SetSection(&section);
    return section;
}

std::unique_ptr<tsRDDTable> NewTable(tsDataSource* source, const QString& file, tsRDDTable* parent)
{
    auto table = std::make_unique<tsRDDTable>(source, "DBFNTX", file, parent);
    // Expressions address the table by this name, so ORDERS.DBF is reached as ORDERS in
    // "ORDERS.AMOUNT".
    table->cAbsName = ParseWoExt(file);
    return table;
}

} // namespace

tsSection& AddSection(ReportDocument& report, const QString& table, SectionBandFlags bands)
{
    return Completed(report.AppendSection(std::make_unique<tsSection>(report, bands)), table);
}

tsSection& AddTitleSection(ReportDocument& report)
{
    // Position 1 is fixed, so the title section can be added after the others.
    return Completed(
        report.InsertSection(std::make_unique<tsTitleSection>(report, SectionBandFlags::All), 1));
}

tsSection& AddSummarySection(ReportDocument& report)
{
    return Completed(report.AppendSection(std::make_unique<tsSummarySection>(report, SectionBandFlags::All)));
}

tsSection& AddTriggeredSection(tsSection& parent, const QString& table, const QString& trigger)
{
    ReportDocument& report = parent.oTsReport;
    // The link to the parent is given on construction, yet the section goes into the report's own
    // list like an ordinary one.
    auto section = std::make_unique<tsSection>(report, SectionBandFlags::Triggered, &parent);
    section->cTriggerExp = trigger;
    return Completed(report.AppendSection(std::move(section)), table);
}

tsSection& AddEmbeddedSection(tsBand& band, const QString& table, const BoundingBox& box)
{
    tsSection& parent = band.oOwner;
    // The frame has to exist first, because the section's constructor takes a reference to it. The
    // frame then takes ownership of the section.
    auto& frame = AddObject<tsEmbeddedSectionObj>(band, box);
    auto section =
        std::make_unique<tsEmbeddedSection>(parent.oTsReport, SectionBandFlags::All, frame, parent);
    return Completed(frame.SetSection(std::move(section)), table);
}

tsRDDTable& UseTable(tsBaseSection& section, const QString& table, const QString& sourceClass)
{
    DefaultToSampleData(section.oTsReport);
    // The source is in the section before its table is made, because the table is given a pointer
    // to it. A further call gives the section a new source instead of adding a table; RelateTable
    // is the way to add more.
    section.SetDataSource(CreateDataSource(sourceClass, section, section.oTsReport));
    tsDataSource& source = *section.DataSource();
    source.SetPrimary(NewTable(&source, table, nullptr));
    return *source.oPrimary;
}

tsRDDTable& RelateTable(tsRDDTable& parent, const QString& table, const QString& key,
                        const QString& parentKey)
{
    // The child shares the parent's data source and can itself be the parent in the next call,
    // which builds a chain. The reference is to the table and not to its entry in the list.
    tsRDDTable& child = *parent.aChildTables.emplace_back(NewTable(parent.oDataSource, table, &parent));
    child.cRelationExp = key;
    child.cParentExp = parentKey;
    return child;
}

tsBand& Band(const tsSection& section, BandType type)
{
    // The background band is held apart from the foreground bands, which are looked up by type.
    tsBand* band =
        type == BandType::Background ? section.oBkgndBand.get() : section.GetForegroundBandFromType(type);
    if (!band)
        throw Error(QString("The section has no band of type %1.").arg(static_cast<int>(type)));
    return *band;
}

tsBand& FixedBand(tsSection& section, BandType type, int height)
{
    tsBand& band = Band(section, type);
    // The height feeds into the stacking, so it is set before the positions are recalculated;
    // otherwise the bands below would keep their old places.
    band.nCanvasHeight = height;
    band.lFixedSize = true;
    section.CalcBandPosition();
    return band;
}

tsGroup& AddGroup(tsSection& section, const QString& name, const QString& expression, int bandHeight)
{
    // Taken before the group is appended, this is the index that the group will have in aGroups.
    // With two groups present the level is 2, and the bands are GroupHeaderType(2) and
    // GroupFooterType(2).
    const int level = static_cast<int>(section.aGroups.size());
    section.AddBand(GroupHeaderType(level), bandHeight, tsLangString(Text::GroupHeaderCaption) + " " + name);
    section.AddBand(GroupFooterType(level), bandHeight, tsLangString(Text::GroupFooterCaption) + " " + name);
    section.CalcBandPosition();

    tsGroup& group = section.aGroups.emplace_back();
    group.cName = name;
    group.cExp = expression;
    return group;
}

tsVariable& AddVariable(tsSection& section, const QString& name, const QString& initial,
                        const QString& update, const QString& reset)
{
    tsVariable& variable = section.AddVariable(name);
    variable.cIniExp = initial;
    variable.cUpdateExp = update;
    // An empty reset leaves the reset point that the section gave the new variable.
    if (!reset.isEmpty())
        variable.cReset = reset;
    return variable;
}

tsText& AddText(tsBand& band, const QString& text, const BoundingBox& box)
{
    auto& object = AddObject<tsText>(band, box);
    object.TextValue = text;
    return object;
}

tsField& AddField(tsBand& band, const QString& expression, const BoundingBox& box, const QString& picture)
{
    auto& field = AddObject<tsField>(band, box);
    field.Expression = expression;
    field.Picture = picture;
    return field;
}

void SetPassword(ReportDocument& report, const QByteArray& password)
{
    // The document holds the password in encrypted form, so the plain text is not assigned
    // directly.
    report.cReportPassword = Encrypt(password, odbc_key2());
}

bool ReadSample(ReportDocument& report, const QString& name)
{
    DefaultToSampleData(report);
    // "order-list" becomes "samples/order-list.rpt" under the source path.
    report.cRptFile = SourcePath("samples/" + name + ".rpt");
    return report.ReadReport();
}

QByteArray Saved(const ReportDocument& report)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    WriteReportFile(report, file);
    return file.data();
}

void Load(ReportDocument& report, QByteArray file)
{
    DefaultToSampleData(report);
    // QBuffer works on the byte array it is pointed at, so the parameter is a copy that outlives
    // the buffer.
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    if (!ReadReportFile(report, buffer))
        throw Error("The password was not given.");
}

} // namespace tessaly::test
