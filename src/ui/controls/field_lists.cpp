/*
 * Fills the lists of tables and fields and reads the choice back. The name from `ChosenTable` is
 * the filter for `__SetFields`, and `FieldAt` recovers the field stored with a row.
 */
#include "ui/controls/field_lists.h"

#include "engine/support/language.h"
#include "ui/forms/dialog_units.h"

#include <algorithm>

namespace tessaly {

void __SetFields(const FieldList& fields, ListControl list, const QString& tableName)
{
    list.Clear();
    for (const auto& field : fields) {
        // The dot keeps table "Order" from also matching "Orders.Id".
        if (tableName.isEmpty() || field->cAbsName.startsWith(tableName + u'.'))
            list.Add(field->cAbsName, QVariant::fromValue(field));
    }
    list.SelectRow(0);
}

QFont FieldListFont(const FieldList& fields)
{
    constexpr qsizetype longestPlainName = 20;
    QFont font = DialogFont();
    // One name of 21 characters is enough to make the whole list's font a pixel smaller.
    if (std::ranges::any_of(fields,
                            [](const auto& field) { return field->cAbsName.size() > longestPlainName; }))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

std::shared_ptr<ExpressionField> FieldAt(const ListControl& list, int row)
{
    return list.ValueAt(row).value<std::shared_ptr<ExpressionField>>();
}

void FillTables(const std::vector<ExpressionTable*>& tables, ListControl list)
{
    list.Clear();
    for (const ExpressionTable* table : tables)
        list.Add(table->cAbsName, table->cAbsName);
    // Has no value of its own, so `ChosenTable` gives an empty name, which `__SetFields` takes as
    // no filter.
    list.Add(tsLangString(Text::AllTables));
    list.SelectRow(0);
}

QString ChosenTable(const ListControl& list)
{
    return list.CurrentValue().toString();
}

} // namespace tessaly
