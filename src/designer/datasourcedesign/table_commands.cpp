// The commands on the index, range, relation and driver of one table.

#include "designer/datasourcedesign/source_commands.h"

#include "designer/context/command_window.h"
#include "designer/datasourcedesign/data_source_kinds.h"
#include "designer/datasourcedesign/index_change_dlg.h"
#include "designer/datasourcedesign/rdd_relationship_dlg.h"
#include "designer/datasourcedesign/source_owner.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/expressions/expression_request.h"
#include "engine/expressions/report_functions.h"
#include "engine/model/base_section.h"
#include "engine/support/messages.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/source_design.h"

#include <optional>

namespace tessaly {
namespace {

// Puts the table in the order of the given index file and tag. Both fields must be set before the
// three calls, which take no arguments and so depend on what the table holds.
void TakeIndex(tsRDDTable& table, const QString& file, const QString& tag)
{
    table.cNtx = file;
    table.cNtxTag = tag;
    table.UseIndex();
    table.SetIndexTag();
    table.AcceptOrder();
}

// The callers test for a value and not for an empty text, so an empty answer is stored like any
// other.
std::optional<QString> AskForRange(const tsRDDTable& table, QWidget* owner, TextId caption,
                                   const QString& expression, ResultTypeMask types)
{
    return CurrentPrompts().BuildExpression(owner, {.caption = tsLangString(caption),
                                                    .section = SectionOf(SourceOf(table)),
                                                    .expression = expression,
                                                    .resultTypes = types,
                                                    .askIfInvalid = true});
}

std::optional<QString> AskForDriver(QWidget* owner, const QString& driver)
{
    DataSourceKindList kinds = _GetDS();
    // Kinds with no driver name are dropped, since the choice is later passed to Use() by that
    // name.
    std::erase_if(kinds, [](const DataSourceKind& kind) { return kind.driver.isEmpty(); });
    tsRDDDlg dialog(owner, driver, kinds);
    return dialog.Show() ? std::optional(dialog.Driver().trimmed()) : std::nullopt;
}

} // namespace

bool Menu_SetPrimaryIndex(tsRDDTable& table, CommandWindow& window)
{
    tsIndexChangeDlg dialog(window.Widget(), table);
    if (!dialog.Show())
        return false;
    TakeIndex(table, dialog.IndexName(), dialog.TagName());
    // Another index changes the order of the rows but not the numbers of the fields, so the report
    // is marked without being compiled again.
    NoteSettingChanged(SourceOf(table));
    return true;
}

bool Menu_SetRelationship(tsRDDTable& child, CommandWindow& window)
{
    // A table without a parent has no relation to edit.
    if (!child.oParent)
        return false;
    tsDataSource& source = SourceOf(child);
    // An SQL query takes no index: the dialog is told so, and the index that it answers is ignored
    // below.
    const bool indexAllowed = !dynamic_cast<tsSQLQuery*>(&child);
    tsRDDRelationshipDlg dialog(window.Widget(), SectionOf(source), *child.oParent, child, indexAllowed);
    if (!dialog.Show())
        return false;

    // Nothing is written before the dialog is accepted, so cancelling leaves the child as it was.
    // Relation and index are both in place before NoteTablesChanged() compiles the expressions.
    child.cRelationExp = dialog.ChildRelationExpression();
    child.cParentExp = dialog.ParentRelationExpression();
    child.cJoinType = dialog.RelationType();
    if (indexAllowed)
        TakeIndex(child, dialog.IndexName(), dialog.TagName());
    NoteTablesChanged(source);
    return true;
}

bool Menu_SetSeek(tsRDDTable& table, CommandWindow& window)
{
    const auto seek =
        AskForRange(table, window.Widget(), Text::SeekCaption, table.cSeekExp, ResultTypeMask::Any);
    if (!seek)
        return false;
    table.SetSeekExpression(*seek);
    NoteSettingChanged(SourceOf(table));
    return true;
}

bool Menu_SetWhile(tsRDDTable& table, CommandWindow& window)
{
    // The condition must give a logical value, whereas a seek expression may be of any type.
    const auto condition =
        AskForRange(table, window.Widget(), Text::WhileCaption, table.cWhileExp, ResultTypeMask::Logical);
    if (!condition)
        return false;
    table.SetWhileExpression(*condition);
    NoteSettingChanged(SourceOf(table));
    return true;
}

bool Menu_SetRDD(tsRDDTable& table, CommandWindow& window)
{
    const auto driver = AskForDriver(window.Widget(), table.cDriver);
    // The same driver, whatever its case, is still worth opening when the table is not connected:
    // "ABC" over "abc" returns here only for a connected table.
    if (!driver || (table.Connected() && driver->compare(table.cDriver, Qt::CaseInsensitive) == 0))
        return false;

    // The old work area is given up only when the new one is open.
    if (!table.Use(*driver, table.cTable, OpenFailure::Quiet)) {
        // Use() was told to stay quiet, so the message comes from here. Connected() now tells
        // whether the old work area is still there, which decides the text.
        ErrorMsg(window.Widget(), Properize(tsLangString(Text::CannotOpenFile)),
                 table.Connected() ? Text::DriverKept : Text::NoDriverOpensTable);
        return false;
    }
    // The list of tables is rebuilt before NoteTablesChanged() compiles the expressions, because
    // these reach fields by number.
    table.SetDfltIndex();
    SourceOf(table).RebuildTableList();
    NoteTablesChanged(SourceOf(table));
    return true;
}

} // namespace tessaly
