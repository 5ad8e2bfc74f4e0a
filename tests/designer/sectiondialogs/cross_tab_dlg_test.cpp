/*
 * Checks that the cross-tab dialog reports just the values the user changed, refuses expressions
 * that are blank or do not compile, and keeps the summary functions in step with the type of the
 * summary expression. Each test starts from one section that sums order amounts by customer and
 * month. Some tests run the dialog through Show, with a driver set up beforehand, others open it
 * and work its controls directly. Expressions from the builder are supplied by the recording
 * prompts or by a stub.
 */
#include "designer/sectiondialogs/cross_tab_dlg.h"

#include "engine/expressions/expression_request.h"
#include "harness/cross_tab_builder.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order of the members matters: the section lives in the report and the dialog points to the
// section, so the report is built first and destroyed last.
class CrossTabDialog : public testing::Test {
protected:
    ReportDocument report;
    tsCrossTabSection& section = AddCrossTab(report, {"ORDERS.DBF", "Orders.Custno", "Month(Orders.Ordered)",
                                                      "Orders.Amount", SumFunction::Sum, "999,999.99"});
    tsCrossTabDlg dialog{nullptr, &section};
};

TEST_F(CrossTabDialog, HandsBackOnlyWhatWasChanged)
{
    // Show returns only when the dialog is done, so the user's part has to be in place before it
    // is called.
    const auto user = Drive([](DialogWindow& shown) {
        EXPECT_THAT(shown.List("SummaryFunction").Texts(),
                    ElementsAre("Average", "Count", "Maximum", "Minimum", "Sum"));
        EXPECT_EQ(shown.List("SummaryFunction").CurrentText(), "Sum");
        EXPECT_THAT(LayoutFaults(shown), IsEmpty());
        Type(shown, "RowExp", "Year(Orders.Ordered)");
        Type(shown, "ColumnPicture", "99");
        Choose(shown, "SummaryFunction", "Average");
        Click(shown, "OkBtn");
    });
    ASSERT_EQ(dialog.Show(), 1);

    const CrossTabValues& values = dialog.Values();
    EXPECT_EQ(values.cRowExp, "Year(Orders.Ordered)");
    // Evaluating the block gives a year, which shows that it was compiled from the new expression
    // and not from the customer number.
    EXPECT_GT(values.bRowBlk().AsInt(), 1900);
    EXPECT_EQ(values.cColPict, "99");
    EXPECT_EQ(values.nSumFunction, SumFunction::Average);
    // Fields the user did not touch stay empty, so the caller can tell them from changed ones.
    EXPECT_FALSE(values.cRowPict || values.cColExp || values.bColBlk || values.cSumExp || values.cSumPict);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(CrossTabDialog, RefusesBlankAndInvalidExpressions)
{
    Open(dialog);
    Type(dialog, "ColumnExp", " ");
    EXPECT_FALSE(dialog.Get("OkBtn").isEnabled());

    // Both expressions are wrong now, yet one message is expected: checking stops at the column
    // expression, which also gets the focus.
    Type(dialog, "ColumnExp", "Month(");
    Type(dialog, "SummaryExp", "Orders.Nothing");
    Click(dialog, "OkBtn");
    EXPECT_THAT(Prompted().Shown(), ElementsAre("The column expression is not valid. Please correct it."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), &dialog.Get("ColumnExp"));
}

TEST_F(CrossTabDialog, ReturnAfterTheBuilderPressesOkRatherThanTheBuilderButton)
{
    Prompted().expressions = {"Orders.Custno"};
    Open(dialog);
    Click(dialog, "RowExpBtn");
    ASSERT_EQ(dialog.focusWidget(), &dialog.Get("RowExpBtn"));
    Press(dialog, Qt::Key_Return);
    // Still one request, the one from the click. A second would mean that Return had pressed the
    // focused builder button.
    EXPECT_EQ(Prompted().offeredExpressions.size(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A date can be counted and compared but not summed or averaged, so a choice that no longer fits
// falls back to Count, in the list as well as in the values.
TEST_F(CrossTabDialog, OffersTheFunctionsThatSuitTheTypedSummary)
{
    Open(dialog);
    for (const char* chosen : {"Sum", "Average"}) {
        Choose(dialog, "SummaryFunction", chosen);
        Type(dialog, "SummaryExp", "Orders.Ordered");
        EXPECT_THAT(dialog.List("SummaryFunction").Texts(), ElementsAre("Count", "Maximum", "Minimum"));
        EXPECT_EQ(dialog.List("SummaryFunction").CurrentText(), "Count");
        EXPECT_EQ(dialog.Values().nSumFunction, SumFunction::Count);
        EXPECT_TRUE(dialog.Get("OkBtn").isEnabled());
        // Back to a number, so that Average is on offer again for the second round.
        Type(dialog, "SummaryExp", "Orders.Amount");
    }
}

TEST_F(CrossTabDialog, TakesExpressionAndPictureFromTheBuilder)
{
    struct Builder : Prompts {
        std::optional<QString> BuildExpression(QWidget*, const ExpressionRequest& request) override
        {
            // Answers for the summary alone. The row expression gets nullopt, as if the user had
            // cancelled, and must stay unchanged.
            return request.expression == "Orders.Amount" ? std::optional<QString>("Orders.Ordered")
                                                         : std::nullopt;
        }
    } builder;
    const ScopedPrompts inForce(builder);

    Open(dialog);
    Click(dialog, "RowExpBtn");
    Click(dialog, "SummaryExpBtn");
    EXPECT_FALSE(dialog.Values().cRowExp || dialog.Values().cRowPict);
    EXPECT_EQ(dialog.TextValue("SummaryExp"), "Orders.Ordered");
    // The picture follows the new expression, although the builder returned no picture.
    EXPECT_EQ(dialog.TextValue("SummaryPicture"), "99/99/99");
    EXPECT_EQ(dialog.Values().cSumPict, "99/99/99");
    EXPECT_EQ(dialog.List("SummaryFunction").Count(), 3);
}

TEST_F(CrossTabDialog, AsAPageForgetsWhatWasEnteredForAnotherSection)
{
    QWidget wizard;
    tsCrossTabDlg page(&wizard);
    page.Embed(wizard);
    page.show();
    Open(wizard);
    EXPECT_FALSE(page.Get("OkBtn").isVisible());

    page.SetSection(section);
    Type(page, "RowExp", "Orders.Ordered");
    // Makes sure there is something to forget, or the check after the change of section would
    // prove nothing.
    ASSERT_TRUE(page.Values().bRowBlk);
    page.SetSection(AddCrossTab(report, {"CUSTOMER.DBF", "Customer.Company", "", "", SumFunction::Count}));
    EXPECT_FALSE(page.Values().cRowExp || page.Values().bRowBlk);
    EXPECT_EQ(page.TextValue("RowExp"), "Customer.Company");
}

} // namespace
} // namespace tessaly::test
