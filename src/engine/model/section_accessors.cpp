/*
 * Gives access to a section's variables and to the settings of its data source. The variable
 * methods find an entry of `aVars` by position or name and keep its value, expression text and
 * compiled block in step. The data source methods pass their arguments on to `DataSource()`. Both
 * groups treat a missing target alike: a getter answers with an empty, zero or false value, and a
 * setter returns false and changes nothing.
 */
#include "engine/model/section.h"

#include "engine/datasources/data_source.h"
#include "engine/expressions/expression_request.h"
#include "engine/model/report_document.h"
#include "engine/support/prompts.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {
namespace {

/// Null when there is none; const when the list is.
auto* FindVariable(auto& variables, const QString& name)
{
    // The first match wins. `nTotal` and `NTOTAL` count as one name, so of two such variables only
    // the earlier in `aVars` can be reached by name.
    const auto found = std::ranges::find_if(variables, [&](const tsVariable& variable) {
        return TrimBlanks(variable.cName).compare(TrimBlanks(name), Qt::CaseInsensitive) == 0;
    });
    return found == variables.end() ? nullptr : &*found;
}

} // namespace

QString tsSection::ExpressionBuilder(QWidget* owner, const QString& caption, const QString& expression,
                                     const ExpressionBuilderOptions& options)
{
    oTsReport.Connect2Source();
    const ExpressionRequest request{
        .caption = caption,
        .section = *this,
        .expression = expression,
        .validate = options.validate,
        .allowEmpty = options.allowEmpty,
        .resultTypes = options.logicalOnly ? ResultTypeMask::Logical : ResultTypeMask::Any,
        .showFunctions = options.showFunctions,
        .showVariables = options.showVariables,
    };
    // Only a missing answer falls back to the old expression; an empty text that the prompt
    // returns is passed on as the result.
    return CurrentPrompts().BuildExpression(owner, request).value_or(expression);
}

QString tsSection::GetVariableName(int position) const
{
    // Positions count from 1: with a count of 3, position 3 reads index 2, while 0 and 4 give an
    // empty name.
    return 1 <= position && position <= VariableCount() ? aVars[position - 1].cName : QString();
}

Value tsSection::GetVariableValue(const QString& name) const
{
    const tsVariable* variable = FindVariable(aVars, name);
    return variable ? variable->uValue : Value();
}

QString tsSection::GetVarInitExpression(const QString& name) const
{
    const tsVariable* variable = FindVariable(aVars, name);
    return variable ? variable->cIniExp : QString();
}

QString tsSection::GetVarUpdateExpression(const QString& name) const
{
    const tsVariable* variable = FindVariable(aVars, name);
    return variable ? variable->cUpdateExp : QString();
}

bool tsSection::SetVariableValue(const QString& name, const Value& value)
{
    tsVariable* variable = FindVariable(aVars, name);
    if (!variable)
        return false;
    variable->uValue = value;
    // `tsVariable::Reset` falls back on this copy, so the value outlasts the next reset and not
    // just the next update.
    variable->uSetValue = value;
    // Text and block must both go. `Reset` prefers a block to the set value, and a text left here
    // would be compiled into a new block.
    variable->cIniExp.clear();
    variable->bIniBlk = {};
    return true;
}

bool tsSection::SetVarInitExpression(const QString& name, const Value& expression)
{
    tsVariable* variable = FindVariable(aVars, name);
    // The current value stays until the next reset runs the new block. The result says only that
    // the variable exists.
    if (variable)
        SetVariableExpression(expression, variable->cIniExp, variable->bIniBlk);
    return variable != nullptr;
}

bool tsSection::SetVarUpdateExpression(const QString& name, const Value& expression)
{
    tsVariable* variable = FindVariable(aVars, name);
    if (variable)
        SetVariableExpression(expression, variable->cUpdateExp, variable->bUpdateBlk);
    return variable != nullptr;
}

void tsSection::SetVariableExpression(const Value& expression, QString& text, Block& block)
{
    if (expression.IsText()) {
        text = expression.AsText();
        // While the report is not connected only the text is stored. `CompileInitial` or
        // `CompileUpdate` compiles that same text later.
        if (oTsReport.lConnected)
            block = ExpBlk(text);
    } else if (expression.Type() == ValueType::Block) {
        // A ready block comes without source text. The text has to be blank, since compiling would
        // otherwise replace the block with one made from the old text.
        text.clear();
        block = expression.AsBlock();
    }
}

QString tsSection::FilterExpression() const
{
    return DataSource() ? DataSource()->FilterExpression() : QString();
}

bool tsSection::SetFilterExpression(const QString& text)
{
    // The result tells whether there was a data source to take the text, not whether the text is a
    // valid filter.
    if (DataSource())
        DataSource()->SetFilterExpression(text);
    return DataSource() != nullptr;
}

QString tsSection::SeekExpression() const
{
    return DataSource() ? DataSource()->SeekExpression() : QString();
}

bool tsSection::SetSeekExpression(const QString& text)
{
    if (DataSource())
        DataSource()->SetSeekExpression(text);
    return DataSource() != nullptr;
}

QString tsSection::WhileExpression() const
{
    return DataSource() ? DataSource()->WhileExpression() : QString();
}

bool tsSection::SetWhileExpression(const QString& text)
{
    if (DataSource())
        DataSource()->SetWhileExpression(text);
    return DataSource() != nullptr;
}

int tsSection::StartRecord() const
{
    // Zero stands for a section without a data source.
    return DataSource() ? DataSource()->StartRecord() : 0;
}

bool tsSection::SetStartRecord(int record)
{
    if (DataSource())
        DataSource()->SetStartRecord(record);
    return DataSource() != nullptr;
}

QString tsSection::SortOrderText() const
{
    return DataSource() ? DataSource()->SortOrderText() : QString();
}

bool tsSection::SortOrderUnique() const
{
    return DataSource() && DataSource()->SortOrderUnique();
}

bool tsSection::SetSortOrder(const QString& text, bool unique)
{
    if (DataSource())
        DataSource()->SetSortOrder(text, unique);
    return DataSource() != nullptr;
}

bool tsSection::SetIndex(const QString& indexFile, const QString& tag)
{
    // Unlike the setters above, this hands back the data source's own answer, so false can also
    // mean that a source was there and did not take the index.
    return DataSource() && DataSource()->SetIndex(indexFile, tag);
}

} // namespace tessaly
