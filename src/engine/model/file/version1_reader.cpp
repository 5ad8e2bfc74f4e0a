/*
 * Turns a version-1 report, which knows no sections, into a report with one section.
 * Version1Reader adds that section with an empty data source, and Read then takes the blocks in
 * the order of the file. Settings that concern the data source come before the tables, so they
 * wait in `options_` until ReadVersion1Tables and ReadSortOrder use them. The file version decides
 * which fields are present; asking for one that is absent would shift all later reads. A title
 * band leaves the section and gets one of its own in front.
 */
#include "engine/model/file/version1_reader.h"

#include "engine/datasources/data_source.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/read_context.h"
#include "engine/model/file/version1_tables.h"
#include "engine/model/fixed_names.h"
#include "engine/model/report_document.h"
#include "engine/model/title_section.h"
#include "engine/support/errors.h"
#include "engine/support/record_reader.h"
#include "engine/support/texts/model.h"
#include "platform/runtime/text_rules.h"
#include "platform/spooler/paper.h"

#include <QIODevice>

#include <memory>
#include <utility>

namespace tessaly {
namespace {

/// Before there were sections, the title page was a band of this type.
constexpr BandType titleBandType{-2};

/// A report had one section then, so its "Report" is what is now a reset with the section.
QString ResetFromVersion1(const QString& word)
{
    // The result is the wording of the current language, not the word of the file. A word other
    // than these two, such as the name of a group, passes unchanged.
    if (word == u"Report")
        return RESET_AT_SECTION();
    return word == u"Page" ? RESET_AT_PAGE() : word;
}

// Keeps references to the context and the report, which must outlive it. Read is meant to run
// once, as it appends to the section's lists.
class Version1Reader {
public:
    Version1Reader(const ReadContext& context, FileVersion version, ReportDocument& report)
        : context_(context),
          file_(context.file),
          version_(version),
          report_(report),
          section_(report.AppendSection(std::make_unique<tsSection>(report)))
    {
        // The tables, the sort order and the options all go into this source, so it must exist
        // before Read. The section already belongs to the report, which keeps it, partly filled,
        // if reading fails.
        section_.SetDataSource(std::make_unique<tsDataSource>(section_, report));
    }

    void Read()
    {
        ReadSettings();
        ReadVersion1Tables(file_, version_, options_, report_.aDbfSwap, *section_.DataSource());
        ReadBands();
        ReadVariables();
        ReadSortOrder();
        ReadGroups();
        // The picture is the last block of the file, though the settings at the front tell whether
        // there is one. It needs the background band that ReadBands adds.
        if (hasBackgroundPicture_)
            ReadBackgroundPicture();
    }

private:
    void ReadSettings();
    void TakeGeneralSettings(Record& record);
    void TakePaper(Record& record);
    void TakeSQLClauses(Record& record);
    void ReadColumns();
    void ReadBands();
    BandType PeekBandType();
    void ReadTitleBand(const ReadContext& context);
    void ReadVariables();
    void ReadSortOrder();
    void ReadGroups();
    void ReadBackgroundPicture();

    const ReadContext& context_;
    RecordReader& file_;
    FileVersion version_;
    ReportDocument& report_;
    // Still used after ReadTitleBand has inserted a section in front, so the report must not move
    // its sections in memory.
    tsSection& section_;
    Version1SettingsValues options_;
    bool hasBackgroundPicture_ = false;
};

void Version1Reader::ReadSettings()
{
    SetTessalyState(Text::ReadingSettings);
    // General settings, paper and SQL clauses share this one record. It is passed on by reference,
    // so each step continues where the last one stopped.
    Record record = file_.ReadPayload(10);
    TakeGeneralSettings(record);
    if (version_ >= FileVersion::WithColumns)
        TakePaper(record);
    if (version_ >= FileVersion::WithSQLClauses) {
        TakeSQLClauses(record);
        // These two texts stand outside the record, each as a count followed by that many
        // characters.
        options_.cUserID = file_.tsFileRead(file_.ReadCount(10));
        options_.cPassword = file_.tsFileRead(file_.ReadCount(10));
    }
    // The version is tested a second time because the columns have a record of their own, behind
    // the two texts above, while the paper belongs to the first record.
    if (version_ >= FileVersion::WithColumns)
        ReadColumns();
}

void Version1Reader::TakeGeneralSettings(Record& record)
{
    report_.SetStoredPrintFile(record.Text());
    options_.walkChildren = record.Logical();
    for (const auto side : storedMarginOrder)
        section_.aMargins[side] = record.Decimal();
    options_.nStartRec = record.Number();
    options_.cSeekExp = record.Text();
    options_.cFilterExp = record.Text();
    options_.cWhileExp = record.Text();
    // Only whether the text is empty matters here; the picture itself is read at the end.
    hasBackgroundPicture_ = !record.Text().isEmpty();
    report_.lGridOn = record.Logical();
    report_.nHGrid = record.Decimal();
    report_.nVGrid = record.Decimal();
    report_.lGridInches = record.Logical();
    report_.lSnapOn = record.Logical();
}

void Version1Reader::TakePaper(Record& record)
{
    // Width comes before length here, the reverse of the current section record.
    section_.nPaperWidth = record.Decimal();
    section_.nPaperLength = record.Decimal();
    // Without this flag the section keeps the paper size it was created with, although width and
    // length are taken in either case.
    if (record.Logical())
        section_.nPaperSize = PaperUserDefined;
}

void Version1Reader::TakeSQLClauses(Record& record)
{
    options_.lSQLDistinct = record.Logical();
    options_.cSQLUserCols = record.Text();
    options_.cSQLFrom = record.Text();
    options_.lFromChg = record.Logical();
    options_.cSQLWhere = record.Text();
    options_.lWhereChg = record.Logical();
    options_.keepFilterLocal = record.Logical();
    options_.cSQLGroupBy = record.Text();
    options_.cSQLHaving = record.Text();
    options_.cSQLUnion = record.Text();
    options_.cSQLOrderBy = record.Text();
    options_.lOrderChg = record.Logical();
    options_.cSQLColDelim = record.Text();
    options_.lSQLSelectAll = record.Logical();
}

void Version1Reader::ReadColumns()
{
    Record record = file_.ReadPayload(10);
    section_.nColCount = record.Number();
    section_.cColLabelName = LayoutFromStored(record.Text());
    section_.lColPrintAcross = record.Logical();
    // Width comes before height, again the reverse of the current section record.
    section_.nColWidth = record.Decimal();
    section_.nColHeight = record.Decimal();
    section_.nColHGap = record.Decimal();
    section_.nColVGap = record.Decimal();
    section_.nColsPerRec = record.Number();
}

void Version1Reader::ReadBands()
{
    SetTessalyState(Text::ReadingBand);
    // A version-1 file has no background band, but ReadBackgroundPicture draws on one, and
    // tsSection::ExportCfg refuses to write a section without it.
    section_.AddBackgroundBand();
    // Read only to get past it; the value is not used.
    file_.ReadVersion();
    ReadContext bandContext = context_;
    for (int left = file_.ReadCount(10); left > 0; --left) {
        // A title band does not advance the offset, as it lies in another section. For title,
        // header and body, the header gets the starting offset and the body one
        // `captionStripHeight` more.
        if (PeekBandType() == titleBandType) {
            ReadTitleBand(bandContext);
            continue;
        }
        tsBand& band = *section_.aBands.emplace_back(std::make_unique<tsBand>(section_));
        band.ImportCfg(bandContext);
        band.cCaption = TrimBlanks(band.cCaption).toString();
        // A band that could grow had no white space below its objects then.
        if (!band.lFixedSize)
            band.nCanvasHeight = band.MaxObjectPos() - band.nCanvasTop;
        bandContext.verticalOffset += captionStripHeight;
    }

    section_.lHdrFtrBands = true;
    // Asked after the loop, when all bands are known, so that the section has exactly one such
    // band added if the file brought none.
    if (!section_.HasForegroundBand(BandType::PostBody))
        section_.AddBand(BandType::PostBody, 0);
}

/// The type says which section a band belongs to, and a band must have its section before it reads.
BandType Version1Reader::PeekBandType()
{
    // The type is the first number of the band's record. The position must go back to the start,
    // because ImportCfg reads the same record again in full.
    const qint64 start = file_.File().pos();
    const BandType type{file_.ReadRecord(5).Number()};
    file_.File().seek(start);
    return type;
}

void Version1Reader::ReadTitleBand(const ReadContext& context)
{
    // Position 1 puts the title before the section being read. The new section must come with a
    // band, since `front` needs one.
    tsSection& title =
        report_.InsertSection(std::make_unique<tsTitleSection>(report_, SectionBandFlags::Body), 1);
    tsBand& band = *title.aBands.front();
    band.ImportCfg(context);
    band.cCaption = TrimBlanks(band.cCaption).toString();
    // Set after ImportCfg, which would otherwise overwrite it with the old type -2 from the file.
    band.nBandType = BandType::Body; // The band that a title section prints.
}

void Version1Reader::ReadVariables()
{
    SetTessalyState(Text::ReadingVariable);
    for (int left = file_.ReadCount(10); left > 0; --left) {
        Record record = file_.ReadPayload(10);
        tsVariable& variable = section_.AddVariable(record.Text());
        variable.cReset = ResetFromVersion1(record.Text());
        variable.cIniExp = record.Text();
        variable.cUpdateExp = record.Text();
    }
}

void Version1Reader::ReadSortOrder()
{
    SetTessalyState(Text::ReadingSortOrder);
    tsDataSource& source = *section_.DataSource();
    for (int left = file_.ReadCount(10); left > 0; --left) {
        // The braces below are evaluated from left to right, so the name is read before the flag.
        // "N" sorts descending; "Y" or an empty text sorts ascending.
        Record record = file_.ReadPayload(10);
        // The stored flag is "ascending", and counts as set unless it says no.
        source.aSortOrder.push_back({.cName = record.Text(), .lDescending = record.Text() == u"N"});
    }
    // The sort block has no flag for this, so the DISTINCT setting of the query decides.
    source.lUniqueSort = options_.lSQLDistinct;
}

void Version1Reader::ReadGroups()
{
    SetTessalyState(Text::ReadingGroup);
    const bool withExpressions = version_ >= FileVersion::WithGroupExpressions;
    // Older files have no version number before the groups, so reading one would swallow part of
    // the count.
    if (withExpressions)
        file_.ReadVersion();
    for (int left = file_.ReadCount(10); left > 0; --left) {
        Record record = file_.ReadPayload(10);
        tsGroup& group = section_.aGroups.emplace_back();
        group.cName = TrimBlanks(record.Text()).toString();
        // Before groups had expressions, the name was the expression: "CITY " gives both the name
        // and the expression "CITY".
        group.cExp = withExpressions ? record.Text() : group.cName;
    }
}

void Version1Reader::ReadBackgroundPicture()
{
    // Uses the original context, whose offset the bands have not changed. The band owns the
    // picture before the picture reads its data.
    section_.oBkgndBand->AddDrawObject(std::make_unique<tsPicture>()).ImportCfg(context_);
}

} // namespace

void ReadVersion1ReportFile(const ReadContext& context, FileVersion version, ReportDocument& report)
{
    Version1Reader(context, version, report).Read();
}

} // namespace tessaly
