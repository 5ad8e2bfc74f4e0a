/*
 * Builds the text of SELECT statements from a table tree, a field list and ready clause texts. The
 * FROM clause and the join conditions belong together: `CreateFromClause` and
 * `CreateTableWhereClause` make the same test on the tree, so that the conditions end up either in
 * WHERE or in ON, never in both. The caller puts their results into a `SelectStatement`, may add a
 * pushed filter, and then has the clauses put in order by `CreateSQLSelectStatement`.
 */
#include "engine/datasources/sql/statement_text.h"

#include "engine/datasources/sql/sql_field.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/datasources/table_tree.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A delimiter inside the name is doubled, so with a double quote the name a"b becomes "a""b". A
// blank delimiter is not doubled, as that would multiply the spaces in the name, but it is still
// put around it.
QString Quoted(QString name, const QString& delimiter)
{
    if (!IsBlank(delimiter))
        name.replace(delimiter, delimiter + delimiter);
    return delimiter + name + delimiter;
}

/// Catalogue, owner and table are quoted one by one.
QString QualifiedName(const QString& table, const QString& delimiter)
{
    QStringList parts = table.split(u'.');
    for (QString& part : parts)
        part = Quoted(part, delimiter);
    return parts.join(u'.');
}

QString Declaration(const tsSQLTable& table, const QString& delimiter)
{
    const QString name = QualifiedName(table.cTable, delimiter);
    return table.cAlias.isEmpty() ? name : name + u' ' + Quoted(table.cAlias, delimiter);
}

QString ColumnOf(const tsSQLTable& table, const QString& column, const QString& delimiter)
{
    // Once a table has an alias, SQL knows it in the statement by that alias, so the column must
    // not be put behind the table's name.
    const QString reference =
        table.cAlias.isEmpty() ? QualifiedName(table.cTable, delimiter) : Quoted(table.cAlias, delimiter);
    return reference + u'.' + Quoted(column, delimiter);
}

QStringList ListItems(const QString& list)
{
    // Splitting an empty text would give one empty item, and with it a condition on a column
    // without a name.
    return list.isEmpty() ? QStringList() : list.split(u',');
}

// The three lists are read in step and the shortest sets the number: two columns on either side
// but one operator give one condition. The parent's column stands on the left, which matters for
// operators such as "<".
QStringList JoinConditions(const tsSQLTable& parent, const tsSQLTable& table, const QString& delimiter)
{
    const QStringList parentColumns = ListItems(table.cParentExp);
    const QStringList operators = ListItems(table.cRelOp);
    const QStringList columns = ListItems(table.cRelationExp);

    QStringList conditions;
    for (qsizetype i = 0; i < std::min({parentColumns.size(), operators.size(), columns.size()}); ++i) {
        conditions.append(ColumnOf(parent, parentColumns[i], delimiter) + u' ' + operators[i] + u' ' +
                          ColumnOf(table, columns[i], delimiter));
    }
    return conditions;
}

/// Calls `visit` with each table below the root, in the order of the statement, and with its parent.
template <class Visit>
void ForEachJoin(const tsSQLTable& parent, const Visit& visit)
{
    for (const auto& table : parent.aChildTables) {
        // Visiting a table before its children means that its name is already in the statement
        // when their ON conditions refer to it.
        visit(parent, *table);
        ForEachJoin(*table, visit);
    }
}

// The root's own join type is not looked at, and a root without children counts as inner. An empty
// or unknown type counts as not inner here, though `JoinKeyword` writes it as INNER JOIN.
bool HasOnlyInnerJoins(const tsSQLTable& root)
{
    return std::ranges::all_of(root.aChildTables, [](const auto& table) {
        return table->cJoinType == innerJoin && HasOnlyInnerJoins(*table);
    });
}

QString JoinKeyword(const QString& joinType)
{
    if (joinType == fullOuterJoin)
        return "FULL OUTER JOIN";
    if (joinType == rightOuterJoin)
        return "RIGHT OUTER JOIN";
    return joinType == leftOuterJoin ? "LEFT OUTER JOIN" : "INNER JOIN";
}

/// The tables as a list.
QString CreateSQL1FromClause(const tsSQLTable& root, const QString& delimiter)
{
    QStringList tables;
    ForEachNode(root, [&](const tsSQLTable& table) { tables.append(Declaration(table, delimiter)); });
    return tables.join(", ");
}

/// The tables with JOIN and ON. One that has no conditions is left out.
QString CreateSQL2FromClause(const tsSQLTable& root, const QString& delimiter)
{
    QString text;
    bool rootWritten = false;
    ForEachJoin(root, [&](const tsSQLTable& parent, const tsSQLTable& table) {
        const QStringList conditions = JoinConditions(parent, table, delimiter);
        if (conditions.isEmpty())
            return;
        // The root is declared once, in front of the first table with conditions that is joined to
        // it directly. The parent is tested first, so that a deeper table does not use up the
        // flag.
        if (&parent == &root && !std::exchange(rootWritten, true))
            text += Declaration(root, delimiter) + u' ';
        text += JoinKeyword(table.cJoinType) + u' ' + Declaration(table, delimiter) + " ON (" +
                conditions.join(" and ") + ")  ";
    });
    return text;
}

QString SelectList(const SelectStatement& statement)
{
    const bool userColumns = !IsBlank(statement.userColumns);
    if (statement.selectAll)
        return userColumns ? statement.userColumns + ",*" : "*";
    const QString generated = CreateColClause(statement.fields, statement.delimiter);
    // An empty list would not be valid SQL, so the star stands in when no column is used.
    if (!userColumns)
        return statement.plain || generated.isEmpty() ? "*" : generated;
    return statement.userColumns.trimmed() + (generated.isEmpty() ? QString() : ", " + generated);
}

} // namespace

void SelectStatement::AddPushedFilter(const QString& pushed)
{
    if (IsBlank(pushed))
        return;
    // AND binds more tightly than OR. With "a=1 or b=2" in `where` and "c=3" pushed, the statement
    // reads WHERE (a=1 or b=2) AND (c=3); without the parentheses a=1 alone would let a row
    // through.
    if (!IsBlank(where))
        where = u'(' + where + u')';
    // An earlier filter is kept behind the new one: "d=4" becomes "(c=3) and (d=4)".
    filter = u'(' + pushed + u')' + (IsBlank(filter) ? QString() : " and (" + filter + u')');
}

// The clauses come in the order that SQL demands. Each ends with a space, so they stay apart when
// no line breaks are wanted.
QString CreateSQLSelectStatement(const SelectStatement& statement)
{
    QString text = statement.distinct && !statement.plain ? "SELECT DISTINCT " : "SELECT ";
    text += SelectList(statement) + u' ';

    const QString lineBreak = statement.lineBreaks ? "\r\n" : "";
    const auto add = [&](const char* keyword, const QString& clause) {
        if (!IsBlank(clause))
            text += lineBreak + keyword + u' ' + clause + u' ';
    };
    text += lineBreak + "FROM " + statement.from + u' ';
    add("WHERE", statement.where);
    if (statement.plain)
        return text;

    // The filter continues the WHERE clause if there is one and otherwise has to open it.
    add(IsBlank(statement.where) ? "WHERE" : "AND", statement.filter);
    add("GROUP BY", statement.groupBy.trimmed());
    if (!IsBlank(statement.groupBy))
        add("HAVING", statement.having.trimmed());
    add("UNION", statement.unionWith.trimmed());
    if (!IsBlank(statement.orderBy))
        text += lineBreak + "ORDER BY " + statement.orderBy;
    return text;
}

QString CreateColumnStatement(const QString& table, const QString& column, const QString& delimiter)
{
    // Both names are filled in by one call, so a "%2" within the table's name is not taken for a
    // place marker.
    return QString("SELECT %1.%2 FROM %1").arg(QualifiedName(table, delimiter), Quoted(column, delimiter));
}

QString CreateColClause(const FieldList& fields, const QString& delimiter)
{
    QStringList columns;
    for (const auto& field : fields) {
        // Fields of other classes give null here and are passed over, as are SQL fields that are
        // not used.
        const auto* column = dynamic_cast<const tsSQLField*>(field.get());
        if (column && column->lUsed)
            columns.append(QualifiedColumn(*column, delimiter));
    }
    return columns.join(", ").trimmed();
}

QString QualifiedColumn(const tsSQLField& field, const QString& delimiter)
{
    return field.oSQLTable ? ColumnOf(*field.oSQLTable, field.cName, delimiter)
                           : Quoted(field.cName, delimiter);
}

// Counts the commas outside quotes and parentheses, plus one. In "f(a, b), 'x,y', [c,d]" two
// commas qualify, which makes three items.
int CalcUserColumns(const QString& userColumns)
{
    if (IsBlank(userColumns))
        return 0;
    int count = 1;
    int depth = 0;
    QChar closingQuote;
    for (const QChar character : userColumns) {
        // While a quote is open, everything up to its closing character is skipped, including
        // parentheses, which would otherwise upset `depth`.
        if (!closingQuote.isNull()) {
            // A doubled quote ends the text and opens it again at once, which comes to the same.
            if (character == closingQuote)
                closingQuote = {};
            continue;
        }
        switch (character.unicode()) {
        case u'\'':
        case u'"':
        case u'`': closingQuote = character; break;
        case u'[': closingQuote = u']'; break;
        case u'(': ++depth; break;
        case u')': --depth; break;
        case u',': count += depth == 0; break;
        default: break;
        }
    }
    return count;
}

QString CreateFromClause(const tsSQLTable* root, const QString& delimiter)
{
    if (!root)
        return {};
    const auto create = HasOnlyInnerJoins(*root) ? CreateSQL1FromClause : CreateSQL2FromClause;
    return create(*root, delimiter).trimmed();
}

QString CreateTableWhereClause(const tsSQLTable* root, const QString& delimiter)
{
    if (!root || !HasOnlyInnerJoins(*root))
        return {};
    QStringList conditions;
    // A table without conditions adds nothing here but is still in the list, so it is combined
    // with every row of the others.
    ForEachJoin(*root, [&](const tsSQLTable& parent, const tsSQLTable& table) {
        conditions += JoinConditions(parent, table, delimiter);
    });
    return conditions.join(" and ").trimmed();
}

} // namespace tessaly
