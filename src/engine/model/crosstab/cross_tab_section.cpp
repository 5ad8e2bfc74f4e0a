/*
 * Holds the definition of a matrix section, three expressions and a summary function, and hands it
 * to the tsDataSourceCT, which keeps the three pictures itself. Texts are compiled into blocks by
 * InitExpressions, while _SetValues replaces single parts; both end by passing the definition on
 * and refreshing the indices of the source. PrepareData passes it on once more before the base
 * class prepares. A row or column text that fails to compile leaves a Refusal, which CheckForRun
 * consults later.
 */
#include "engine/model/crosstab/cross_tab_section.h"

#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/drawobjects/read_context.h"
#include "engine/expressions/evaluation.h"
#include "engine/model/conditions.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/crosstab.h"
#include "engine/support/texts/model.h"
#include "platform/runtime/text_rules.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessaly {
namespace {

constexpr int recordVersion = 0;
constexpr int recordLengthWidth = 10;

// Fields makes one tsCTField from each pair, and only while lPseudoFields is set.
constexpr std::pair<const char*, CrossTabValue> pseudoFields[] = {
    {"Row.Row", CrossTabValue::Row},     {"Col.Col", CrossTabValue::Column},
    {"Sum.Sum", CrossTabValue::Summary}, {"Sum.Total", CrossTabValue::Total},
    {"Sum.Tag", CrossTabValue::Tag},
};

} // namespace

TextId tsCrossTabSection::KindName() const
{
    return Text::CrossTabSectionKind;
}

tsDataSourceCT* tsCrossTabSection::CrossTabSource() const
{
    // Null also for a data source of another class, not just for a missing one.
    return dynamic_cast<tsDataSourceCT*>(DataSource());
}

tsDataSourceCT& tsCrossTabSection::RequiredSource() const
{
    tsDataSourceCT* source = CrossTabSource();
    if (!source)
        throw Error(tsLangString(Text::NoCrossTabSource));
    return *source;
}

void tsCrossTabSection::_SetValues(const CrossTabValues& values)
{
    // Fetched before the first assignment, so a missing source raises its error while the
    // definition is still unchanged.
    tsDataSourceCT& source = RequiredSource();
    // An absent text keeps the old one, but a present, empty QString replaces it, because value_or
    // tests for presence and not for content.
    cRowExp = values.cRowExp.value_or(cRowExp);
    cColExp = values.cColExp.value_or(cColExp);
    cSumExp = values.cSumExp.value_or(cSumExp);
    bRowBlk = values.bRowBlk ? values.bRowBlk : bRowBlk;
    bColBlk = values.bColBlk ? values.bColBlk : bColBlk;
    bSumBlk = values.bSumBlk ? values.bSumBlk : bSumBlk;
    // A block comes compiled.
    if (values.bRowBlk)
        rowRefusal_.Clear();
    if (values.bColBlk)
        columnRefusal_.Clear();
    nSumFunction = values.nSumFunction.value_or(nSumFunction);
    source.cRowPicture = values.cRowPict.value_or(source.cRowPicture);
    source.cColumnPicture = values.cColPict.value_or(source.cColumnPicture);
    source.cSumPicture = values.cSumPict.value_or(source.cSumPicture);

    // Must come before the refresh, which would otherwise find the previous blocks and summary
    // function in the source.
    HandDefinitionToSource();
    source._RefreshIndices();
}

void tsCrossTabSection::HandDefinitionToSource()
{
    if (tsDataSourceCT* source = CrossTabSource()) {
        source->bRowBlk = bRowBlk;
        source->bColumnBlk = bColBlk;
        source->bSumBlk = bSumBlk;
        source->nSumFunction = nSumFunction;
    }
}

FieldList tsCrossTabSection::Fields()
{
    FieldList fields;
    AddOwnFields(*this, fields);
    if (lPseudoFields) {
        for (const auto& [name, number] : pseudoFields)
            fields.push_back(std::make_shared<tsCTField>(DataSourceId(), number, name));
    }
    // A parent that is a cross-tab itself adds its pseudo-fields only while its own flag is set.
    if (oParSection)
        std::ranges::move(oParSection->Fields(), std::back_inserter(fields));
    return fields;
}

Block tsCrossTabSection::ExpBlk(const QString& text)
{
    // The names known at other times lack the pseudo-fields.
    const auto forget = qScopeGuard([this] { ForgetNames(); });
    ForgetNames();
    // Destroyed before the guard above, so the flag falls back first and the names are forgotten
    // afterwards, even when compiling throws.
    const QScopedValueRollback visible(lPseudoFields, true);
    return tsSection::ExpBlk(text);
}

void tsCrossTabSection::InitExpressions()
{
    tsSection::InitExpressions();
    SetTessalyState(Text::CompilingSection);
    // Row and column pass a Refusal along. The summary passes none, so a bad one is reported but
    // does not stop a run.
    bRowBlk = CompileDefinition(cRowExp, bRowBlk, Text::BadRowExpression, &rowRefusal_);
    bColBlk = CompileDefinition(cColExp, bColBlk, Text::BadColumnExpression, &columnRefusal_);
    bSumBlk = CompileDefinition(cSumExp, bSumBlk, Text::BadSummaryExpression);

    HandDefinitionToSource();
    if (tsDataSourceCT* source = CrossTabSource())
        source->_RefreshIndices();
}

/// Without a text, a block that a host has handed in stays.
Block tsCrossTabSection::CompileDefinition(const QString& text, const Block& current, TextId complaint,
                                           Refusal* refusal)
{
    Block block = IsBlankText(text) ? current : ExpBlk(text);
    // Cleared whatever the outcome, so that the refusal of an earlier text does not outlive its
    // correction.
    if (refusal)
        refusal->Clear();
    if (block)
        return block;
    // No block at this point means either a blank text with nothing handed in, or a text that
    // failed. Only the second is an error.
    if (!IsBlankText(text)) {
        ShowExpressionError(complaint, text);
        // Every row would be summed on one unnamed line, or every value in one unnamed column.
        if (refusal)
            refusal->Set(tsLangString(complaint) + text, true);
    }
    // A callable that gives NIL, not an empty block, so ExecuteExpressions can run all three
    // without testing them.
    return [] { return Value(); };
}

void tsCrossTabSection::ExecuteExpressions()
{
    tsSection::ExecuteExpressions();
    for (const Block* block : {&bRowBlk, &bColBlk, &bSumBlk})
        ExecuteCodeBlock(*block);
}

void tsCrossTabSection::NewRun()
{
    tsSection::NewRun();
    rowRefusal_.NewRun();
    columnRefusal_.NewRun();
}

bool tsCrossTabSection::CheckForRun()
{
    bool refused = tsSection::CheckForRun();
    // Refuses() stands left of the ||, so both refusals are asked even if the base class or the
    // first one has already refused.
    for (Refusal* refusal : {&rowRefusal_, &columnRefusal_})
        refused = refusal->Refuses() || refused;
    return refused;
}

bool tsCrossTabSection::PrepareData(bool quick)
{
    // The blocks and the function are public members and may have been assigned directly since the
    // last handover.
    HandDefinitionToSource();
    return tsSection::PrepareData(quick);
}

bool tsCrossTabSection::BandWillFit(const tsBand& band)
{
    tsDataSourceCT* source = CrossTabSource();
    if (!source)
        return HasRoomFor(band);
    // Without this, a line that is measured and then printed could enter the totals twice, a 5
    // counting as 10. The previous value returns on every way out, exceptions included.
    const QScopedValueRollback measuring(source->lSummary, false);
    return HasRoomFor(band);
}

void tsCrossTabSection::ExportCfg(RecordWriter& file) const
{
    tsSection::ExportCfg(file);
    const tsDataSourceCT* source = CrossTabSource();
    Payload payload;
    // Text and picture alternate, and ImportCfg reads them in the same order. Without a source the
    // pictures are written as empty texts, which keeps the later fields in their places.
    payload.Text(cRowExp).Text(source ? source->cRowPicture : QString());
    payload.Text(cColExp).Text(source ? source->cColumnPicture : QString());
    payload.Text(cSumExp).Text(source ? source->cSumPicture : QString());
    payload.Number(static_cast<int>(nSumFunction), 1);
    file.WriteRecord(recordVersion, recordLengthWidth, payload);
}

void tsCrossTabSection::ImportCfg(const ReadContext& context)
{
    tsSection::ImportCfg(context);
    SetTessalyState(Text::ReadingSection);
    Record record = context.file.ReadRecord(recordLengthWidth);
    cRowExp = record.Text();
    const QString rowPicture = record.Text();
    cColExp = record.Text();
    const QString columnPicture = record.Text();
    cSumExp = record.Text();
    const QString sumPicture = record.Text();
    nSumFunction = SumFunction{record.Number()};
    // The texts and the function are in the members already, so only the pictures are passed and
    // the rest keeps its value. Without any data source they are dropped, since _SetValues would
    // raise an error, as it does for a source of another class.
    if (DataSource())
        _SetValues({.cRowPict = rowPicture, .cColPict = columnPicture, .cSumPict = sumPicture});
}

} // namespace tessaly
