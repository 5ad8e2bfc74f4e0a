// The bands and fields that a new cross-tab starts with.

#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/drawobjects/text.h"
#include "engine/expressions/evaluation.h"
#include "engine/model/crosstab/cross_tab_fields.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/model/report_document.h"
#include "engine/support/language.h"
#include "engine/support/texts/crosstab.h"
#include "platform/runtime/error.h"

#include <utility>

namespace tessaly {
namespace {

/// The bands, by their places in the section.
enum BandPlace : std::size_t { Headings, Lines, Footer, Totals, BandPlaces };

constexpr QSize onePixel{1, 1};

/// What the block shows for the current row, with the blanks that longer values will fill.
QString SampleOf(const Block& block, const QString& picture)
{
    return ExecuteTransformCodeBlock(block, picture).value_or(QString());
}

QString Longer(const QString& a, const QString& b)
{
    return a.size() < b.size() ? b : a;
}

/// Sizes the field for a bold sample, and stands it on the last row of the band.
tsField& Place(std::unique_ptr<tsField> field, const QString& expression, const QString& sample, tsBand& band)
{
    field->Expression = expression;
    field->FontBold = true;
    field->ExpBlk = [sample] { return sample; };
    field->AutoSize();
    field->BindExpressions(&band.oOwner);
    field->SetBottom(band.nCanvasBottom + 1);
    return static_cast<tsField&>(band.AddDrawObject(std::move(field)));
}

} // namespace

tsCrossTabSection::tsCrossTabSection(ReportDocument& report, SectionBandFlags bands, tsSection* parent,
                                     bool sizeBands)
    : tsSection(report, bands, parent)
{
    if (aBands.empty() || (parent && !sizeBands))
        return;
    const int lineHeight = tsGetSizeNeededForDefaultFont();
    for (const auto& [place, height] : {std::pair{Lines, lineHeight}, {Footer, 0}, {Totals, lineHeight}}) {
        if (place < aBands.size())
            aBands[place]->nCanvasHeight = height;
    }
}

int tsCrossTabSection::tsGetSizeNeededForDefaultFont()
{
    constexpr int borders = 2;
    tsText text({1, 1}, {2, 2});
    text.TextValue = "W";
    text.AutoSize();
    return text.AbsHeight() + borders;
}

void tsCrossTabSection::RequireFourBands() const
{
    if (aBands.size() < BandPlaces)
        throw Error(tsLangString(Text::CrossTabLacksBands));
}

void tsCrossTabSection::_InitTriggeredSizes()
{
    RequireFourBands();
    for (const BandPlace place : {Headings, Lines, Totals})
        aBands[place]->nCanvasHeight = oTsReport.VPixels(0.25);
    aBands[Footer]->nCanvasHeight = 0;
}

void tsCrossTabSection::_InitFixedObjects()
{
    RequireFourBands();
    tsDataSourceCT* const source = &RequiredSource();
    CalcBandPosition();

    // The function's name stands below the row values and beside the headings.
    const QString function = SumFunctionName(nSumFunction);
    const QString rowSample = Longer(SampleOf(bRowBlk, source->cRowPicture), function);
    const QString heading = Longer(SampleOf(bColBlk, source->cColumnPicture).trimmed(), function);
    const Block figure = nSumFunction == SumFunction::Count ? [] { return 0; } : bSumBlk;
    const QString cellSample = Longer(heading, SampleOf(figure, source->CellPicture()));

    const tsField& row =
        Place(std::make_unique<tsRowField>(QPoint(), onePixel, tsLangString(Text::CrossTabRowField)),
              "Row.Row", rowSample, *aBands[Lines]);
    tsField& tag = Place(std::make_unique<tsTagField>(QPoint(), onePixel, source), "Sum.Tag", rowSample,
                         *aBands[Totals]);

    // The first column overlaps the row values by one unit, as each column does the one before it.
    const QPoint left(row.AbsRight(), 0);
    tsField& column =
        Place(std::make_unique<tsColField>(left, onePixel, tsLangString(Text::CrossTabColumnField), source),
              "Col.Col", cellSample, *aBands[Headings]);
    tsField& sum =
        Place(std::make_unique<tsSumField>(left, onePixel, tsLangString(Text::CrossTabSumField), source),
              "Sum.Sum", cellSample, *aBands[Lines]);
    tsField& total =
        Place(std::make_unique<tsTotalField>(left, onePixel, tsLangString(Text::CrossTabTotalField), source),
              "Sum.Total", cellSample, *aBands[Totals]);

    sum.FontBold = false;
    for (tsField* field : {&tag, &column, &sum, &total})
        field->Alignment = TextAlignment::Right;
}

} // namespace tessaly
