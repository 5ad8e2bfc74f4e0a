/*
 * Runs the variables dialog on a section with three variables and checks what becomes of that
 * section's list. Each test hands Run() a script that clicks and types while the dialog is open,
 * then reads the section itself, since the dialog edits it directly and a cancel has to put it
 * back. Names() shows order and stored position together, so a move that leaves wrong numbers
 * fails. Prompted() keeps the messages of earlier steps until it is cleared.
 */
#include "designer/sectiondialogs/variables_dlg.h"

#include "engine/support/texts/structure.h"
#include "harness/controls.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"

#include <QListWidget>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VariablesDialog : public testing::Test {
protected:
    VariablesDialog()
    {
        AddGroup(section, "Customer", "ORDERS.CUSTNO");
        AddVariable(section, "One", "1", "One + 1", "Customer");
        // This reset group matches no group of the section, and the name has to survive an OK
        // untouched.
        AddVariable(section, "Two", "2", "Two + One", "A group that is gone");
        AddVariable(section, "Three", "3", "Three + Two");
        EXPECT_TRUE(report.Connect2Source());
    }

    int Run(const std::function<void(DialogWindow&)>& script)
    {
        // The driver is held in a named local so that it lives until Show() has returned.
        const auto user = Drive(script);
        return tsVariablesDlg(nullptr, section).Show();
    }

    static void Drag(Form& dialog, int from, int to)
    {
        DragRow(dialog.Get<QListWidget>("VariableList"), from, to);
    }

    QStringList Names() const
    {
        QStringList names;
        for (const tsVariable& variable : section.aVars)
            names.append(QString::number(variable.nIniPos) + variable.cName);
        return names;
    }

    ReportDocument report;
    tsSection& section = AddSection(report, "ORDERS.DBF");
};

TEST_F(VariablesDialog, ChecksANewVariableStepByStepAndLetsItNameItself)
{
    EXPECT_TRUE(Run([](DialogWindow& dialog) {
        Click(dialog, "NewBtn");
        // The rows build on each other: each corrects the entry before it and runs into the next
        // check. "TWO" collides with "Two", so names are compared without regard to case, and
        // "Total" passes, which moves the complaint on to the initial value.
        for (const auto& [edit, text, complaint, focus] :
             {std::tuple{"NameEdit", " ", Text::VariableNameMissing, "NameEdit"},
              {"NameEdit", "TWO", Text::VariableNameTaken, "NameEdit"},
              {"NameEdit", "Total", Text::InitialValueMissing, "InitialValueEdit"},
              {"InitialValueEdit", "(", Text::InitialValueInvalid, "InitialValueEdit"},
              {"InitialValueEdit", "40 + 2", Text::UpdateExpressionMissing, "ExpressionEdit"},
              {"ExpressionEdit", "Total + Nothing", Text::UpdateExpressionInvalid, "ExpressionEdit"}}) {
            Type(dialog, edit, text);
            Prompted().messages.clear();
            Click(dialog, "OkBtn");
            EXPECT_THAT(Prompted().Shown(), ElementsAre(tsLangString(complaint)));
            EXPECT_EQ(dialog.focusWidget(), &dialog.Get(focus));
        }
        Choose(dialog, "VariableList", 0);
        EXPECT_EQ(dialog.List("VariableList").CurrentText(), "  4 - Total") << "it stays on the error";

        Type(dialog, "ExpressionEdit", "Total + Orders.Amount");
        Choose(dialog, "ResetLevel", "Customer");
        SaveImage(dialog, "variables");
        // Leaving the new variable loads "Two" into the controls, so the OK also has to pass a
        // variable whose reset group does not exist.
        Choose(dialog, "VariableList", 1);
        Click(dialog, "OkBtn");
    }));
    ASSERT_THAT(Names(), ElementsAre("1One", "2Two", "3Three", "4Total"));
    EXPECT_EQ(section.aVars[3].uValue.AsInt(), 42);
    EXPECT_EQ(section.aVars[3].cReset, "Customer");
    EXPECT_EQ(section.aVars[1].cReset, "A group that is gone");
}

TEST_F(VariablesDialog, ATypedPositionMovesTheVariable)
{
    // All four runs share one section, so each starts from the order that the last one left.
    // Position 1 brings "Three" to the front, 9 lies beyond the end and puts it last, "x" puts
    // "Two" first and -1 puts it last.
    for (const auto& [row, position, order] : {std::tuple{2, "1", "1Three 2One 3Two"},
                                               {0, "9", "1One 2Two 3Three"},
                                               {1, "x", "1Two 2One 3Three"},
                                               {0, "-1", "1One 2Three 3Two"}}) {
        Run([row = row, position = position](DialogWindow& dialog) {
            Choose(dialog, "VariableList", row);
            Type(dialog, "PositionEdit", position + QString("\n"));
        });
        EXPECT_EQ(Names().join(u' '), order) << position;
    }
}

TEST_F(VariablesDialog, ADragKeepsWhatWasTypedAndWaitsForAValidVariable)
{
    EXPECT_TRUE(Run([](DialogWindow& dialog) {
        Type(dialog, "InitialValueEdit", "100");
        // The 100 has only been typed so far, so the drag itself has to store it before "One"
        // moves; the selection moves along.
        Drag(dialog, 0, 2);
        EXPECT_EQ(dialog.TextValue("NameEdit"), "One");

        Click(dialog, "NewBtn");
        // Both ways of moving, the drag and Ctrl+Up, are refused while the new variable has no
        // name, which gives one complaint each.
        Drag(dialog, 3, 0);
        dialog.Focus("VariableList");
        Press(dialog, Qt::Key_Up, Qt::ControlModifier);
        const QString complaint = tsLangString(Text::VariableNameMissing);
        EXPECT_THAT(Prompted().Shown(), ElementsAre(complaint, complaint));
        EXPECT_THAT(dialog.List("VariableList").Texts(),
                    ElementsAre("  1 - Two", "  2 - Three", "  3 - One", "  4 - "));
        EXPECT_EQ(dialog.List("VariableList").CurrentRow(), 3);

        Click(dialog, "DeleteBtn");
        Click(dialog, "OkBtn");
    }));
    ASSERT_THAT(Names(), ElementsAre("1Two", "2Three", "3One"));
    EXPECT_EQ(section.aVars[2].cIniExp, "100");
}

TEST_F(VariablesDialog, CancelEscapeAndTheCloseBoxRestoreEverything)
{
    const QByteArray before = Saved(report);
    const std::function<void(DialogWindow&)> endings[] = {
        [](DialogWindow& dialog) { Click(dialog, "CancelBtn"); },
        [](DialogWindow& dialog) { Press(dialog, Qt::Key_Escape); },
        [](DialogWindow& dialog) { dialog.close(); }};
    for (const auto& end : endings) {
        EXPECT_FALSE(Run([&](DialogWindow& dialog) {
            Type(dialog, "NameEdit", "First");
            Type(dialog, "InitialValueEdit", "7");
            Drag(dialog, 0, 1);
            Choose(dialog, "VariableList", 2);
            Click(dialog, "DeleteBtn");
            Click(dialog, "NewBtn");
            EXPECT_THAT(Names(), ElementsAre("1Two", "2First", "3"));
            end(dialog);
            EXPECT_FALSE(dialog.isVisible());
        }));
        EXPECT_EQ(Saved(report), before);
        // "Three + Two" is 3 + 2 from the initial values, so the restored block must again reach
        // both restored variables.
        EXPECT_EQ(section.aVars[2].bUpdateBlk().AsInt(), 5);
    }
}

TEST_F(VariablesDialog, OkOnTheOnlyBlankVariableLeavesNone)
{
    EXPECT_TRUE(Run([](DialogWindow& dialog) {
        for (int left = 3; left > 0; --left)
            Click(dialog, "DeleteBtn");
        // With all three deleted, OK closes without a complaint, although a nameless variable
        // beside others is refused in the tests above.
        Click(dialog, "OkBtn");
    }));
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

} // namespace
} // namespace tessaly::test
