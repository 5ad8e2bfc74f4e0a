/*
 * Takes a report variable from its stored texts through compiling to the resets and updates of a
 * print run. The reset methods differ in when they act, but all end in `Reset`. `ReportReset` must
 * come before the section and page resets, since it derives the `nReset` that they test.
 * Expressions read a value by section number and position, either with a lookup at each call or
 * through a block bound to the section.
 */
#include "engine/model/variable.h"

#include "engine/expressions/evaluation.h"
#include "engine/model/base_section.h"
#include "engine/model/conditions.h"
#include "engine/model/fixed_names.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/model.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/text_rules.h"

#include <utility>

namespace tessaly {
namespace {

ResetPoint ResetPointNamed(const QString& name)
{
    if (name == RESET_AT_REPORT())
        return ResetPoint::Report;
    if (name == RESET_AT_SECTION())
        return ResetPoint::Section;
    // Any text other than the three fixed ones is taken for the name of a group.
    return name == RESET_AT_PAGE() ? ResetPoint::Page : ResetPoint::Group;
}

const Value& ValueAt(const tsBaseSection* section, int position)
{
    // The section is null when a bound block outlives it and the guarded pointer has been cleared.
    // The position is checked at each read, as `aVars` may have changed since the block was bound.
    if (!section || position < 1 || std::cmp_greater(position, section->aVars.size()))
        throw Error(tsLangString(Text::NoSuchVariable));
    return section->aVars[position - 1].uValue;
}

/// Finds the section once instead of for every row. Nor can the block then read a stranger that has been
/// given the number of a section that is gone.
Block BindVariable(Arguments arguments)
{
    const GuardedPtr<tsBaseSection> section = &RegisteredObject<tsBaseSection>(arguments[0].AsInt());
    return [section, position = arguments[1].AsInt()] { return ValueAt(section, position); };
}

} // namespace

tsVariable::tsVariable(int sectionId) : nVarID(sectionId), cReset(RESET_AT_SECTION()) {}

QString tsVariable::MacroExpression() const
{
    // The variable at position 2 of section 7 becomes `tsVarValue(7,2)`.
    return QString("tsVarValue(%1,%2)").arg(nVarID).arg(nIniPos);
}

void tsVariable::InitExpressions(ExpressionScope& section)
{
    CompileInitial(section);
    CompileUpdate(section);
}

void tsVariable::CompileInitial(ExpressionScope& section)
{
    if (IsBlankText(cIniExp)) {
        // The trial of an update expression needs the value that a host's block gives.
        if (bIniBlk)
            Reset();
        return;
    }
    SetTessalyState(Text::CompilingVariable);
    bIniBlk = section.ExpBlk(cIniExp);
    // The value is taken at once, so that expressions compiled later can read it in their trial.
    // After a failure the block is empty, and resets fall back on `uSetValue`.
    if (bIniBlk)
        Reset();
    else
        ShowExpressionError(Text::BadInitialExpression, cIniExp);
}

void tsVariable::CompileUpdate(ExpressionScope& section)
{
    if (IsBlankText(cUpdateExp))
        return;
    SetTessalyState(Text::CompilingVariable);
    bUpdateBlk = section.ExpBlk(cUpdateExp);
    if (!bUpdateBlk)
        ShowExpressionError(Text::BadUpdateExpression, cUpdateExp);
}

void tsVariable::ExecuteExpressions() const
{
    // The results are dropped; `uValue` is not assigned here.
    ExecuteCodeBlock(bIniBlk);
    ExecuteCodeBlock(bUpdateBlk);
}

void tsVariable::ReportReset()
{
    nReset = ResetPointNamed(cReset);
    Reset();
}

void tsVariable::SectionReset()
{
    // Page and group variables start afresh with a new section too.
    if (nReset != ResetPoint::Report)
        Reset();
}

void tsVariable::PageReset()
{
    if (nReset == ResetPoint::Page)
        Reset();
}

void tsVariable::GroupReset(const QString& groupName)
{
    // This compares the name and not `nReset`, so a variable follows its own group and no other.
    // Case counts.
    if (cReset == groupName)
        Reset();
}

void tsVariable::Update(const RowEvaluator& evaluate)
{
    // Without an update block the value stays as the last reset left it.
    if (bUpdateBlk)
        uValue = evaluate ? evaluate(bUpdateBlk, cUpdateExp).value_or(Value{}) : ExecuteCodeBlock(bUpdateBlk);
}

void tsVariable::Reset()
{
    uValue = bIniBlk ? ExecuteCodeBlock(bIniBlk) : uSetValue;
}

void tsVariable::ExportCfg(RecordWriter& file) const
{
    Payload payload;
    // `ImportCfg` reads these fields back in the same order, so a change here needs the same
    // change there. The reset word is stored in a form that `ResetFromStored` turns back.
    payload.Text(cName).Text(StoredResetWord(cReset)).Number(nIniPos, 5).Text(cIniExp).Text(cUpdateExp);
    file.WriteRecord(0, 10, payload);
}

void tsVariable::ImportCfg(RecordReader& file)
{
    SetTessalyState(Text::ReadingVariable);
    Record record = file.ReadRecord(10);
    cName = record.Text();
    cReset = ResetFromStored(record.Text());
    nIniPos = record.Number();
    cIniExp = record.Text();
    cUpdateExp = record.Text();
}

void VariablesInitExpressions(std::span<tsVariable> variables, ExpressionScope& section)
{
    for (tsVariable& variable : variables)
        variable.CompileInitial(section);
    for (tsVariable& variable : variables)
        variable.CompileUpdate(section);
}

void VariablesExecuteExpressions(std::span<const tsVariable> variables)
{
    for (const tsVariable& variable : variables)
        variable.ExecuteExpressions();
}

Value tsVarValue(int sectionId, int position)
{
    return ValueAt(&RegisteredObject<tsBaseSection>(sectionId), position);
}

void RegisterVariableAccess()
{
    RegisterFunction(
        "tsVarValue", 2, 2, [](Arguments a) { return tsVarValue(a[0].AsInt(), a[1].AsInt()); }, BindVariable);
}

} // namespace tessaly
