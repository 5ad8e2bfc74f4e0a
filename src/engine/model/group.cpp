/*
 * Compiles a group's expression, sets the group up for printing and stores its name and
 * expression. InitExpressions must run before ExecuteExpressions, which needs the block it leaves
 * in `bBlk`.
 */
#include "engine/model/group.h"

#include "engine/expressions/evaluation.h"
#include "engine/expressions/expression_scope.h"
#include "engine/model/band.h"
#include "engine/model/conditions.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/model.h"

#include <utility>

namespace tessaly {

bool tsGroup::InitExpressions(ExpressionScope& section)
{
    SetTessalyState(Text::CompilingGroup);
    bBlk = section.ExpBlk(cExp);
    keyRefusal_.Clear();
    if (bBlk)
        return true;
    // A block is needed even after a failure, so that `bBlk` can still be executed.
    bBlk = AlwaysTrue();
    // All rows would print as one group, where the report asks for several.
    ShowExpressionError(Text::BadGroupExpression, cExp);
    // A blank expression also shows the error and returns false, but sets no refusal.
    if (!cExp.trimmed().isEmpty())
        keyRefusal_.Set(tsLangString(Text::BadGroupExpression) + cExp, true);
    return false;
}

void tsGroup::ExecuteExpressions() const
{
    ExecuteCodeBlock(bBlk);
}

void tsGroup::PrintInit(Value key)
{
    if (!oHeader || !oFooter)
        throw Error(tsLangString(Text::GroupLacksBand) + cName);
    // Starts the group afresh under its new key, with no members, its header due and its footer
    // not yet.
    xValue = std::move(key);
    nMembers = 0;
    oHeader->lPrintPending = true;
    oFooter->lPrintPending = false;
}

void tsGroup::ExportCfg(RecordWriter& file) const
{
    file.WriteRecord(0, 10, Payload().Text(cName).Text(cExp));
}

void tsGroup::ImportCfg(RecordReader& file)
{
    SetTessalyState(Text::ReadingGroup);
    Record record = file.ReadRecord(10);
    cName = record.Text();
    cExp = record.Text();
}

} // namespace tessaly
