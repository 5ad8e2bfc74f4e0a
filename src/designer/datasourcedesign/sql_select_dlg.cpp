/*
 * Lets the user edit the clauses of one SQL query as separate texts and builds a whole statement
 * from them. The constructor copies the query's clauses into the edits, which hold the state from
 * then on, and the public getters hand the results to the caller. Showing and testing both go
 * through StatementText(), which can add the filter and sort order of the data source, so the
 * statement may say more than the edits do. The query still supplies columns, tables and
 * connection, and must outlive the dialog.
 */
#include "designer/datasourcedesign/sql_select_dlg.h"

#include "designer/datasourcedesign/source_owner.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_field.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/expressions/expression_request.h"
#include "engine/model/base_section.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/datasources.h"
#include "engine/support/texts/source_design.h"
#include "platform/odbc/sql_statement.h"
#include "platform/runtime/text_rules.h"
#include "ui/forms/wait_pointer.h"

#include <optional>

namespace tessaly {
namespace {

using namespace forms;

constexpr Control clauseControls[] = {
    {"SelectText", Label, {8, 6, 38, 11}, Text::SqlSelect, AlignRight},
    {"ColEdit", MultiLineEdit, {53, 4, 220, 14}, OneLine},
    {"theFixedText5", Label, {278, 6, 14, 12}, " ,*", Bold},
    {"FromText", Label, {8, 24, 38, 11}, Text::SqlFrom, AlignRight},
    {"TablesEdit", MultiLineEdit, {53, 22, 234, 27}},
    {"WhereText", Label, {8, 54, 38, 11}, Text::SqlWhere, AlignRight},
    {"RelEdit", MultiLineEdit, {53, 52, 234, 28}},
    {"FilterBtn", Button, {5, 83, 44, 14}, Text::SqlFilter},
    {"FilterEdit", MultiLineEdit, {53, 83, 234, 27}},
    {"GroupBtn", Button, {5, 114, 44, 14}, Text::SqlGroupBy},
    {"GroupByEdit", MultiLineEdit, {53, 114, 234, 14}, OneLine},
    {"HavingBtn", Button, {5, 132, 44, 14}, Text::SqlHaving},
    {"HavingEdit", MultiLineEdit, {53, 132, 234, 14}, OneLine},
    {"SortBtn", Button, {5, 150, 44, 14}, Text::SqlOrderBy},
    {"SortEdit", MultiLineEdit, {53, 150, 234, 14}, OneLine},
    {"UnionBtn", Button, {5, 168, 44, 14}, Text::SqlUnion},
    {"UnionEdit", MultiLineEdit, {53, 168, 234, 27}},
    {"DistinctBtn", CheckBox, {52, 199, 43, 11}, Text::SqlDistinct},
    {"SelectAllBtn", CheckBox, {131, 199, 59, 11}, Text::SqlSelectAll},
    {"theFixedText6", Label, {190, 200, 8, 11}, "*", Bold},
    {"DelimText", Label, {219, 200, 53, 10}, Text::SqlDelimiter, AlignRight},
    {"DelimiterEdit", Edit, {275, 198, 12, 12}, Limit(1) | Centred},
    {"OkBtn", Button, {298, 22, 54, 14}, Text::Ok},
    {"CancelBtn", Button, {298, 41, 54, 14}, Text::Cancel},
    {"ShowBtn", Button, {298, 83, 54, 14}, Text::SqlShow, OpensDialog},
    {"TestBtn", Button, {298, 102, 54, 14}, Text::SqlTest},
};

constexpr Control viewerControls[] = {
    {"OkBtn", Button, {120, 147, 53, 14}, Text::Ok, Follows(50, 100, 0, 0)},
    {"SQLStatement", MultiLineEdit, {8, 7, 282, 133}, ReadOnly | GrowsWide | GrowsTall},
};

// Links a button with the edit whose text it builds and with the caption for the expression
// builder.
struct ClauseBuilder {
    const char* button;
    const char* edit;
    TextId caption;
};

// The edits for columns, FROM and WHERE have no entry, as no button builds their text.
constexpr ClauseBuilder clauseBuilders[] = {
    {"FilterBtn", "FilterEdit", Text::FilterCaption}, {"GroupBtn", "GroupByEdit", Text::SqlGroupBy},
    {"HavingBtn", "HavingEdit", Text::SqlHaving},     {"SortBtn", "SortEdit", Text::SortOrderCaption},
    {"UnionBtn", "UnionEdit", Text::SqlUnion},
};

/// Adds the filter and the sort order that the data source hands to its primary query.
void AddPushDown(SelectStatement& statement, tsSQLQuery& query)
{
    const tsDataSource& source = SourceOf(query);
    // Any other query of the data source keeps just the clauses that were typed for it.
    if (source.oPrimary.get() != &query)
        return;
    // A filter typed in the dialog wins: the pushed one is added only where there is none.
    if (statement.filter.isEmpty() && source.lOptimizeFilter)
        statement.AddPushedFilter(query.BuildOptimizedFilter(source.cFilterExp));

    // The sort order works the other way round: with lOptimizeSort set, a result that is not empty
    // replaces the typed order, while an empty one leaves it in place.
    const QString sort = source.lOptimizeSort ? query.BuildOptimizedSort(source.aSortOrder) : QString();
    if (!sort.isEmpty())
        statement.orderBy = sort;
}

/// Executes a statement without fetching a row, and answers the complaint if there is one.
std::optional<QString> TryStatement(const tsSQLQuery& query, const QString& text)
{
    // Without a connection nothing is executed, and the complaint names the driver.
    if (!query.Connected())
        return tsLangString(Text::QueryNotConnected) + query.cDriver;

    const WaitPointer waiting;
    SQLStatement statement(query.oConnection, text);
    // The statement really runs, so the limit of one row keeps the test of a large query small. It
    // has to be set before Execute().
    statement.SetStatementOption(SQLStatementOption::MaxRows, 1);
    if (statement.Execute() != SQLResult::Failure)
        return std::nullopt;
    // A failure without details gives an empty text and not nullopt, because the caller recognises
    // failure by the presence of a value.
    return statement.ErrInfo() ? statement.ErrInfo()->ErrorMessage() : QString();
}

} // namespace

constexpr FormTable tsSQLSelectDialog{
    "tsSQLSelectDialog", {360, 214}, Text::SqlCaption, clauseControls, "Configuring SQL Sources"};
constexpr FormTable tsShowSQLDialog{
    "tsShowSQLDialog", {298, 170}, Text::SqlCaption, viewerControls, "Configuring SQL Sources"};

tsSQLSelectDlg::tsSQLSelectDlg(QWidget* owner, tsSQLQuery& query)
    : DialogWindow(tsSQLSelectDialog, owner), query_(query)
{
    // Each control loaded here has a getter that reads it back. A new clause needs both, and a
    // place in StatementText() as well.
    SetChecked("DistinctBtn", query.lSQLDistinct);
    SetChecked("SelectAllBtn", query.lSQLSelectAll);
    SetTextValue("ColEdit", query.cSQLUserCols);
    SetTextValue("TablesEdit", query.cSQLFrom);
    SetTextValue("RelEdit", query.cSQLWhere);
    SetTextValue("FilterEdit", query.cSQLFilter);
    SetTextValue("GroupByEdit", query.cSQLGroupBy);
    SetTextValue("HavingEdit", query.cSQLHaving);
    SetTextValue("SortEdit", query.cSQLOrderBy);
    SetTextValue("UnionEdit", query.cSQLUnion);
    SetTextValue("DelimiterEdit", query.cSQLColDelim);

    for (const ClauseBuilder& builder : clauseBuilders)
        WhenClicked(builder.button, [this, builder] { BuildClause(builder.edit, builder.caption); });
    // Tied only after DelimiterEdit has its text: the handler rebuilds the FROM and WHERE edits,
    // and running it while they are loaded would replace the clauses stored in the query.
    WhenChanged("DelimiterEdit", [this] { OnDelimiterChanged(); });
    WhenClicked("ShowBtn", [this] { tsShowSQLDlg(this, StatementText(true)).Show(); });
    WhenClicked("TestBtn", [this] { OnTestBtn(); });
}

QString tsSQLSelectDlg::Trimmed(const char* edit) const
{
    return TrimBlanks(TextValue(edit)).toString();
}

// Takes the texts as they stand in the edits, while the public getters trim them. The viewer asks
// for line breaks; the test sends the statement without them.
QString tsSQLSelectDlg::StatementText(bool lineBreaks) const
{
    SelectStatement statement{
        .selectAll = SelectAll(),
        .lineBreaks = lineBreaks,
        .distinct = Distinct(),
        .userColumns = TextValue("ColEdit"),
        .fields = FieldList(query_.Columns().begin(), query_.Columns().end()),
        .from = TextValue("TablesEdit"),
        .where = TextValue("RelEdit"),
        .filter = TextValue("FilterEdit"),
        .groupBy = TextValue("GroupByEdit"),
        .having = TextValue("HavingEdit"),
        .unionWith = TextValue("UnionEdit"),
        .orderBy = TextValue("SortEdit"),
        .delimiter = TextValue("DelimiterEdit"),
    };
    // Comes last because it looks at the typed filter to decide whether to add the pushed one.
    AddPushDown(statement, query_);
    return CreateSQLSelectStatement(statement);
}

// Opens the expression builder on the text of one edit, with the query as its table and with
// functions and variables hidden.
void tsSQLSelectDlg::BuildClause(const char* edit, TextId caption)
{
    const ExpressionRequest request{.caption = tsLangString(caption),
                                    .section = SectionOf(SourceOf(query_)),
                                    .expression = TextValue(edit),
                                    .validate = false,
                                    .askIfInvalid = true,
                                    .showFunctions = false,
                                    .showVariables = false,
                                    .table = &query_};
    // No value leaves the edit as it was, while an empty text is a value and clears it.
    if (const auto clause = CurrentPrompts().BuildExpression(this, request))
        SetTextValue(edit, *clause);
}

// Both texts are generated afresh from the tables of the query, so anything typed into these two
// edits before is replaced. The new delimiter is passed along because query_ still holds the old
// one.
void tsSQLSelectDlg::OnDelimiterChanged()
{
    const QString delimiter = TextValue("DelimiterEdit");
    SetTextValue("TablesEdit", CreateFromClause(query_.oPrimary.get(), delimiter));
    SetTextValue("RelEdit", CreateTableWhereClause(query_.oPrimary.get(), delimiter));
}

void tsSQLSelectDlg::OnTestBtn()
{
    if (const auto complaint = TryStatement(query_, StatementText(false)))
        ErrorMsg(this, Text::SqlSelect, *complaint);
    else
        InfoMsg(this, Text::SqlSelect, Text::SqlAccepted);
}

// The text is fixed when the viewer is made, so the dialog above makes a new one for each click on
// its button.
tsShowSQLDlg::tsShowSQLDlg(QWidget* owner, const QString& statement) : DialogWindow(tsShowSQLDialog, owner)
{
    SetTextValue("SQLStatement", statement);
}

} // namespace tessaly
