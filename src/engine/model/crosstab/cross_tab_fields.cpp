#include "engine/model/crosstab/cross_tab_fields.h"

#include "engine/datasources/crosstab/data_source_ct.h"
#include "engine/drawobjects/print_context.h"
#include "engine/model/base_section.h"
#include "engine/model/crosstab/aggregates.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/crosstab.h"
#include "platform/runtime/error.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace tessaly {

tsRowField::tsRowField(QPoint origin, QSize size, QString displayText)
    : tsFixedField(origin, size, std::move(displayText))
{
    SetThickness(1);
}

std::unique_ptr<tsRectangle> tsRowField::Clone() const
{
    return std::make_unique<tsRowField>(*this);
}

TsCrossTabField::TsCrossTabField(QPoint origin, QSize size, QString displayText, tsDataSourceCT* source)
    : tsFixedField(origin, size, std::move(displayText)), DataSource(source)
{
    SetThickness(1);
}

bool TsCrossTabField::InitExpressions(ExpressionScope& section)
{
    if (const auto* owner = dynamic_cast<const tsBaseSection*>(&section))
        DataSource = dynamic_cast<tsDataSourceCT*>(owner->DataSource());
    return tsFixedField::InitExpressions(section);
}

tsDataSourceCT& TsCrossTabField::Source() const
{
    if (!DataSource)
        throw Error(tsLangString(Text::NoCrossTabSource));
    return *DataSource;
}

PrintContext TsCrossTabField::InColumn(const PrintContext& context, qint64 index) const
{
    // Far beyond any paper, and short of overflowing a coordinate.
    constexpr qint64 farthest = 10'000'000;
    // No column stands left of the one before, so those past the margin are the last ones.
    const int step =
        std::max(0, AbsWidth() + std::max(0, LeftThickness - 1) + std::max(0, RightThickness - 1) - 1);
    PrintContext moved = context.MovedRight(static_cast<int>(std::min(index * step, farthest)));
    // A cell that would cross the right margin is not shown; the totals hold it all the same.
    if (moved.xOffset + AbsRight() >= context.device.LogPrintAreaWidth())
        moved.draw = false;
    return moved;
}

PrintContext TsCrossTabField::InTotalColumn(const PrintContext& context) const
{
    return InColumn(context, std::ssize(Source().Columns()));
}

int TsCrossTabField::ForEachColumn(const PrintContext& context,
                                   const std::function<void(const PrintContext&, int)>& print) const
{
    tsDataSourceCT& source = Source();
    const QScopedValueRollback noColumn(source.nColRec, 0);
    for (const CrossTabWorkTable::Column& column : source.Columns()) {
        const PrintContext copy = InColumn(context, source.nColRec);
        if (!copy.draw)
            return source.nColRec + 1;
        ++source.nColRec;
        print(copy, column.number);
    }
    return source.nColRec + 1;
}

int TsCrossTabField::PrintFigure(const PrintContext& context, const Value& figure)
{
    // The empty text of a cell without values would bring out the literals of a picture with "@R".
    const bool blank = figure.IsText() && figure.AsText().isEmpty();
    const QScopedValueRollback expression(ExpBlk, Block([&] { return blank ? Value() : figure; }));
    return tsFixedField::Print(context);
}

int TsCrossTabField::Reprint(const PrintContext& context)
{
    return tsFixedField::Print(InTotalColumn(context));
}

int TsCrossTabField::PrintFigures(const PrintContext& context,
                                  const std::function<int(const tsDataSourceCT&)>& print)
{
    const tsDataSourceCT& source = Source();
    // The cells take the summary's picture for the run only: the field stores its own.
    const QScopedValueRollback picture(Picture, source.CellPicture());
    if (context.reprint)
        return Reprint(context);
    // On a page that is passed over the figures are taken all the same, or a later page would show another
    // figure in the preview than in print.
    if (!context.draw && !source.lSummary)
        return AbsTop();
    return print(source);
}

std::unique_ptr<tsRectangle> tsColField::Clone() const
{
    return std::make_unique<tsColField>(*this);
}

int tsColField::Print(const PrintContext& context)
{
    if (context.reprint)
        return Reprint(context);
    if (!context.draw)
        return AbsTop();

    const int undrawn =
        ForEachColumn(context, [this](const PrintContext& column, int) { tsFixedField::Print(column); });
    const PrintContext totals = InTotalColumn(context);
    const int columns = static_cast<int>(std::ssize(Source().Columns()));
    if (!totals.draw && !std::exchange(toldOfLeftOut_, true)) {
        const int leftOut = columns - (undrawn - 1);
        InfoMsg(nullptr, Text::CrossTabCaption,
                leftOut > 0 ? tsLangString(Text::CrossTabColumnsLeftOut).arg(leftOut).arg(columns)
                            : tsLangString(Text::CrossTabTotalsLeftOut));
    }
    return PrintValue(totals, Source()._GetSumText());
}

void tsColField::PrintEnd()
{
    TsCrossTabField::PrintEnd();
    toldOfLeftOut_ = false;
}

std::unique_ptr<tsRectangle> tsSumField::Clone() const
{
    return std::make_unique<tsSumField>(*this);
}

int tsSumField::Print(const PrintContext& context)
{
    return PrintFigures(context, [&](const tsDataSourceCT& source) {
        const Aggregate aggregate = AggregateFor(source.nSumFunction);
        if (!aggregate)
            return PrintFigure(context, {});

        const QString rowText = source.RowText();
        const int undrawn = ForEachColumn(context, [&](const PrintContext& column, int number) {
            PrintFigure(column, aggregate(*this, number, rowText));
        });
        // The cells past the margin are not shown, but the totals hold them.
        Source().TakeCellsFrom(rowText, undrawn);
        return PrintFigure(InTotalColumn(context), aggregate(*this, lineTotalCode, rowText));
    });
}

std::unique_ptr<tsRectangle> tsTotalField::Clone() const
{
    return std::make_unique<tsTotalField>(*this);
}

int tsTotalField::Print(const PrintContext& context)
{
    return PrintFigures(context, [&](const tsDataSourceCT& source) {
        ForEachColumn(context, [this](const PrintContext& column, int) { tsFixedField::Print(column); });
        const Aggregate aggregate = AggregateFor(source.nSumFunction);
        return PrintFigure(InTotalColumn(context),
                           aggregate ? aggregate(*this, grandTotalCode, {}) : Value());
    });
}

tsTagField::tsTagField(QPoint origin, QSize size, tsDataSourceCT* source)
    : TsCrossTabField(origin, size, {}, source)
{
}

std::unique_ptr<tsRectangle> tsTagField::Clone() const
{
    return std::make_unique<tsTagField>(*this);
}

QString tsTagField::DesignText() const
{
    return DataSource ? DataSource->_GetSumText() : DisplayText;
}

} // namespace tessaly
