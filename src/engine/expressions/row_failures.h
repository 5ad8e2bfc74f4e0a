#pragma once

#include "platform/runtime/value.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessaly {

/// Evaluates an expression on the row that is being printed: the block's value, NIL when there is no block,
/// and nothing when it fails, which is noted against the row.
using RowEvaluator = std::function<std::optional<Value>(const Block& block, const QString& expression)>;

/// The rows on which expressions that compiled could not be evaluated while a run walked them. There the
/// expression counts as giving no value, which its users take as false or empty, and a field prints nothing;
/// at the end of the run the user is told of all of them in one message, each with the number of rows and
/// the first of them.
class RowFailures {
public:
    /// The block's value, or NIL when there is no block or it fails. A failure is noted against the
    /// expression and the row, which counts once however often it is evaluated there.
    Value Evaluate(const Block& block, const QString& expression, const QString& table, qint64 row)
    {
        return TryEvaluate(block, expression, table, row).value_or(Value{});
    }
    /// The same, but nothing when it fails.
    std::optional<Value> TryEvaluate(const Block& block, const QString& expression, const QString& table,
                                     qint64 row);

    /// Tells of the failures noted since the last call, and forgets them.
    void Tell();
    void Forget() { failures_.clear(); }

private:
    struct Failure {
        QString expression;
        QString table;
        qint64 firstRow = 0;
        /// By record number, a bit each however large the table: a row that the run walks again counts once.
        std::vector<bool> rows;
        qint64 count = 0;
    };
    std::vector<Failure> failures_;
};

} // namespace tessaly
