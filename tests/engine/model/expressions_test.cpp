/*
 * Checks how expression texts become blocks and how report variables get and keep their values.
 * Known names in a text are rewritten to function calls, and what compiles depends on what the
 * section can see. ExpBlk answers a bad text with an empty block and no prompt, while
 * Connect2Source compiles the whole report, reports each failure and leaves a fallback. The
 * variable tests then reset and update by hand, and the last test runs the expression builder with
 * scripted answers.
 */
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/expressions/evaluation.h"
#include "engine/expressions/expression_request.h"
#include "engine/model/fixed_names.h"
#include "engine/model/name_rewriter.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/model.h"
#include "harness/expressions.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"

#include <QScopeGuard>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rewrites to the text it was given, so a result shows which of several fields was matched.
struct FakeField final : ExpressionField {
    FakeField(const char* name, const char* call) : call(call) { cAbsName = name; }
    QString MacroExpression() const override { return call; }
    QString call;
};

TEST(SectionCompiler, RewritesOnlyWholeNamesOutsideQuotes)
{
    tsVariable total(12);
    total.cName = "Total";
    total.nIniPos = 3;
    tsSQLQuery query;
    query.cAbsName = "Orders";
    // The first two names differ only in case, so the first must win and parents() must not
    // appear. The variable and the query are passed by address and must outlive this object.
    const KnownNames names{{std::make_shared<FakeField>("A.Qty", "own()"),
                            std::make_shared<FakeField>("A.QTY", "parents()"),
                            std::make_shared<FakeField>("a.b.c.d", "four()"),
                            std::make_shared<FakeField>("v.w.x.y.z", "five()")},
                           {&total},
                           &query};
    const QString column = QString("TSDSGetField(%1,-3)").arg(query.nID);

    // Names match whole and in any case: TOTAL becomes tsVarValue(12,3) from the number 12 and
    // position 3 above, but Totals stays. A name of four dotted parts is matched, one of five is
    // not. All three quote styles hide their content. A column call needs its closing bracket, and
    // either no table or the query's name in quotes.
    const std::pair<QString, QString> cases[] = {
        {"a.qty*2+TOTAL", "own()*2+tsVarValue(12,3)"},
        {"A.Qty>1.and.Total>A.Qty", "own()>1.and.tsVarValue(12,3)>own()"},
        {"Qty + A.Qty2 + Totals", "Qty + A.Qty2 + Totals"},
        {R"("A.Qty " + ' Total' + [ Total ])", R"("A.Qty " + ' Total' + [ Total ])"},
        {"a.b.c.d+v.w.x.y.z", "four()+v.w.x.y.z"},
        {"tssqlcol( 3 )+1", column + "+1"},
        {"TsSQLCol ('orders', 3)", column},
        {"TsSQLCol(items, 3)", "TsSQLCol(items, 3)"},
        {"TsSQLCol(3", "TsSQLCol(3"},
        {"TsSQLCol", "TsSQLCol"},
    };
    for (const auto& [expression, rewritten] : cases)
        EXPECT_EQ(RewriteNames(expression, names), rewritten);
}

TEST(SectionCompiler, EachKindOfSectionSeesItsOwnNames)
{
    ReportDocument report;
    tsSection& parent = AddSection(report, "CUSTOMER.DBF");
    tsSection& child = AddTriggeredSection(parent, "ORDERS.DBF", {});
    tsSection& title = AddTitleSection(report);
    tsSection& inTitle = AddEmbeddedSection(Band(title, BandType::Body), "ITEMS.DBF", {0, 0, 96, 96});
    tsSection& summary = AddSummarySection(report);
    AddVariable(parent, "ofParent", "1");
    AddVariable(child, "ofChild", "1");
    AddVariable(title, "ofTitle", "1");
    AddVariable(summary, "ofSummary", "1");
    ASSERT_TRUE(report.Connect2Source());

    // A name counts as known when it compiles on its own in that section.
    const auto known = [](tsSection& section) {
        QStringList names;
        for (const char* name : {"CUSTOMER.COMPANY", "ORDERS.AMOUNT", "ITEMS.QTY", "ofParent", "ofChild",
                                 "ofTitle", "ofSummary"})
            if (section.ExpBlk(name))
                names << name;
        return names.join(' ');
    };
    // A parent sees its child's variables but not its table; a child sees its parent's table but
    // not its variables.
    EXPECT_EQ(known(parent), "CUSTOMER.COMPANY ofParent ofChild");
    EXPECT_EQ(known(child), "CUSTOMER.COMPANY ORDERS.AMOUNT ofChild");
    // Title and summary see the variables of other sections but not their own. The section inside
    // the title sees the same tables as the title, but no variables.
    EXPECT_EQ(known(title), "CUSTOMER.COMPANY ORDERS.AMOUNT ITEMS.QTY ofParent ofChild ofSummary");
    EXPECT_EQ(known(inTitle), "CUSTOMER.COMPANY ORDERS.AMOUNT ITEMS.QTY");
    EXPECT_EQ(known(summary), "ofParent ofChild ofTitle");

    EXPECT_EQ(title.Tables().size(), 4u);
    EXPECT_EQ(child.TableType("CUSTOMER").value().cDriver, "DBFNTX");
    EXPECT_FALSE(parent.TableType("ORDERS"));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(SectionCompiler, BareNamesAndRecNoReferToThePrimaryTable)
{
    ReportDocument report;
    AddSection(report, "CUSTOMER.DBF");
    tsSection& orders = AddSection(report, "ORDERS.DBF");
    ASSERT_TRUE(report.Connect2Source());
    // Compiled before the source moves and evaluated after it. One skip leads to record 2, and
    // RecNo() must count in ORDERS although the CUSTOMER section was added first.
    const Block same = orders.ExpBlk("AMOUNT == ORDERS.AMOUNT .and. RecNo() == 2");

    orders.PrepareData(false);
    orders.DataSource()->SkipNext();

    EXPECT_EQ(same(), Value(true));
}

TEST(SectionCompiler, FailsInSilence)
{
    ReportDocument report;
    tsSection& section = AddSection(report);
    for (const char* text :
         {"", " \t\r\n", "1 +", "Unknown", "'a' / 2", "TsSQLCol(1)", "tsVarValue(9999, 1)"})
        EXPECT_FALSE(section.ExpBlk(text)) << text;
    // The number belongs to a real section, but one without a variable at position 1.
    EXPECT_FALSE(section.ExpBlk(QString("tsVarValue(%1, 1)").arg(section.nID)));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(SectionCompiler, ABlockThatOutlivesItsSectionFails)
{
    ReportDocument report;
    AddVariable(AddSection(report), "A", "1");
    const Block block = report.Section()->ExpBlk("A");

    report.DestroySections();
    // The new variable takes the place of the old one, first in the first section, so a block that
    // went by position alone would return 2.
    AddVariable(AddSection(report), "Stranger", "2");
    report.ValidateExpressions();

    EXPECT_EQ(ExecuteCodeBlock(block), Value());
}

TEST(Compiling, VariablesHaveValuesBeforeAnythingThatNamesThemIsTried)
{
    ReportDocument report;
    tsSection& parent = AddSection(report);
    // Uses Later, declared after it, and OfChild from a child section, so their initial values
    // must be set before this text is tried.
    AddVariable(parent, "Sum", "0", "Sum + Later + OfChild");
    AddVariable(parent, "Later", "5");
    AddVariable(AddTriggeredSection(parent, {}, "Sum > 100"), "OfChild", "2");
    AddField(Band(AddTitleSection(report), BandType::Body), "Sum + OfChild");
    AddField(Band(AddSummarySection(report), BandType::Body), "Sum + OfChild");

    ASSERT_TRUE(report.Connect2Source());
    parent.aVars[0].Update();

    EXPECT_THAT(Prompted().Shown(), IsEmpty());
    // One update gives 0 + 5 + 2.
    EXPECT_EQ(parent.GetVariableValue("Sum"), Value(7));
}

TEST(Compiling, EachBadExpressionIsReportedOnceAndHasItsFallback)
{
    ReportDocument report;
    tsSection& section = AddSection(report);
    AddVariable(section, "A", "badInitial", "badUpdate");
    tsBand& body = Band(section, BandType::Body);
    // Compiles, but gives a number where a condition is needed.
    body.cEjectWhen = "1 + 1";
    body.cPrintWhen = "badCondition";
    AddGroup(section, "G", "badKey");
    // A section inside another is compiled before it, and once only.
    AddVariable(AddTriggeredSection(section, {}, "badTrigger"), "B", "badOfChild");
    section.cPrintWhen = "'text'";

    ASSERT_TRUE(report.Connect2Source());

    QStringList causes;
    for (const QString& error : Prompted().errors)
        causes << error.section(u'\r', -1);
    const auto cause = [](TextId complaint, const char* text) { return tsLangString(complaint) + text; };
    // The child's variable comes first, as its section is compiled first. Its trigger is reported
    // among the parent's expressions, after the group key and before the parent's own print
    // condition.
    EXPECT_THAT(causes,
                ElementsAre(cause(Text::BadInitialExpression, "badOfChild"),
                            cause(Text::BadInitialExpression, "badInitial"),
                            cause(Text::BadUpdateExpression, "badUpdate"), cause(Text::BadEjectWhen, "1 + 1"),
                            cause(Text::BadPrintWhen, "badCondition"),
                            cause(Text::BadGroupExpression, "badKey"), cause(Text::BadTrigger, "badTrigger"),
                            cause(Text::BadPrintWhen, "'text'")));
    // A bad eject condition leaves no block, a bad print condition lets the band print, and a bad
    // group key becomes a constant, so it does not change from record to record.
    EXPECT_FALSE(body.bEjectWhenBlk);
    EXPECT_TRUE(body.OK2Print());
    EXPECT_EQ(section.aGroups[0].bBlk(), Value(true));
}

/// Which of a report, a section, a page and a group variable a step resets, such as "-SPG".
QString ResetBy(const std::function<void(tsVariable&)>& step)
{
    QString reset;
    for (const QString& point : {RESET_AT_REPORT(), RESET_AT_SECTION(), RESET_AT_PAGE(), QString("Group")}) {
        tsVariable variable(0);
        variable.cReset = point;
        variable.ReportReset();
        // A marker: if the step leaves nil in its place, the step has reset the variable.
        variable.uValue = 1;
        step(variable);
        // The letter comes from the stored word, not the displayed text, so it stays the same
        // without a language.
        reset += variable.uValue.IsNil() ? StoredResetWord(point).left(1) : "-";
    }
    return reset;
}

TEST(Variables, ResetAtTheirPointsWithOrWithoutALanguage)
{
    // Reloads the language on every way out, including the early return of a failed ASSERT, so
    // later tests find their texts.
    const auto restoreLanguage = qScopeGuard(_LoadTsLanguageDLL);
    for (const bool language : {true, false}) {
        if (!language)
            SetTsRunLangDLL("NONE.DLL");
        ASSERT_EQ(tsLangString(Text::ResetAtPage).isEmpty(), !language);

        EXPECT_EQ(ResetBy(&tsVariable::ReportReset), "RSPG");
        EXPECT_EQ(ResetBy(&tsVariable::SectionReset), "-SPG");
        EXPECT_EQ(ResetBy(&tsVariable::PageReset), "--P-");
        EXPECT_EQ(ResetBy([](tsVariable& variable) { variable.GroupReset("Group"); }), "---G");
        // Must hold without a language too, where two empty texts would be equal.
        EXPECT_NE(STANDARD_REPORT(), USERDEFINED_REPORT());
    }
}

TEST(Variables, WhatAHostSetsSurvivesCompilingAndResets)
{
    ReportDocument report;
    tsSection& section = AddSection(report);
    AddVariable(section, "Rate", "1");
    AddVariable(section, "Seed", "1", "Seed * Rate");
    AddVariable(AddTriggeredSection(section, {}, {}), "OfChild", "1");

    // Names match in any case and without the blanks around them.
    EXPECT_TRUE(section.SetVariableValue(" rate ", 3));
    EXPECT_TRUE(section.SetVarInitExpression("SEED", Value(Block([] { return 10; }))));
    // Accepted, but the number does not replace the update text, as the 30 below shows.
    EXPECT_TRUE(section.SetVarUpdateExpression("Seed", 42));
    // A child's variable cannot be set through its parent.
    EXPECT_FALSE(section.SetVariableValue("OfChild", 3));
    ASSERT_TRUE(report.Connect2Source());
    for (tsVariable& variable : section.aVars) {
        variable.ReportReset();
        variable.Update();
    }
    // The reset gives Seed 10 from the block and leaves Rate at the 3 set before connecting; the
    // update multiplies them.
    EXPECT_EQ(section.GetVariableValue("Seed"), Value(30));
    EXPECT_EQ(section.GetVarInitExpression("Seed"), "");

    // Takes effect without connecting again: 30 + 3 = 33.
    section.SetVarUpdateExpression("Seed", "Seed + Rate");
    section.aVars[1].Update();
    EXPECT_EQ(section.GetVariableValue("Seed"), Value(33));
    // Positions count from 1 here, unlike in aVars, so 0 and 3 lie outside and give an empty text.
    EXPECT_THAT(
        (QStringList{section.GetVariableName(0), section.GetVariableName(2), section.GetVariableName(3)}),
        ElementsAre("", "Seed", ""));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(ExpressionBuilder, OpensOnConnectedDataAndKeepsTheTextWhenCancelled)
{
    struct Builder final : Prompts {
        std::optional<QString> BuildExpression(QWidget*, const ExpressionRequest& request) override
        {
            // Stands for cancelling: the caller must then get its own text back unchanged.
            if (request.resultTypes == ResultTypeMask::Logical)
                return std::nullopt;
            // Needs the fields of a connected source. The test never connects one itself, so
            // ExpressionBuilder must do it before it asks.
            return request.expression + request.section.Fields().at(0)->cAbsName;
        }
    } builder;
    const ScopedPrompts prompts(builder);
    ReportDocument report;
    tsSection& section = AddSection(report, "CUSTOMER.DBF");

    EXPECT_EQ(section.ExpressionBuilder(nullptr, "Caption", "1 + "), "1 + CUSTOMER.Custno");
    EXPECT_EQ(section.ExpressionBuilder(nullptr, "Caption", "1 + ", {.logicalOnly = true}), "1 + ");
}

} // namespace
} // namespace tessaly::test
