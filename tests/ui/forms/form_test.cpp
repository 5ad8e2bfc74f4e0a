/*
 * Tests windows built from constexpr control tables: what their controls hold, when handlers run,
 * and how focus, Enter, Escape and resizing behave. The Forms tests share sampleForm, which has a
 * control of nearly every sort, and get a new window each; the Dialogs tests mostly use small
 * tables of their own. Where a dialog is run with Show, the user's actions are handed to Drive
 * first, because Show returns only with the dialog's result. Other tests open the window and act
 * on it step by step.
 */
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "platform/runtime/error.h"
#include "ui/forms/help_request.h"

#include <QPainter>
#include <QSlider>
#include <QTest>
#include <gmock/gmock.h>

#include <tuple>

namespace tessaly::test {
namespace {

using namespace forms;
using testing::ElementsAre;
using testing::IsEmpty;

// Names are matched whatever their case: the tests ask for OkBtn. The rows also give the tab
// order. Left and Right exclude each other in the default group, Up and Down in group 1.
constexpr Control controls[] = {
    {"Frame", GroupBox, {4, 3, 108, 68}, Text::ResetAtPage},
    {"CodeText", Label, {8, 17, 50, 12}, Text::ResetAtSection, AlignRight},
    {"Code", Edit, {62, 14, 44, 13}, Limit(3)},
    {"Amount", Edit, {62, 32, 44, 12}, Digits(2, 3)},
    {"Count", Spinner, {62, 50, 44, 13}, Range(1, 100) | ReadOnly},
    {"Check", CheckBox, {8, 33, 50, 11}, Text::Inches, TextLeft},
    {"Left", RadioButton, {120, 6, 50, 11}, Text::Inches},
    {"Up", RadioButton, {176, 6, 50, 11}, Text::ResetAtPage, Group(1)},
    {"Right", RadioButton, {120, 18, 50, 11}, Text::Centimetres},
    {"Down", RadioButton, {176, 18, 50, 11}, Text::ResetAtReport, Group(1)},
    {"Drop", DropDownList, {120, 33, 106, 90}, Sorted},
    {"Combo", ComboBox, {120, 50, 106, 90}},
    {"Line", Separator, {4, 74, 222, 9}, Text::AllFiles},
    {"Bar", HScrollBar, {4, 86, 108, 10}, Range(0, 255)},
    {"Own", Custom<QSlider>, {212, 86, 14, 28}},
    {"Sample", Canvas, {120, 86, 60, 28}},
    {"Clause", MultiLineEdit, {4, 100, 108, 14}, OneLine},
    {"Notes", MultiLineEdit, {4, 118, 108, 40}, Follows(0, 0, 50, 100)},
    {"Entries", ListBox, {120, 118, 106, 40}, Follows(50, 0, 50, 100)},
    {"TestBtn", Button, {4, 163, 20, 13}, Text::Test, Image("error") | MovesDown},
    {"OKBTN", Button, {114, 163, 54, 13}, Text::Ok, MovesRight | MovesDown},
    {"CancelBtn", Button, {172, 163, 54, 13}, Text::Cancel, MovesRight | MovesDown},
};
constexpr FormTable sampleForm{"Sample", {230, 180}, Text::Test, controls, "Sampling"};

struct Forms : testing::Test {
    DialogWindow form{sampleForm, nullptr};
};

TEST_F(Forms, HandlersRunForTheUserOnly)
{
    std::vector<std::string> changed;
    // The lambda copies name, because the loop variable is gone by the time a handler runs.
    for (const char* name : {"Code", "Notes", "Check", "Right", "Drop", "Combo", "Entries", "Bar", "Count"})
        form.WhenChanged(name, [&changed, name] { changed.push_back(name); });
    Open(form);

    // Drop is sorted, so its rows are one, three, two and row 2 is "two". In the other lists row 2
    // is "three". That is why "three" can still be chosen in Drop further down.
    for (const char* name : {"Drop", "Combo", "Entries"}) {
        form.List(name).Fill({"one", "two", "three"});
        form.List(name).SelectRow(2);
        form.List(name).Remove(2);
    }
    for (const char* name : {"Code", "Notes", "Combo"}) {
        form.SetTextValue(name, "a");
        form.InsertText(name, "b");
    }
    form.SetChecked("Check");
    form.SetChecked("Right");
    // Is held to the end of the range, 255, so one press of the Left key gives the 254 expected
    // below.
    form.SetNumberValue("Bar", 300);
    form.SetNumberValue("Count", 7);
    form.Focus("Entries");
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_THAT(LayoutFaults(form), IsEmpty());
    SaveImage(form, "Sample");

    Type(form, "Code", "x");
    Type(form, "Notes", "x");
    Click(form, "Check");
    Click(form, "Right");
    Choose(form, "Drop", "three");
    Type(form, "Combo", "x");
    Choose(form, "Entries", 0);
    QTest::keyClick(&form.Get("Bar"), Qt::Key_Left);
    QTest::keyClick(&form.Get("Count"), Qt::Key_Up);
    // One entry for each control: the user's changes are reported once, and replacing a text does
    // not count as two changes.
    EXPECT_THAT(changed,
                ElementsAre("Code", "Notes", "Check", "Right", "Drop", "Combo", "Entries", "Bar", "Count"));
    EXPECT_EQ(form.WholeValue("Bar"), 254);
    EXPECT_EQ(form.WholeValue("Count"), 8);
    EXPECT_EQ(form.TextValue("Combo"), "x");
    // Fill gives each text its index in the list it was passed as value. "three" keeps 2, although
    // it is on row 1 after the sorting and the removal.
    EXPECT_EQ(form.List("Drop").CurrentValue(), 2);
}

TEST_F(Forms, ListsSelectOnlyWhatIsAskedFor)
{
    for (const char* name : {"Drop", "Entries"}) {
        ListControl list = form.List(name);
        list.Add("a", 10);
        list.Add("C", 30);
        list.Add("b", 20);
        // A Qt combo box selects its first entry by itself, so Drop has to undo that to behave
        // like a list box.
        EXPECT_EQ(list.CurrentRow(), -1) << name;
        EXPECT_TRUE(list.SelectValue(30));
        EXPECT_EQ(form.TextValue(name), "C");
        // Finds "b", as case does not count. Removing "a" then moves it up a row, from 1 to 0 in
        // Drop and from 2 to 1 in Entries, and the selection has to go with it.
        EXPECT_TRUE(list.SelectText("B"));
        list.Remove(0);
        EXPECT_EQ(list.CurrentValue(), 20) << name;
        // A value that is not in the list also clears the selection that was there.
        EXPECT_FALSE(list.SelectValue(256));
        EXPECT_EQ(list.CurrentRow(), -1) << name;
    }
    EXPECT_THAT(form.List("Drop").Texts(), ElementsAre("b", "C"));
    EXPECT_THAT(form.List("Entries").Texts(), ElementsAre("C", "b"));
}

TEST_F(Forms, EditsLimitTypingButKeepWhatCodeSets)
{
    Open(form);
    // Amount takes two digits before the point and three after it, so the x, the 3 and the 7 are
    // dropped. Count is read-only and stays at the lower end of its range.
    for (auto [name, typed, held] :
         {std::tuple{"Code", "abcd", "abc"}, {"Amount", "-1x23.4567", "-12.456"}, {"Count", "55", "1"}}) {
        Type(form, name, typed);
        // The three controls are not of one widget class, so the text is read as a Qt property,
        // which they have in common.
        EXPECT_EQ(form.Get(name).property("text").toString(), held);
    }
    EXPECT_EQ(form.NumberValue("Amount"), -12.456);

    // Seven characters in an edit limited to three: the limit holds for typing, not for code.
    // Below, a negative number that rounds to zero must lose its sign.
    form.SetNumberValue("Code", 100.0005, 3);
    EXPECT_EQ(form.TextValue("Code"), "100.001");
    form.SetNumberValue("Code", -0.0001, 3);
    EXPECT_EQ(form.TextValue("Code"), "0.000");
}

TEST_F(Forms, MultiLineEditsKeepTheirLineBreaks)
{
    Open(form);
    const QString stored = "a\r\nb\nc\rd\u00A0e\r\n";
    form.SetTextValue("Notes", stored);
    // Until it is edited, the text comes back exactly as it was set, mixed line breaks included.
    EXPECT_EQ(form.TextValue("Notes"), stored);

    // Goes in at the start, where the caret is after SetTextValue. From this edit on, each kind of
    // break is given back as \r\n, while the no-break space survives.
    form.InsertText("Notes", "!");
    EXPECT_EQ(form.TextValue("Notes"), "!a\r\nb\r\nc\r\nd\u00A0e\r\n");
    Type(form, "Notes", "x\ny");
    EXPECT_EQ(form.TextValue("Notes"), "x\r\ny");

    // In a OneLine edit Enter adds no line but presses the default button, hence the result 1.
    Type(form, "Clause", "x\n");
    EXPECT_EQ(form.TextValue("Clause"), "x");
    EXPECT_EQ(form.Result(), 1);
}

TEST_F(Forms, RadioButtonsExcludeEachOtherByGroup)
{
    Open(form);
    for (const char* name : {"Left", "Up", "Right"})
        Click(form, name);
    EXPECT_FALSE(form.IsChecked("Left"));
    EXPECT_TRUE(form.IsChecked("Up"));

    // Qt by itself refuses to uncheck the checked button of an exclusive group. SetChecked must
    // manage it, leaving the group with none checked.
    form.SetChecked("Right", false);
    EXPECT_FALSE(form.IsChecked("Right"));
    form.SetChecked("Down");
    EXPECT_FALSE(form.IsChecked("Up"));
}

TEST_F(Forms, TabFollowsTheTableAndTellsWhichControlIsLeft)
{
    QStringList events;
    form.WhenLeft({"Code", "Amount"}, [&] { events << "left"; });
    form.WhenEntered("Amount", [&] { events << "entered"; });
    Open(form);
    EXPECT_EQ(form.focusWidget(), &form.Get("Code"));
    Press(form, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), &form.Get("Amount"));
    // The handler for leaving is shared by both edits but runs once here, for Code, and before
    // Amount reports that it was entered.
    EXPECT_THAT(events, ElementsAre("left", "entered"));
}

TEST_F(Forms, ControlsFollowTheSize)
{
    Open(form);
    // The table is in dialog units, at 1.5 pixels across and 1.625 down: 230 * 1.5 = 345 and 180 *
    // 1.625 = 292.5, rounded up to 293.
    EXPECT_EQ(form.size(), QSize(345, 293));
    const QRect entries = form.Get("Entries").geometry();
    const QRect ok = form.Get("OkBtn").geometry();
    form.resize(form.size() + QSize(100, 40));
    // Follows(50, 0, 50, 100) moves the list by half the extra width and widens it by the other
    // half, so its right edge moves by 100. It takes the whole extra height.
    EXPECT_EQ(form.Get("Entries").geometry(), entries.adjusted(50, 0, 100, 40));
    EXPECT_EQ(form.Get("OkBtn").geometry(), ok.translated(100, 40));
}

TEST_F(Forms, NoErrorLeavesAHandler)
{
    // IsChecked throws for a name that is not in the table, and List below for a control that is
    // not a list.
    form.WhenClicked("TestBtn", [&] { form.IsChecked("Missing"); });
    form.WhenDoubleClicked("Entries", [&] { form.List("Code"); });
    form.WhenPainted("Sample", [](QPainter&, const QRect&) { throw Error("unpaintable"); });
    form.List("Entries").Fill({"one"});
    Open(form);
    form.repaint();
    Click(form, "TestBtn");
    DoubleClick(form, "Entries", 0);

    // Three handlers throw, but the one that paints must not bring up a prompt, so two remain.
    ASSERT_EQ(Prompted().errors.size(), 2);
    EXPECT_TRUE(Prompted().errors[0].endsWith("no control Missing."));
    EXPECT_TRUE(form.isVisible());
}

// Counts the calls and passes them on to the base class, so that the dialog still closes.
class CountingDialog : public DialogWindow {
public:
    CountingDialog() : DialogWindow(sampleForm, nullptr) {}

    int cancels = 0;

private:
    void OnCancelBtn() override
    {
        ++cancels;
        DialogWindow::OnCancelBtn();
    }
};

// Closing the window from its frame must take the same path as the button and Escape, and the
// closing that follows a cancel must not start a second one. So cancels is 1 for result 0 and 0
// for result 1.
TEST(Dialogs, EveryWayOfCancellingRunsCancelOnce)
{
    using Action = void (*)(DialogWindow&);
    const std::pair<Action, int> cases[] = {
        {[](DialogWindow& dialog) { Click(dialog, "OkBtn"); }, 1},
        {[](DialogWindow& dialog) { Press(dialog, Qt::Key_Return); }, 1},
        {[](DialogWindow& dialog) { Click(dialog, "CancelBtn"); }, 0},
        {[](DialogWindow& dialog) { Press(dialog, Qt::Key_Escape); }, 0},
        {[](DialogWindow& dialog) { dialog.close(); }, 0},
    };
    for (const auto& [action, result] : cases) {
        CountingDialog dialog;
        const auto user = Drive(action);
        EXPECT_EQ(dialog.Show(), result);
        EXPECT_EQ(dialog.cancels, 1 - result);
    }
}

TEST(Dialogs, EnterOnAButtonThatOpensADialogPressesTheDefaultButton)
{
    // As it is when the button has the focus again after its dialog has closed. What its caption says is no
    // matter.
    static constexpr Control buttons[] = {
        {"ChooseBtn", Button, {4, 4, 60, 14}, "Choose", OpensDialog},
        {"PlainBtn", Button, {4, 22, 60, 14}, "Plain"},
        {"OkBtn", Button, {70, 4, 50, 14}, Text::Ok},
    };
    static constexpr FormTable buttonsForm{"Buttons", {124, 40}, Text::Test, buttons};
    // With the focus on ChooseBtn, Enter passes it by and presses OK, for result 1. PlainBtn is
    // pressed itself and ends the dialog with 0.
    for (const auto& [focused, opened, result] : {std::tuple{"ChooseBtn", 0, 1}, {"PlainBtn", 0, 0}}) {
        DialogWindow dialog(buttonsForm, nullptr);
        int chosen = 0;
        int plain = 0;
        dialog.WhenClicked("ChooseBtn", [&] { ++chosen; });
        dialog.WhenClicked("PlainBtn", [&] {
            ++plain;
            dialog.EndDialog(0);
        });
        const auto user = Drive([&](DialogWindow& shown) {
            shown.Focus(focused);
            Press(shown, Qt::Key_Return);
        });
        EXPECT_EQ(dialog.Show(), result) << focused;
        EXPECT_EQ(chosen, opened) << focused;
        EXPECT_EQ(plain, 1 - result) << focused;
    }
}

TEST(Dialogs, APageLeavesEnterAndEscapeToItsWizard)
{
    static constexpr Control frame[] = {
        {"Pages", Canvas, {0, 0, 230, 160}},
        {"NextBtn", Button, {172, 163, 54, 13}, Text::Add, Default},
    };
    static constexpr FormTable wizardForm{"Wizard", {230, 180}, Text::Test, frame};

    DialogWindow wizard(wizardForm, nullptr);
    // Declared after the wizard and so destroyed before it. A Qt parent deletes the children it
    // still has, which must not happen to an object on the stack.
    CountingDialog page;
    page.Embed(wizard.Get("Pages"));
    int nexts = 0;
    wizard.WhenClicked("NextBtn", [&] { ++nexts; });
    Open(wizard);
    EXPECT_TRUE(page.Get("Code").isVisible());
    EXPECT_FALSE(page.Get("OkBtn").isVisible());

    // A click on a button in the page must not set off NextBtn; the one press counted below comes
    // from the Enter typed into Code.
    Click(page, "TestBtn");
    Type(page, "Code", "a\n");
    EXPECT_EQ(nexts, 1);
    Press(wizard, Qt::Key_Escape);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(page.cancels, 0);
}

TEST(Dialogs, AnEditThatCannotBeTypedInIsPaintedInTheWindowsColour)
{
    static constexpr Control edits[] = {
        {"Typed", Edit, {4, 4, 80, 13}},
        {"Shown", Edit, {4, 22, 80, 13}, ReadOnly},
    };
    static constexpr FormTable editsForm{"Edits", {90, 40}, Text::Test, edits};

    DialogWindow dialog(editsForm, nullptr);
    Open(dialog);
    // Both edits are empty, so the pixel in the middle is plain background.
    const auto inside = [&](const char* name) {
        QWidget& edit = dialog.Get(name);
        return edit.grab().toImage().pixelColor(edit.width() / 2, edit.height() / 2);
    };
    EXPECT_EQ(inside("Typed"), dialog.palette().color(QPalette::Base));
    EXPECT_EQ(inside("Shown"), dialog.palette().color(QPalette::Window));
    // If the palette had one colour for both, the two checks above would prove nothing.
    EXPECT_NE(dialog.palette().color(QPalette::Base), dialog.palette().color(QPalette::Window));
}

TEST_F(Forms, F1AsksForTheHelpContext)
{
    // Static, so that the lambda can reach it without a capture.
    static QString asked;
    const HelpViewer viewer = SetHelpViewer([](QWidget*, const QString& context) { asked = context; });
    Open(form);
    form.Focus("Notes");
    Press(form, Qt::Key_F1);
    // Puts the earlier viewer back, as the setting would otherwise outlast this test.
    SetHelpViewer(viewer);
    EXPECT_EQ(asked, "Sampling");
}

} // namespace
} // namespace tessaly::test
