// The pages for fields and filter.

#include "designer/datasourcedesign/rdd_relationship_dlg.h"
#include "designer/wizards/fields_dlg.h"
#include "designer/wizards/filter_dlg.h"
#include "designer/wizards/wizard_fixture.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/rdd_table.h"
#include "engine/model/section.h"
#include "harness/controls.h"
#include "harness/recording_prompts.h"

#include <QListWidget>
#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

using WizardPages = WizardTest;

// The headings in the order in which the fields were chosen, which is the order that `Output`
// gives.
QStringList HeadingsOf(const tsRWFieldsDlg& page)
{
    QStringList headings;
    for (const ChosenField& chosen : page.Output())
        headings.append(chosen.heading);
    return headings;
}

// Takes a list of chosen fields through adding, renaming, dragging and removing, and checks the
// whole order after the steps.
TEST_F(WizardPages, ChooseOrderAndNameTheFields)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        user.SelectTable("ITEMS");
        auto& page = dynamic_cast<tsRWFieldsDlg&>(user.GoToPageWith("SelectedBox"));
        EXPECT_FALSE(page.Get("Heading").isEnabled());
        // Row 3 is QTY. The double click adds it once and "SelectBtn" a second time, as a field
        // may be chosen twice. "SelectAllBtn" then adds the four fields that are not in the list
        // yet, so QTY does not come a third time.
        DoubleClick(page, "AvailableBox", 3);
        Click(page, "SelectBtn");
        Click(page, "SelectAllBtn");
        EXPECT_THAT(HeadingsOf(page), ElementsAre("QTY", "QTY", "ORDERNO", "LINENO", "PRODNO", "PRICE"));

        Choose(page, "SelectedBox", 1);
        // While a row of the chosen fields is selected, there is nothing to add, so the button is
        // disabled.
        EXPECT_FALSE(page.Get("SelectBtn").isEnabled());
        Type(page, "Heading", "Pieces");
        // Moves the renamed second QTY down, which gives QTY, ORDERNO, LINENO, Pieces, PRODNO,
        // PRICE. Removing row 0 then leaves ORDERNO first, and its heading appears in the edit
        // field.
        DragRow(page.Get<QListWidget>("SelectedBox"), 1, 3);
        Choose(page, "SelectedBox", 0);
        Click(page, "RemoveBtn");
        EXPECT_EQ(page.TextValue("Heading"), "ORDERNO");
        EXPECT_THAT(HeadingsOf(page), ElementsAre("ORDERNO", "LINENO", "Pieces", "PRODNO", "PRICE"));

        Click(page, "RemoveAllBtn");
        EXPECT_TRUE(page.Output().empty());
        EXPECT_EQ(page.TextValue("Heading"), "");
        EXPECT_FALSE(page.Get("RemoveBtn").isEnabled());
    });
}

// A change of tables empties the list of chosen fields, so the amount chosen before is gone when
// the page is shown again.
TEST_F(WizardPages, OfferTheFieldsOfATableThatIsAdded)
{
    Run(StandardReportWizard, [](WizardUser& user) {
        user.SelectTable("ORDERS");
        user.ChooseFields({"Orders.Amount"});
        const auto picks = Picks("ITEMS");
        user.ChooseInTree(1, "Add Table...");

        DialogWindow& page = user.GoToPageWith("SelectedBox");
        EXPECT_EQ(page.List("SelectedBox").Count(), 0);
        // Both tables together offer 6 fields of Orders and 5 of Items. Choosing Items below
        // narrows the list, and so "SelectAllBtn" takes 5.
        EXPECT_EQ(page.List("AvailableBox").Count(), 11);
        Choose(page, "Tables", "Items");
        Click(page, "SelectAllBtn");
        EXPECT_EQ(page.List("SelectedBox").Count(), 5);
    });
}

TEST_F(WizardPages, AskAtOnceHowATableWithoutAFieldInCommonRelates)
{
    // Answers the expression prompt that "ChangeChildBtn" opens. The first pass cancels without
    // clicking that button, so the answer is still there for the second.
    Prompted().expressions = {"Str(Items.Orderno)"};
    Run(StandardReportWizard, [](WizardUser& user) {
        user.SelectTable("CUSTOMER");
        // The first pass refuses the relationship, and the table must then not be added. The
        // second starts from the same state and accepts it.
        for (const char* button : {"CancelBtn", "OKBtn"}) {
            const auto picks = Picks("ITEMS");
            const auto relating = Drive<tsRDDRelationshipDlg>([button](tsRDDRelationshipDlg& dialog) {
                EXPECT_EQ(dialog.ParentRelationExpression(), "Customer.Custno");
                if (QString(button) == "OKBtn")
                    Click(dialog, "ChangeChildBtn");
                Click(dialog, button);
            });
            user.ChooseInTree(1, "Add Table...");
            const QStringList tables = user.GoToPageWith("SelectedBox").List("Tables").Texts();
            EXPECT_EQ(tables.contains("Items"), QString(button) == "OKBtn") << button;
        }
        user.ChooseFields({"Customer.Company", "Items.Qty"});
        user.Finish();
    });
    ASSERT_TRUE(report);
    // The expression typed in the dialog must reach the finished report as the relation of the
    // first child table.
    EXPECT_EQ(Section().DataSource()->oPrimary->aChildTables.at(0)->cRelationExp, "Str(Items.Orderno)");
    EXPECT_THAT(Prompted().Shown(), testing::IsEmpty());
}

TEST(FilterRows, MakeOneExpression)
{
    using enum FilterOperator;
    // A row is a field, whether its condition is negated, the operator, the value, and whether
    // equality is included. The cases cover rows without an operator, which add nothing, and
    // negation, which wraps the condition as in "!(B >= 2)". A free expression stands bare when it
    // is alone, but "X .or. Y" gets parentheses when another condition follows, as .and. binds
    // tighter than .or.
    const std::pair<std::vector<FilterRow>, const char*> cases[] = {
        {{{"A"}, {"B", true, None, "1"}}, ""},
        {{{"A", false, ExactlyEqual, "1"}, {"C"}, {"B", true, Greater, "2", true}}, "A == 1 .and. !(B >= 2)"},
        {{{"A", false, Equal, "'x'"}, {"B", false, Less, "2"}}, "A = 'x' .and. B < 2"},
        {{{"A", false, FreeExpression, "X > 0"}, {"B"}}, "X > 0"},
        {{{"A", true, FreeExpression, "X > 0"}}, "!(X > 0)"},
        {{{"A", false, FreeExpression, "X .or. Y"}, {"B", false, Less, "2", true}},
         "(X .or. Y) .and. B <= 2"},
    };
    for (const auto& [rows, expression] : cases)
        EXPECT_EQ(BuildExpression(rows), expression);
}

// Follows one filter page while its fields and operators change, and reads the combined expression
// after each step.
TEST_F(WizardPages, KeepAConditionForEachField)
{
    Run(CrossTabReportWizard, [](WizardUser& user) {
        user.SelectTable("ORDERS");
        auto& page = dynamic_cast<tsRWFilterDlg&>(user.GoToPageWith("TypeBox"));
        user.Filter("Orders.Amount", "500", "greater than");
        Click(page, "OrEqualTo");
        Choose(page, "IsBox", "is not");
        // Visits every field once without changing anything. The condition on the amount must
        // survive that, and the fields passed on the way must add none.
        for (int row = 0; row < page.List("AvailableBox").Count(); ++row)
            Choose(page, "AvailableBox", row);
        EXPECT_EQ(page.List("IsBox").Count(), 1);
        EXPECT_EQ(page.BuildExpression(), "!(Orders.Amount >= 500)");

        Choose(page, "AvailableBox", "Orders.Amount");
        EXPECT_TRUE(page.IsChecked("OrEqualTo"));
        // A new operator keeps the value and "is not" but drops "or equal to": "!(Orders.Amount >=
        // 500)" becomes "!(Orders.Amount < 500)".
        Choose(page, "TypeBox", "less than");
        EXPECT_EQ(page.BuildExpression(), "!(Orders.Amount < 500)");
        // "any value" removes the condition along with its negation. Typing a value afterwards
        // makes it a plain "==" comparison.
        Choose(page, "TypeBox", "any value");
        Type(page, "Expression", "7");
        EXPECT_EQ(page.BuildExpression(), "Orders.Amount == 7");

        Choose(page, "AvailableBox", "Orders.Paid");
        // The answer for the expression prompt is set before the button opens it. The result
        // contains .or., so it is joined to the other condition in parentheses.
        Prompted().expressions = {"Orders.Paid .or. .F."};
        Click(page, "ExpBtn");
        EXPECT_EQ(page.BuildExpression(), "Orders.Amount == 7 .and. (Orders.Paid .or. .F.)");
    });
}

// The margin is checked when the wizard finishes, not when its page is left.
TEST_F(WizardPages, TheCrossTabWizardRefusesToFinishOnAMarginTheReportCannotHold)
{
    Run(CrossTabReportWizard, [](WizardUser& user) {
        user.SelectTable("ORDERS");
        user.CrossTab("Orders.Paid", "Orders.ShipVia", "Orders.Amount");
        DialogWindow& page = user.GoToPageWith("LeftMarginEdit");
        Type(page, "LeftMarginEdit", "999999");
        // Goes to another page first, so that the refused finish has to bring the user back to the
        // page with the margin.
        user.GoToPageWith("RowExp");
        user.Finish();
        EXPECT_EQ(&user.Page(), &page);
        // One message, and the wizard stays open: with a margin of 2 the second attempt goes
        // through.
        ASSERT_EQ(Prompted().Shown().size(), 1u);
        EXPECT_TRUE(Prompted().Shown().front().startsWith("A margin cannot be wider than"));
        Type(page, "LeftMarginEdit", "2");
        user.Finish();
    });
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Sections().front()->LeftMargin(), 2);
}

} // namespace
} // namespace tessaly::test
