/*
 * Works the expression builder through its lists, buttons and keys, and checks the expression it
 * yields, the messages it shows and when it agrees to close. The Builder fixture supplies a report
 * with a CUSTOMER section, which has the variable Limit, and an ORDERS section triggered by it.
 * One test goes through BuildExpression, with the user's actions set up in advance; the others
 * construct the dialog and act on it directly.
 */
#include "ui/expressionbuilder/exp_builder_dlg.h"

#include "engine/support/texts/expression_builder.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "ui/prompts/dialog_prompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A text that is not listed gives row -1. The ASSERT then leaves just this function, so the test
// goes on without the insertion.
void InsertFrom(Form& form, const char* list, const QString& text)
{
    const auto row = form.List(list).Texts().indexOf(text);
    ASSERT_GE(row, 0) << qPrintable(text);
    DoubleClick(form, list, static_cast<int>(row));
}

/// The tables that the listed fields belong to.
QStringList TablesListed(const Form& form)
{
    QStringList tables;
    for (const QString& field : form.List("FieldListBox").Texts())
        tables << field.section(u'.', 0, 0);
    // Keeps the first of equal names, so the tables come out in the order in which the list first
    // mentions them.
    tables.removeDuplicates();
    return tables;
}

class Builder : public testing::Test {
protected:
    Builder()
    {
        AddVariable(customers, "Limit", "100");
        // An ASSERT cannot be used in a constructor, so a failed connection is reported here and
        // the test still runs.
        EXPECT_TRUE(report.Connect2Source());
    }

    ReportDocument report;
    tsSection& customers = AddSection(report, "CUSTOMER.DBF");
    tsSection& orders = AddTriggeredSection(customers, "ORDERS.DBF", ".T.");
};

TEST_F(Builder, PutsAFilterTogetherAndRefusesItUntilItIsLogical)
{
    const auto user = Drive([](DialogWindow& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Expression Builder - Filter");
        EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
        InsertFrom(dialog, "FunctionListBox", "Len(c)");
        // The caret is behind "Len(c)". One step left and one more with Shift select the c, so the
        // field inserted next replaces it: "Len(CUSTOMER.Company)".
        Press(dialog, Qt::Key_Left);
        Press(dialog, Qt::Key_Left, Qt::ShiftModifier);
        InsertFrom(dialog, "FieldListBox", "CUSTOMER.Company");
        Press(dialog, Qt::Key_End);
        // Len gives a number, so Test and OK both answer with the type message and the dialog
        // stays open. The "<" makes the expression incomplete, and Limit behind it makes it
        // logical, which gives the four messages expected below.
        Click(dialog, "TestButton");
        Click(dialog, "OkBtn");
        Click(dialog, "LTBtn");
        Click(dialog, "TestButton");
        dialog.Focus("VariableListBox");
        Press(dialog, Qt::Key_L);
        Press(dialog, Qt::Key_Insert);
        Click(dialog, "TestButton");
        SaveImage(dialog, "builder");
        dialog.resize(dialog.size() * 1.6);
        SaveImage(dialog, "builder-enlarged");
        EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
        Click(dialog, "OkBtn");
    });
    EXPECT_EQ(DialogPrompts().BuildExpression(nullptr, {.caption = "Filter",
                                                        .section = customers,
                                                        .expression = "",
                                                        .resultTypes = ResultTypeMask::Logical}),
              "Len(CUSTOMER.Company)<Limit");

    const QString wrongType = TypeErrorMsg(ResultTypeMask::Logical);
    EXPECT_THAT(Prompted().Shown(), ElementsAre(wrongType, wrongType, tsLangString(Text::ExpressionIsInvalid),
                                                tsLangString(Text::ExpressionIsValid)));
}

TEST_F(Builder, ClosesOnOkAccordingToItsSwitches)
{
    const struct {
        const char* text;
        bool validate, allowEmpty;
        std::optional<Answer> corrects;
        bool closes;
        size_t messages;
    } cases[] = {
        {"1 +", false, false, {}, true, 0},         {"  ", true, true, {}, true, 0},
        {"  ", true, false, {}, false, 1},          {"1 +", true, true, {}, false, 1},
        {"1 +", true, true, Answer::Yes, false, 1}, {"1 +", true, true, Answer::No, true, 1},
        {"1 +\r\n2", true, true, {}, true, 0},
    };
    for (const auto& [text, validate, allowEmpty, corrects, closes, messages] : cases) {
        Prompted().messages.clear();
        Prompted().answers = {corrects.value_or(Answer::Ok)};
        // The last argument turns the complaint into a question: Yes goes back to the expression,
        // No closes the dialog with "1 +" as it stands. Without it the dialog stays open after the
        // message.
        tsExpBuilderDlg dialog(
            nullptr, {"", customers, text, validate, allowEmpty, ResultTypeMask::Any, corrects.has_value()});
        Open(dialog);
        EXPECT_EQ(dialog.Get("TestButton").isEnabled(), validate);
        Click(dialog, "OkBtn");
        EXPECT_EQ(dialog.Result() == 1, closes) << text;
        EXPECT_EQ(Prompted().messages.size(), messages) << text;
    }
}

TEST_F(Builder, NarrowsItsListsToATable)
{
    tsExpBuilderDlg dialog(nullptr, {"", orders, ""});
    Open(dialog);
    EXPECT_THAT(TablesListed(dialog), ElementsAre("ORDERS", "CUSTOMER"));
    // Limit was added to the customers section, so a builder for orders has no variable to offer.
    EXPECT_FALSE(dialog.Get("VariableListBox").isEnabled());
    Choose(dialog, "TableListBox", "CUSTOMER");
    EXPECT_THAT(TablesListed(dialog), ElementsAre("CUSTOMER"));
    Choose(dialog, "TableListBox", tsLangString(Text::AllTables));
    EXPECT_THAT(TablesListed(dialog), ElementsAre("ORDERS", "CUSTOMER"));
    Click(dialog, "BrowseBtn"); // no field is selected, so no dialog opens

    // Is not opened before it is checked, so the constructor itself has to fill and disable the
    // lists.
    const tsExpBuilderDlg restricted(nullptr, {.caption = "",
                                               .section = orders,
                                               .expression = "",
                                               .showFunctions = false,
                                               .table = orders.Tables().back()});
    EXPECT_THAT(TablesListed(restricted), ElementsAre("CUSTOMER"));
    EXPECT_EQ(restricted.List("TableListBox").Count(), 2);
    EXPECT_FALSE(restricted.Get("FunctionListBox").isEnabled());
}

TEST_F(Builder, LimitsWhatIsEnteredButNotWhatItWasGiven)
{
    // 602 characters, more than the 512 that can be entered. The text is kept whole but for the
    // outer spaces, and neither a key nor a button adds to it.
    const QString given = QString(600, u'a') + "\nb";
    tsExpBuilderDlg dialog(nullptr, {"", customers, ' ' + given + ' '});
    Open(dialog);
    Press(dialog, Qt::Key_X);
    Click(dialog, "AndBtn");
    EXPECT_EQ(dialog.Expression(), given);

    Click(dialog, "ClearButton");
    EXPECT_EQ(dialog.Expression(), "");
    Type(dialog, "ExpEditBox", "1\n2");
    EXPECT_EQ(dialog.Expression(), "1\r\n2");

    QGuiApplication::clipboard()->setText(QString(600, u'3'));
    Press(dialog, Qt::Key_V, Qt::ControlModifier);
    // "1\r\n2" takes four characters, so 508 of the 600 pasted ones fit.
    EXPECT_EQ(dialog.Expression().size(), 512);
    // Frees one character. A line break needs two and is refused, the 4 fits, and the 5 is one too
    // many: 4 + 507 + 1 = 512.
    Press(dialog, Qt::Key_Backspace);
    Press(dialog, Qt::Key_Return);
    Press(dialog, Qt::Key_4);
    Press(dialog, Qt::Key_5);
    EXPECT_EQ(dialog.Expression(), "1\r\n2" + QString(507, u'3') + '4');
}

} // namespace
} // namespace tessaly::test
