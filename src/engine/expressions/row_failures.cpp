/*
 * Evaluates blocks row by row and gathers the failures per expression and table, until `Tell`
 * reports them together and starts afresh.
 */
#include "engine/expressions/row_failures.h"

#include "engine/expressions/evaluation.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/common.h"
#include "engine/support/texts/expressions.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace tessaly {

std::optional<Value> RowFailures::TryEvaluate(const Block& block, const QString& expression,
                                              const QString& table, qint64 row)
{
    if (auto value = TryCodeBlock(block))
        return value;
    // The search runs only after a failure, so rows that evaluate well do not pay for it.
    auto failure = std::ranges::find_if(
        failures_, [&](const Failure& each) { return each.expression == expression && each.table == table; });
    if (failure == failures_.end())
        failure = failures_.insert(failures_.end(), {expression, table, row, {}, 0});
    // Row 5 needs six bits. Negative rows share bit 0 with row 0 and so count as one.
    const auto bit = static_cast<std::size_t>(std::max<qint64>(row, 0));
    if (bit >= failure->rows.size())
        failure->rows.resize(bit + 1);
    if (!failure->rows[bit]) {
        failure->rows[bit] = true;
        ++failure->count;
    }
    return std::nullopt;
}

void RowFailures::Tell()
{
    // One message for the run, which pages through a box of each would not be.
    QStringList lines;
    // The list is emptied before the message opens, so a failure noted meanwhile is kept for the
    // next call.
    for (const Failure& failure : std::exchange(failures_, {})) {
        lines += tsLangString(Text::FailedOnRows)
                     .arg(failure.expression.trimmed(), QString::number(failure.count),
                          QString::number(failure.firstRow), failure.table);
    }
    if (!lines.isEmpty())
        InfoMsg(nullptr, Text::ErrorCaption, lines.join(u'\r'));
}

} // namespace tessaly
