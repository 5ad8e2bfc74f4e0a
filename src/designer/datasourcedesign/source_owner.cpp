/*
 * Finds the section and report behind a table or data source, raising an error where a link is
 * missing, and records changes on that report. A change to tables compiles the expressions first
 * and then takes the same path as a plain setting change.
 */
#include "designer/datasourcedesign/source_owner.h"

#include "designer/context/designer_context.h"
#include "designer/datasourcedesign/database_dlg.h"
#include "engine/datasources/data_source.h"
#include "engine/model/base_section.h"
#include "engine/model/report_document.h"
#include "engine/support/errors.h"
#include "engine/support/messages.h"

#include <QScopeGuard>

namespace tessaly {
namespace {

template <class Object>
Object& Required(Object* object)
{
    if (!object)
        throw Error(internalErrorText);
    return *object;
}

void CompileQuietly(tsBaseSection& section)
{
    // Making the guard turns suppression on and keeps the earlier state, which comes back even if
    // compiling throws. An outer suppression therefore survives.
    const auto restore =
        qScopeGuard([before = SetTessalyErrorSuppression(true)] { SetTessalyErrorSuppression(before); });
    // A wizard's section is not in the report yet.
    section.InitExpressions();
    section.oTsReport.ValidateExpressions();
}

} // namespace

tsBaseSection& SectionOf(const tsDataSource& source)
{
    // A null section and one of another type both give null here, so both raise the error.
    return Required(dynamic_cast<tsBaseSection*>(source.oSection));
}

tsDataSource& SourceOf(const tsRDDTable& table)
{
    return Required(table.oDataSource);
}

std::optional<DesignerSource> ChooseTable(const tsDataSource& source, QWidget* owner,
                                          const std::optional<QString>& odbcSource)
{
    const int slot = Required(DesignerOf(SectionOf(source).oTsReport)).DBS();
    int row = 0;
    if (!PromptDesignDbfs(owner, slot, row, odbcSource.has_value(), odbcSource.value_or(QString())))
        return std::nullopt;
    // The dialog counts rows from 1 and the source set from 0: row 3 is item 2.
    return DBS(slot).at(row - 1);
}

void NoteSettingChanged(const tsDataSource& source)
{
    SectionOf(source).oTsReport.SetRptUpdated(true);
}

void NoteTablesChanged(const tsDataSource& source)
{
    CompileQuietly(SectionOf(source));
    NoteSettingChanged(source);
}

} // namespace tessaly
