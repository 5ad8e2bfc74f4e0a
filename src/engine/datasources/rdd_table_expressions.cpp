// A table's seek, while and relation expressions.

#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/datasources/sql/sql_field.h"
#include "engine/expressions/evaluation.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/texts/common.h"
#include "engine/support/texts/datasources.h"

namespace tessaly {
namespace {

/// The text, to be evaluated in a work area. A query has none of its own.
QString InArea(int area, const QString& text)
{
    return area > 0 ? QString("(%1)->(%2)").arg(QString::number(area), text) : u'(' + text + u')';
}

/// Compiles a text in which bare names are the fields of a work area.
Block CompileIn(int area, ExpressionScope& section, const QString& text)
{
    return text.trimmed().isEmpty() ? Block{} : section.ExpBlk(InArea(area, text));
}

} // namespace

void tsRDDTable::InitExpressions(ExpressionScope& section)
{
    CompileSeek(section);
    CompileWhile(section);
    if (oParent)
        CompileRelation(section, InArea(nArea, cRelationExp), InArea(oParent->ExpressionArea(), cParentExp));
    for (const auto& child : aChildTables)
        child->InitExpressions(section);
}

void tsRDDTable::CompileSeek(ExpressionScope& section)
{
    bSeekBlk = CompileIn(ExpressionArea(), section, cSeekExp);
    seekRefusal_.Clear();
    if (!bSeekBlk && !cSeekExp.trimmed().isEmpty()) {
        // The rows would start at the first one, where the host or the user asked for others.
        const QString message = tsLangString(Text::InvalidSeek) + cSeekExp;
        ShowError(Error(message));
        seekRefusal_.Set(message, true);
    }
}

void tsRDDTable::CompileWhile(ExpressionScope& section)
{
    bWhileBlk = CompileIn(ExpressionArea(), section, cWhileExp);
    whileRefusal_.Clear();
    if (!ExecuteCodeBlock(bWhileBlk).IsLogical() && !cWhileExp.trimmed().isEmpty()) {
        bWhileBlk = {};
        const QString message = tsLangString(Text::InvalidWhile) + cWhileExp;
        ShowError(Error(message));
        whileRefusal_.Set(message, true);
    }
}

void tsRDDTable::NewRun()
{
    for (Refusal* refusal : {&seekRefusal_, &whileRefusal_, &relationRefusal_, &orderRefusal_})
        refusal->NewRun();
    for (const auto& child : aChildTables)
        child->NewRun();
}

bool tsRDDTable::CheckForRun(bool sorted)
{
    TellOfUnreadFields();
    // A child builds its own order on the relation, and a sort puts the root's rows in order; but where the
    // rows start and end, and which print, follow the order that the index was to give.
    const bool orderDecides = !oParent && (!sorted || nStartRec > 0 || !cSeekExp.trimmed().isEmpty() ||
                                           !cWhileExp.trimmed().isEmpty());
    bool refused = false;
    for (Refusal* refusal : {&seekRefusal_, &whileRefusal_, &relationRefusal_})
        refused = refused || refusal->Refuses();
    if (refused || (orderDecides && orderRefusal_.Refuses()))
        return true;
    return std::ranges::any_of(aChildTables,
                               [sorted](const auto& child) { return child->CheckForRun(sorted); });
}

void tsRDDTable::CompileRelation(ExpressionScope& section, const QString& ownValue,
                                 const QString& parentValue)
{
    const auto parentField = section.FieldNamed(cParentExp.trimmed());
    followsColumn_ = dynamic_cast<const tsSQLField*>(parentField.get()) != nullptr;
    ownKey_ = section.ExpBlk(ownValue);
    bParentBlk = section.ExpBlk(parentValue);
    bRelationBlk = bParentBlk ? section.ExpBlk(ownValue + u'=' + parentValue) : Block{};
    relationRefusal_.Clear();
    if (bRelationBlk)
        return;
    bParentBlk = {};
    // Every child row would follow every parent row.
    const QString message = tsLangString(Text::InvalidRelation) + oParent->cAbsName + u' ' +
                            tsLangString(Text::RelationAnd) + u' ' + cAbsName;
    ShowError(Error(message));
    // A child that was never related is only told of, as a group without a key is.
    if (!cRelationExp.trimmed().isEmpty() || !cParentExp.trimmed().isEmpty())
        relationRefusal_.Set(message, true);
}

void tsRDDTable::ExecuteExpressions()
{
    for (const Block* block : {&bSeekBlk, &bWhileBlk, &bParentBlk, &bRelationBlk})
        ExecuteCodeBlock(*block);
    for (const auto& child : aChildTables)
        child->ExecuteExpressions();
}

ExpressionScope* tsRDDTable::BeginExpressionChange() const
{
    SetTessalyErrorSuppression(false);
    SetTessalyState(Text::CompilingDataExpressions);
    return Connected() && oDataSource ? oDataSource->oSection : nullptr;
}

void tsRDDTable::SetSeekExpression(const QString& text)
{
    cSeekExp = text;
    bSeekBlk = {};
    if (ExpressionScope* section = BeginExpressionChange())
        CompileSeek(*section);
}

void tsRDDTable::SetWhileExpression(const QString& text)
{
    cWhileExp = text;
    bWhileBlk = {};
    if (ExpressionScope* section = BeginExpressionChange())
        CompileWhile(*section);
}

} // namespace tessaly
