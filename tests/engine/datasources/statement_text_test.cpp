#include "engine/datasources/field_names.h"
#include "engine/datasources/sql/sql_field.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/datasources/sql/statement_text.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

tsSQLTable& Join(tsSQLTable& parent, const QString& name, const QString& own, const QString& theirs,
                 const QString& operators)
{
    auto& table = *parent.aChildTables.emplace_back(std::make_unique<tsSQLTable>(nullptr, &parent));
    table.cTable = name;
    table.cJoinType = innerJoin;
    table.cRelationExp = own;
    table.cParentExp = theirs;
    table.cRelOp = operators;
    return table;
}

TEST(StatementText, ClausesAreJoinedAsTheyAre)
{
    tsSQLTable table;
    table.cTable = "t";
    const auto used = std::make_shared<tsSQLField>(&table, "a");
    used->lUsed = true;
    const FieldList fields{used, std::make_shared<tsSQLField>(&table, "unused")};

    const std::pair<SelectStatement, const char*> cases[] = {
        {{.from = "t", .having = "h"}, "SELECT * FROM t "},
        {{.distinct = true, .userColumns = " x, y ", .fields = fields, .from = "t", .delimiter = "`"},
         "SELECT DISTINCT x, y, `t`.`a` FROM t "},
        {{.selectAll = true, .userColumns = "x ", .fields = fields, .from = "t", .filter = "f"},
         "SELECT x ,* FROM t WHERE f "},
        {{false, false, true, false, "", fields, "t", "a OR b", "f", " g ", " h ", " u ", "o", ""},
         "SELECT t.a \r\nFROM t \r\nWHERE a OR b \r\nAND f \r\nGROUP BY g \r\nHAVING h \r\nUNION u \r\nORDER "
         "BY o"},
        {{true, false, false, true, "", fields, "t", "w", "f", "g", "h", "u", "o", ""},
         "SELECT * FROM t WHERE w "},
    };
    for (const auto& [statement, text] : cases)
        EXPECT_EQ(CreateSQLSelectStatement(statement), text);

    SelectStatement pushed{.from = "t", .where = "a OR b", .filter = "c OR d"};
    pushed.AddPushedFilter("e OR f");
    EXPECT_EQ(CreateSQLSelectStatement(pushed), "SELECT * FROM t WHERE (a OR b) AND (e OR f) and (c OR d) ");
}

TEST(StatementText, OneOuterJoinTurnsTheListOfTablesIntoJoins)
{
    tsSQLTable root;
    root.cTable = "s.a";
    tsSQLTable& b = Join(root, "b", "x,y,z", "p,q", "=,<>");
    b.cAlias = "B1";
    tsSQLTable& c = Join(b, "c", "k", "k", ">=");
    EXPECT_EQ(CreateFromClause(&root, "`"), "`s`.`a`, `b` `B1`, `c`");
    EXPECT_EQ(CreateTableWhereClause(&root, ""), "s.a.p = B1.x and s.a.q <> B1.y and B1.k >= c.k");

    for (const auto& [type, keyword] :
         {std::pair{"2", "FULL OUTER"}, {"3", "RIGHT OUTER"}, {"4", "LEFT OUTER"}}) {
        c.cJoinType = type;
        EXPECT_EQ(CreateFromClause(&root, ""), "s.a INNER JOIN b B1 ON (s.a.p = B1.x and s.a.q <> B1.y)  " +
                                                   QString(keyword) + " JOIN c ON (B1.k >= c.k)");
        EXPECT_EQ(CreateTableWhereClause(&root, ""), "");
    }
    EXPECT_EQ(CreateFromClause(nullptr, ""), "");
}

TEST(StatementText, ANameCannotEndItsQuotes)
{
    tsSQLTable root;
    root.cTable = "a`; DROP";
    Join(root, "b", "x`", "y", "=").cAlias = "`";
    EXPECT_EQ(CreateFromClause(&root, "`"), "`a``; DROP`, `b` ````");
    EXPECT_EQ(CreateTableWhereClause(&root, "`"), "`a``; DROP`.`y` = ````.`x```");
    EXPECT_EQ(QualifiedColumn(tsSQLField(&root, "a b"), " "), " a`; DROP . a b ");
}

TEST(StatementText, UserColumnsAreCountedOutsideParenthesesAndQuotes)
{
    for (const auto& [text, count] :
         {std::pair{" ", 0}, {"max(a, b), c", 2}, {"'it''s, (', \"a,b\", [c,d], `e)`, f", 5}})
        EXPECT_EQ(CalcUserColumns(text), count) << text;
}

TEST(StatementText, TableNamesAreSplitAsTheDataSourceWritesThem)
{
    EXPECT_EQ(SplitTableName("sales.dbo.orders", ".", false), (SQLTableName{"sales", "dbo", "orders"}));
    EXPECT_EQ(SplitTableName("dbo.orders", ".", false), (SQLTableName{"", "dbo", "orders"}));
    EXPECT_EQ(SplitTableName("orders", "", false), (SQLTableName{"", "", "orders"}));
    EXPECT_EQ(SplitTableName("sales:orders", ":", false), (SQLTableName{"sales", "", "orders"}));
    EXPECT_EQ(SplitTableName("scott.emp:remote", ":", true), (SQLTableName{"remote", "scott", "emp"}));
}

TEST(FieldNames, EachMatcherTakesItsOwnFormsOfName)
{
    FieldList fields;
    for (const char* name : {"T.A", "Dbo.T.B", "T.Unit Price"})
        fields.push_back(std::make_shared<tsSQLField>(nullptr, "#", name));
    const auto replaced = [&](FieldMatcher matcher) {
        return ReplaceFieldNames(u"t.a+T.AB+dbo.t.b+t.unit price+'T.A'", fields, matcher,
                                 [](const ExpressionField& field) { return field.cName; });
    };
    EXPECT_EQ(replaced(OF_Search4RDDField), "#+T.AB+dbo.t.b+t.unit price+'T.A'");
    EXPECT_EQ(replaced(ExpBlk_Search4LocalField), "#+T.AB+#+t.unit price+'T.A'");
    EXPECT_EQ(replaced(OF_Search4SQLField), "#+T.AB+#+#+'T.A'");
}

} // namespace
} // namespace tessaly::test
