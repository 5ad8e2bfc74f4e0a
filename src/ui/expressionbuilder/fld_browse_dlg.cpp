/*
 * Shows what one field holds: a line on its type and size, and a list of its first values.
 * BrowseField finds the field's table and opens the dialog, whose constructor does all the reading
 * through one FieldCursor before anything is shown. After that only the Close button has work to
 * do.
 */
#include "ui/expressionbuilder/fld_browse_dlg.h"

#include "engine/datasources/sql/sql_field.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/expressions/result_type.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/expression_builder.h"
#include "ui/expressionbuilder/field_cursor.h"
#include "ui/forms/line_breaks.h"
#include "ui/forms/wait_pointer.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"Info", Label, {4, 5, 214, 10}, GrowsWide},
    {"TheListBox1", ListBox, {4, 17, 214, 154}, GrowsWide | GrowsTall},
    {"CloseBtn", Button, {164, 176, 54, 14}, Text::Close, Default | MovesRight | MovesDown},
};

// An SQL column knows its table; for other fields the name is what precedes the last dot, so
// "A.B.C" gives "A.B".
QString TableNameOf(const ExpressionField& field)
{
    const auto* column = dynamic_cast<const tsSQLField*>(&field);
    return column && column->oSQLTable ? column->oSQLTable->cAbsName : field.cAbsName.section(u'.', 0, -2);
}

} // namespace

constexpr FormTable tsFldBrowseDialog{
    "tsFldBrowseDialog", {226, 195}, {}, controls, "Tessaly's Expression Builder"};

tsFldBrowseDlg::tsFldBrowseDlg(QWidget* owner, const QString& tableName, const QString& fieldName,
                               const std::optional<TableOrigin>& table)
    : DialogWindow(tsFldBrowseDialog, owner)
{
    WhenClicked("CloseBtn", [this] { EndDialog(Rejected); });
    // A table unknown to the section leaves a single line in the list instead of values, and no
    // title or description.
    if (!table) {
        List("TheListBox1").Add(tsLangString(Text::InvalidValue));
        return;
    }
    setWindowTitle((table->oConnection ? fieldName : tableName + u'.' + fieldName).trimmed());

    // Lasts until the constructor returns, so it covers both the opening and the reading.
    const WaitPointer waiting;
    const auto cursor = OpenFieldCursor(*table, fieldName);
    ListValues(*cursor);
    if (const auto field = cursor->Description())
        DisplayInfo(*field);
}

void tsFldBrowseDlg::ListValues(FieldCursor& cursor)
{
    ListControl list = List("TheListBox1");
    // The count is checked here as well because the limit given to a database does not bind a DBF
    // file, which could be far longer.
    for (; !cursor.EoF() && list.Count() < FieldCursor::mostValues; cursor.Skip()) {
        const QString value = OnOneLine(cursor.FieldGetFormatted());
        // A value of nothing but blanks is shown this way too, so that its row is not mistaken for
        // an empty line.
        list.Add(value.trimmed().isEmpty() ? "<null>" : value);
    }
}

void tsFldBrowseDlg::DisplayInfo(const FieldInfo& field)
{
    const auto figure = [](TextId name, int value) {
        return QString(",  %1 = %2").arg(tsLangString(name)).arg(value);
    };
    // The enumerator's own value is the type letter that the conversion expects.
    QString info = TsConvertTypeToText(QLatin1Char(static_cast<char>(field.type)));
    if (field.type != FieldType::Memo)
        info += figure(Text::BrowsedFieldLength, field.length);
    if (field.type == FieldType::Numeric)
        info += figure(Text::BrowsedFieldDecimals, field.decimals);
    SetTextValue("Info", info);
}

void BrowseField(QWidget* owner, const ExpressionScope& section, const ExpressionField& field)
{
    const QString tableName = TableNameOf(field);
    // The dialog is a temporary and is destroyed as soon as Show returns.
    tsFldBrowseDlg(owner, tableName, field.cName, section.TableType(tableName)).Show();
}

} // namespace tessaly
