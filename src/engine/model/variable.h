#pragma once

#include "engine/expressions/expression_scope.h"
#include "engine/expressions/row_failures.h"
#include "platform/runtime/value.h"

#include <QString>

#include <span>

namespace tessaly {

class RecordReader;
class RecordWriter;

/// When a variable returns to its initial value.
enum class ResetPoint { Unknown = 0, Report = 1, Section = 2, Page = 3, Group = 4 };

/// A report variable: a value that is updated once for each printed row and reset at a chosen point.
/// Compiled expressions reach it by its section's number and its position.
class tsVariable : public ExpressionVariable {
public:
    /// A variable of the section with that `nID`, reset with the section.
    explicit tsVariable(int sectionId);

    int nVarID;
    int nIniPos = 0;                         ///< Its place in the section's `aVars`, counted from 1.
    QString cReset;                          ///< One of the `RESET_AT_…` texts, or the name of a group.
    ResetPoint nReset = ResetPoint::Unknown; ///< Derived from `cReset` by `ReportReset`.
    QString cIniExp;
    Block bIniBlk;
    QString cUpdateExp;
    Block bUpdateBlk;
    Value uSetValue; ///< What a host has set: the initial value while there is no initial block.
    Value uValue;

    QString MacroExpression() const override;

    /// Compiles both texts and takes the initial value; a text that fails is reported. A blank text leaves
    /// its block alone, which is how a host's block outlasts compiling.
    void InitExpressions(ExpressionScope& section);
    void CompileInitial(ExpressionScope& section);
    void CompileUpdate(ExpressionScope& section);
    void ExecuteExpressions() const;

    /// Resets it whatever its reset point.
    void ReportReset();
    /// Resets all but a report variable.
    void SectionReset();
    void PageReset();
    void GroupReset(const QString& groupName);
    /// Evaluates the update, on the row that prints when that is given. A failure leaves NIL.
    void Update(const RowEvaluator& evaluate = {});

    void ExportCfg(RecordWriter& file) const;
    void ImportCfg(RecordReader& file);

private:
    void Reset();
};

/// Compiles all initial expressions before any update expression, whose trial may need a later variable.
void VariablesInitExpressions(std::span<tsVariable> variables, ExpressionScope& section);
void VariablesExecuteExpressions(std::span<const tsVariable> variables);

/// The value of a variable of the section that is registered under the number. Raises an error when there is
/// no such section or position.
Value tsVarValue(int sectionId, int position);

/// Makes `tsVarValue` known to expressions.
void RegisterVariableAccess();

} // namespace tessaly
