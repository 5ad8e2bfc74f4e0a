/*
 * Writes a section with its data source, bands, groups, variables and subsections to a report
 * file, and reads it back. The export and import methods go through the same parts in the same
 * order, and that order is the file format: the lists carry a count but no label, so a part moved
 * on one side only would make the other read the wrong data. Subsections come last, and
 * ReadSections takes this section as their parent.
 */
#include "engine/model/section.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/source_classes.h"
#include "engine/drawobjects/read_context.h"
#include "engine/model/file/file_format.h"
#include "engine/model/file/report_reader.h"
#include "engine/model/fixed_names.h"
#include "engine/model/report_document.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/datasources.h"
#include "engine/support/texts/model.h"
#include "platform/runtime/text_rules.h"

#include <utility>

namespace tessaly {
namespace {

/// The version of the section record that brought the paper bin.
constexpr int withPaperBin = 1;

/// Writes a count, and then each of the parts, whether the list holds them or pointers to them.
template <class Part>
void ExportAll(RecordWriter& file, const std::vector<Part>& parts)
{
    file.WriteNumber(std::ssize(parts), 10);
    for (const Part& part : parts) {
        // Bands are held by pointer and groups by value; testing whether `*part` compiles picks
        // the right call for either.
        if constexpr (requires { *part; })
            part->ExportCfg(file);
        else
            part.ExportCfg(file);
    }
}

/// Reads a count, which an error is to blame on the parts that it counts.
int ReadCountOf(TextId state, RecordReader& file)
{
    SetTessalyState(state);
    return file.ReadCount(10);
}

} // namespace

void tsBaseSection::ExportCfg(RecordWriter& file) const
{
    file.FileWrite(oDataSource ? "Y" : "N");
    if (oDataSource)
        oDataSource->ExportCfg(file);
}

// Anything but "Y" counts as "no source" and leaves the section as it was.
void tsBaseSection::ImportCfg(const ReadContext& context)
{
    if (context.file.tsFileRead(1) != "Y")
        return;
    SetTessalyState(Text::ReadingDataSource);
    const QString className = context.file.ReadClassHeader();
    auto source = CreateDataSource(className, *this, oTsReport);
    if (!source)
        throw Error(tsLangString(Text::UnknownDataSourceClass) + className);
    // The section takes the source over before it reads its settings, so the import has to go
    // through `oDataSource`, `source` having been given up.
    SetDataSource(std::move(source));
    oDataSource->ImportCfg(context.file, oTsReport.aDbfSwap);
}

void tsSection::ExportCfg(RecordWriter& file) const
{
    file.WriteClassHeader(ClassName());
    ExportSettings(file);
    tsBaseSection::ExportCfg(file);
    // The class header, settings and data source are already written here, so this error leaves an
    // incomplete stream. Save in report_writer.cpp then does not get as far as its commit.
    if (!oBkgndBand)
        throw WriteFailure(tsLangString(Text::SectionLacksBands));
    // There is exactly one background band, so it has no count, unlike the lists below.
    oBkgndBand->ExportCfg(file);
    ExportAll(file, aBands);
    ExportAll(file, aGroups);
    ExportAll(file, aVars);
    ExportAll(file, aSections);
}

// Starts at the settings record, so the class header that ExportCfg writes first must have been
// read already. Bands, groups and variables are appended, so the section must not hold any yet.
void tsSection::ImportCfg(const ReadContext& context)
{
    RecordReader& file = context.file;
    SetTessalyState(Text::ReadingSection);
    ImportSettings(file.ReadRecord(10));
    tsBaseSection::ImportCfg(context);
    ImportBands(context);
    for (int left = ReadCountOf(Text::ReadingGroup, file); left > 0; --left)
        aGroups.emplace_back().ImportCfg(file);
    ImportVariables(file);
    ReadSections(context, oTsReport, this);
}

// The fields have no names in the file, so their order must match ImportSettings. A new field goes
// at the end, under a higher version, as the paper bin did.
void tsSection::ExportSettings(RecordWriter& file) const
{
    Payload payload;
    for (const auto side : storedMarginOrder)
        payload.Decimal(aMargins[side]);
    payload.Number(nPaperSize, 10).Decimal(nPaperLength).Decimal(nPaperWidth).Logical(lLandscape);
    payload.Text(cColLabelName).Number(nColCount, 10);
    payload.Decimal(nColHeight).Decimal(nColWidth).Decimal(nColHGap).Decimal(nColVGap);
    payload.Logical(lColPrintAcross).Number(nColsPerRec, 10);
    payload.Number(nPixels2Top, 10).Number(nPixels2Left, 10);
    payload.Text(cTriggerExp).Text(cPrintWhen);
    payload.Number(nPaperBin, 10);
    file.WriteRecord(withPaperBin, 10, payload);
}

void tsSection::ImportSettings(Record record)
{
    for (const auto side : storedMarginOrder)
        aMargins[side] = record.Decimal();
    nPaperSize = record.Number();
    nPaperLength = record.Decimal();
    nPaperWidth = record.Decimal();
    lLandscape = record.Logical();
    cColLabelName = LayoutFromStored(record.Text());
    nColCount = record.Number();
    nColHeight = record.Decimal();
    nColWidth = record.Decimal();
    nColHGap = record.Decimal();
    nColVGap = record.Decimal();
    lColPrintAcross = record.Logical();
    nColsPerRec = record.Number();
    nPixels2Top = record.Number();
    nPixels2Left = record.Number();
    cTriggerExp = record.Text();
    cPrintWhen = record.Text();
    // A record of version 0 ends with `cPrintWhen`, and `nPaperBin` then keeps the value it had.
    if (record.Version() >= withPaperBin)
        nPaperBin = record.Number();
}

void tsSection::ImportBands(const ReadContext& context)
{
    // The caller's context is const, so the offset is counted in a copy. The background band and
    // the first band are read with offset 0, the second with one `captionStripHeight`, the third
    // with two.
    ReadContext bandContext = context;
    bandContext.verticalOffset = 0;
    oBkgndBand = std::make_unique<tsBand>(*this);
    oBkgndBand->ImportCfg(bandContext);

    for (int left = ReadCountOf(Text::ReadingBand, context.file); left > 0; --left) {
        aBands.emplace_back(std::make_unique<tsBand>(*this))->ImportCfg(bandContext);
        bandContext.verticalOffset += captionStripHeight;
    }
    // The flag is not stored in the file but derived from the bands just read.
    lHdrFtrBands = HasForegroundBand(BandType::PageHeader);
}

void tsSection::ImportVariables(RecordReader& file)
{
    for (int left = ReadCountOf(Text::ReadingVariable, file); left > 0; --left)
        aVars.emplace_back(nID).ImportCfg(file);
    // Nameless variables are dropped only now, because their records had to be read to reach the
    // next ones. The rest are renumbered since they may have moved up: of A, blank and B, B
    // becomes the second.
    std::erase_if(aVars, [](const tsVariable& variable) { return IsBlankText(variable.cName); });
    RenumberVariables();
}

tsSection& SectionBeingRead(const ReadContext& context)
{
    // The cast gives null both for a null pointer and for a section of another kind, and either
    // counts as a damaged file.
    auto* section = dynamic_cast<tsSection*>(context.section);
    if (!section)
        RaiseDamagedFile();
    return *section;
}

} // namespace tessaly
