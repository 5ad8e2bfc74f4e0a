/*
 * The tests work the wizard's pages through their widgets and then compare the graph, and often
 * the page itself, with what was entered. EditGraph opens the wizard on a graph and runs the given
 * steps in it, and Visit brings up the page of a tab. Expressions that the wizard prompts for are
 * taken in order from the list in Prompted(), so that list has to be filled before the click that
 * asks. Menus and dialogs are answered by a driver object that is created before the click that
 * opens them.
 */
#include "designer/graphwizard/gw_col_title_dlg.h"
#include "designer/graphwizard/wizard_fixture.h"
#include "harness/locations.h"
#include "harness/scratch.h"
#include "ui/controls/font_dlg.h"
#include "ui/forms/help_request.h"
#include "ui/help/help_pages.h"

#include <QColorDialog>
#include <QListWidget>
#include <QTest>

#include <tuple>

// What each page does to the graph.

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using Pages = GraphWizardTest;

// The driver fills the list while the menu is open, during the right click, so it must exist
// before the click and is given a name to keep it alive until the function returns.
QStringList PopUpOf(Form& page, int row)
{
    QStringList entries;
    const MenuDriver user([&](QMenu& menu) { entries = ItemsOf(menu); });
    RightClickRow(page.Get<QListWidget>("ColsListBox"), row);
    return entries;
}

// Clicks one button in the font chooser and leaves by the button named last; passing "CancelBtn"
// shows that a choice is dropped.
void ClickInFontChooser(Form& page, const char* button, const char* box, const char* end = "OkBtn")
{
    const auto user = Drive<tsFontDlg>([&](tsFontDlg& chooser) {
        Click(chooser, box);
        Click(chooser, end);
    });
    Click(page, button);
}

void PickColor(Form& page, const char* button, Color color, int result = QDialog::Accepted)
{
    const auto user = Drive<QColorDialog>([&](QColorDialog& chooser) {
        chooser.setCurrentColor(color.ToQColor());
        // QColorDialog makes its own done() protected, so the call goes through the base class; it
        // is virtual and still reaches the override. The colour is set before a rejection too,
        // which lets a test prove that a cancelled chooser changes nothing.
        static_cast<QDialog&>(chooser).done(result);
    });
    Click(page, button);
}

void Spin(Form& page, const char* spinner, Qt::Key key, int times)
{
    for (int count = 0; count < times; ++count)
        QTest::keyClick(&page.Get(spinner), key);
}

TEST_F(Pages, ThePopupsBuildTheColumns)
{
    tsGraph& graph = AddGraph({"1"});
    graph.Columns()[0]->oTitleFont.SetItalic(true);
    EditGraph([&](tsGWDlg& wizard) {
        GraphPage& page = Visit(wizard, Tab::Columns);
        const auto run = [&](int row, const char* entry) { RunFromPopUp(page, "ColsListBox", row, entry); };
        EXPECT_THAT(PopUpOf(page, 1), ElementsAre("Insert Column", "Delete Column", "-", "Add Data Value"));

        // The six answers go to the added column (2), the inserted one (3), its three further
        // values (4, 5, 6) and the edit (7). The second "Add Column" then finds the list empty,
        // which counts as cancelling.
        Prompted().expressions = {"2", "3", "4", "5", "6", "7"};
        run(0, "Add Column");
        run(1, "Insert Column");
        for (int value = 2; value <= 4; ++value)
            run(1, "Add Data Value");
        // Column 1 now holds 3, 4, 5 and 6. Four values are the most a column takes, so the menu
        // no longer offers another.
        EXPECT_THAT(PopUpOf(page, 1), ElementsAre("Insert Column", "Delete Column"));
        // Rows count from 0 and include the graph, column and title lines: row 3 is the first
        // value of column 1, so row 5 is its third, the 5 that becomes 7.
        run(5, "Edit Expression");
        EXPECT_EQ(Prompted().offeredExpressions.back(), "5");
        run(0, "Add Column"); // cancelled
        // Column 1 fills rows 1 to 6 with its own line, its title and four values. Row 7 is thus
        // column 2, the one the graph started with; once it is gone, row 8 is the title of the
        // column with value 2.
        run(7, "Delete Column");
        const auto user = Drive<tsGWColTitleDlg>([](auto& dialog) { Type(dialog, "TitleEdit", "Two %1\n"); });
        run(8, "Edit Title");

        EXPECT_THAT(LinesOf(page, "ColsListBox"),
                    ElementsAre("Graph", "Column 1", "Title:  3", "Data Value 1:  3", "Data Value 2:  4",
                                "Data Value 3:  7", "Data Value 4:  6", "Column 2", "Title:  Two %1",
                                "Data Value 1:  2"));
        Click(wizard, "NextBtn");
        EXPECT_THAT(RowOf(graph), ElementsAre(3, 2));
    });
    // The column whose font was made italic has been deleted by now, so both remaining columns
    // must have taken the font over when they were created.
    for (const auto& column : graph.Columns())
        EXPECT_TRUE(column->oTitleFont.Italic());
}

TEST_F(Pages, F1OnEachOpensTheHelpAtItsOwnPart)
{
    // Static, so that the handler can reach it without capturing anything.
    static QStringList asked;
    const HelpViewer outer = SetHelpViewer([](QWidget* window, const QString& context) {
        asked << HelpPageName(context) + '#' + HelpPart(window ? window->objectName() : QString());
    });
    const QString help = ReadFile(SourcePath("docs/help/drawing-tools.html"));
    AddGraph({"1"});
    EditGraph([&](tsGWDlg& wizard) {
        for (const auto& [tab, heading] : {std::pair{Tab::Source, "Data Source"},
                                           {Tab::Columns, "Columns"},
                                           {Tab::Style, "Style"},
                                           {Tab::XAxis, "X Axis and Y Axis"},
                                           {Tab::YAxis, "X Axis and Y Axis"},
                                           {Tab::Legend, "Legend"},
                                           {Tab::Frame, "Frame"}}) {
            // Where the click on the tab has left the keyboard, and within the page.
            asked.clear();
            GraphPage& page = Visit(wizard, tab);
            Press(wizard, Qt::Key_F1);
            Press(page, Qt::Key_F1);
            ASSERT_EQ(asked.size(), 2) << heading;
            EXPECT_EQ(asked[0], asked[1]) << heading;
            const QString part = asked[0].section(u'#', 1);
            EXPECT_EQ(asked[0].section(u'#', 0, 0), "drawing-tools.html") << heading;
            // The part that was asked for must be the id of an element whose text starts with the
            // heading and ends there. Both axis pages lead to one shared heading.
            EXPECT_TRUE(help.contains(QString(R"(id="%1">%2<)").arg(part, heading)))
                << heading << ": " << part.toStdString();
        }
        Click(wizard, "OkBtn");
    });
    // The viewer is not tied to the wizard, so the previous one has to be put back for whatever
    // runs next.
    SetHelpViewer(outer);
}

TEST_F(Pages, TheXAxisLabelIsTakenWithoutRebuildingTheTree)
{
    tsGraph& graph = AddGraph({"1", "2"});
    const QString label = "Upper(\"q\") + \"4\"";
    EditGraph([&](tsGWDlg& wizard) {
        GraphPage& page = Visit(wizard, Tab::Columns);
        Choose(page, "ColsListBox", 1);
        QTest::keyClick(&page.Get("ColsListBox"), Qt::Key_Left);
        const QStringList closed = LinesOf(page, "ColsListBox");
        // Fully open, the tree has 7 lines: the graph, and a column line, a title and a value for
        // each of two columns. Closing column 1 hides two of them. A rebuilt tree would show them
        // again, which the comparison after the label button would catch.
        ASSERT_EQ(closed.size(), 5) << "the lines of column 1 are hidden";

        Prompted().expressions = {label};
        Click(page, "XAxisLabelBtn");
        EXPECT_EQ(page.TextValue("XAxisLabelEdit"), label);
        EXPECT_EQ(LinesOf(page, "ColsListBox"), closed);
        Click(wizard, "NextBtn");
    });
    EXPECT_EQ(graph.oAxisX->cGetLabel, label);
    EXPECT_EQ(graph.oAxisX->Label(), "Q4") << "the sample row was fetched anew";
}

TEST_F(Pages, TheFieldListConvertsFieldsAndComesAndGoesWithItsPage)
{
    tsGraph& graph = AddGraph({});
    EditGraph([&](tsGWDlg& wizard) {
        GraphPage& page = Visit(wizard, Tab::Columns);
        tsGWFieldListDlg& fields = OpenFieldList(page);
        Click(fields, "AddBtn");
        // Even with nothing chosen the button adds a column, which is why the three fields below
        // bring the count to 4.
        EXPECT_EQ(graph.Columns().at(0)->Title(), "") << "nothing was picked or typed";
        // A field that is not plotted as it stands is wrapped in an expression that yields a
        // number: Val() for text, 1 or 0 for a logical field. The title keeps the bare field name.
        for (const auto& [field, plotted] : {std::pair{"ORDERS.Ordered", "ORDERS.Ordered"},
                                             {"ORDERS.Custno", "Val(ORDERS.Custno)"},
                                             {"ORDERS.Paid", "iif(ORDERS.Paid,1,0)"}}) {
            DoubleClick(fields, "FldsListBox", int(fields.List("FldsListBox").Texts().indexOf(field)));
            EXPECT_EQ(graph.Columns().back()->GetValueExp(1), plotted);
            EXPECT_EQ(graph.Columns().back()->Title(), field);
        }
        EXPECT_EQ(graph.Columns().size(), 4U);

        Click(wizard, "NextBtn");
        EXPECT_FALSE(fields.isVisible());
        Click(wizard, "PrevBtn");
        EXPECT_TRUE(fields.isVisible());
        // Closing the list by hand also releases the button that opened it, but leaves the wizard
        // open.
        fields.close();
        EXPECT_FALSE(fields.isVisible() || page.IsChecked("FieldListBtn"));
        EXPECT_TRUE(wizard.isVisible());
    });
}

TEST_F(Pages, TheFontsOfLabelsAndLegendStayThereWhateverTheKind)
{
    tsGraph& graph = AddGraph({"1", "2"});
    EditGraph([&](tsGWDlg& wizard) {
        ClickInFontChooser(Visit(wizard, Tab::XAxis), "LabelFontBtn", "ItalicBtn");
        // Italic is clicked a second time but cancelled, so the label font must still be italic in
        // the checks below.
        ClickInFontChooser(wizard.CurrentPage(), "LabelFontBtn", "ItalicBtn", "CancelBtn");
        graph.oLegend->SetVisible(true);
        ClickInFontChooser(Visit(wizard, Tab::Legend), "LegendFontBtn", "UnderlineBtn");

        GraphPage& page = Visit(wizard, Tab::Style);
        // The order matters, as each click starts from the state that the one before left.
        // RotateBtn flips the crossing: after PieBtn it goes from false to true, after the second
        // BarBtn from true to false.
        for (const auto& [button, crossed] : {std::pair{"BarBtn", true},
                                              {"LineBtn", true},
                                              {"PieBtn", false},
                                              {"RotateBtn", true},
                                              {"StackedBtn", true},
                                              {"HBarBtn", false},
                                              {"BarBtn", true},
                                              {"RotateBtn", false},
                                              {"HBarBtn", false},
                                              {"StackedPctBtn", false}}) {
            SCOPED_TRACE(button);
            Click(page, button);
            ASSERT_EQ(graph.IsCrossed(), crossed);
            const tsGraphFont& ofRows = graph.oAxisX->oLabelFont;
            // Italic marks the font chosen for labels and underline the one chosen for the legend.
            // When the graph is crossed, rows and columns swap these two roles, so the fonts must
            // swap as well: the rows are then underlined and the column titles italic.
            EXPECT_TRUE(ofRows.Underline() == crossed && ofRows.Italic() != crossed);
            for (const auto& column : graph.Columns())
                EXPECT_TRUE(column->oTitleFont.Italic() == crossed &&
                            column->oTitleFont.Underline() != crossed);

            EXPECT_EQ(page.IsChecked("RotateBtn"), graph.SkipperRotate());
            EXPECT_EQ(page.Get("RotateBtn").isEnabled(), !graph.IsTypeBarHorizontal());
            EXPECT_EQ(page.Get("BkGndColorBtn").isEnabled(), graph.IsTypePie());
        }
    });
}

TEST_F(Pages, AKindWithoutAButtonLeavesRotationAndBackgroundAlone)
{
    tsGraph& graph = AddGraph({"1"});
    graph.SetType(GraphType::BarStock);
    EditGraph([&](tsGWDlg& wizard) {
        GraphPage& page = Visit(wizard, Tab::Style);
        const auto expectEnabled = [&](bool rotate, bool background) {
            EXPECT_EQ(page.Get("RotateBtn").isEnabled(), rotate);
            EXPECT_EQ(page.Get("BkGndColorBtn").isEnabled(), background);
        };
        // None of the kind buttons may look pressed when the graph's type has no button of its
        // own.
        const auto expectNoKind = [&] {
            for (const char* button :
                 {"BarBtn", "LineBtn", "PieBtn", "HBarBtn", "StackedBtn", "StackedPctBtn"})
                EXPECT_FALSE(page.IsChecked(button)) << button;
        };
        expectNoKind();
        expectEnabled(true, true);
        SaveImage(page, "style_page_for_a_stock_chart");
        Click(page, "ThreeDBtn");
        expectEnabled(true, true);
        EXPECT_EQ(graph.Type(), GraphType::BarStock);

        Click(page, "HBarBtn");
        expectEnabled(false, false);
        // The type is changed behind the page's back, so the page has to be left and entered again
        // to notice. Both buttons stay disabled as HBarBtn left them, just as they stayed enabled
        // for the upright stock chart at the start.
        graph.SetType(GraphType::BarStockHorizontal);
        Visit(wizard, Tab::XAxis);
        Visit(wizard, Tab::Style);
        expectNoKind();
        expectEnabled(false, false);
        Click(page, "PieBtn");
        expectEnabled(true, true);
    });
}

TEST_F(Pages, TheYAxisFreezesWhatIsOnViewAndTakesOnlySoundPairs)
{
    tsGraphAxisY& axis = *AddGraph({"95"}).oAxisYLeft;
    EditGraph([&](tsGWDlg& wizard) {
        GraphPage& page = Visit(wizard, Tab::YAxis);
        EXPECT_EQ(page.TextValue("MaxValueEdit"), "100.000");
        EXPECT_FALSE(page.Get("MaxValueEdit").isEnabled());
        // Switching automatic scaling off keeps the maximum worked out for the value 95, which is
        // 100, as the axis's own setting.
        Click(page, "AutoScaleBtn");
        EXPECT_EQ(axis.Max(), 100);

        Type(page, "MinValueEdit", "-3.25");
        Type(page, "MaxValueEdit", "1000");
        Click(page, "AutoStepBtn");
        EXPECT_GE(axis.StepMajor(), 100) << "the steps of the new range";

        // A refused entry is one that no keystroke of it makes sound.
        Type(page, "MaxValueEdit", "5");
        // Refused, because the minimum must lie below the maximum, which has just become 5. The
        // axis keeps -3.25.
        Type(page, "MinValueEdit", "5");
        // The minor step goes first: 2 is below the major step in force, which is at least 100,
        // and the 4 that follows is above 2.
        Type(page, "MinorStepEdit", "2");
        Type(page, "MajorStepEdit", "4");
        // The minor step has to be above zero and below the major step of 4, so all of these are
        // refused and 2 stays. A longer entry such as 14 would not do here, since its first key
        // alone gives a valid 1.
        for (const char* minor : {"4", "0", "-1", ""})
            Type(page, "MinorStepEdit", minor);
        Type(page, "BaseEdit", "1.5");
        EXPECT_EQ(std::tuple(axis.Min(), axis.Max(), axis.Base(), axis.StepMajor(), axis.StepMinor()),
                  std::tuple(-3.25, 5, 1.5, 4, 2));

        Click(wizard, "NextBtn");
        Click(wizard, "PrevBtn");
        // Coming back to the page replaces the refused texts, "5" and the empty one, by the values
        // that the axis really has.
        EXPECT_EQ(page.TextValue("MinValueEdit"), "-3.250");
        EXPECT_EQ(page.TextValue("MinorStepEdit"), "2.000");
    });
}

TEST_F(Pages, EachButtonReachesItsOwnColourOrFont)
{
    tsGraph& graph = AddGraph({"1"});
    graph.oLegend->SetVisible(true);
    tsGraphAxisX& x = *graph.oAxisX;
    tsGraphAxisY& y = *graph.oAxisYLeft;
    const std::tuple<Tab, const char*, std::function<Color()>> colors[] = {
        {Tab::YAxis, "MajorColorBtn", [&] { return y.StepMajorColor(); }},
        {Tab::YAxis, "MinorColorBtn", [&] { return y.StepMinorColor(); }},
        {Tab::Legend, "BorderColorBtn", [&] { return graph.oLegend->ColorOutLine(); }},
        {Tab::Legend, "BkGndColorBtn", [&] { return graph.oLegend->ColorBack(); }},
        {Tab::Frame, "LeftColorBtn", [&] { return graph.SideZYColorFill(); }},
        {Tab::Frame, "BackColorBtn", [&] { return graph.SideXYColorFill(); }},
        {Tab::Frame, "FloorColorBtn", [&] { return graph.SideZXColorFill(); }},
    };
    const std::tuple<Tab, const char*, const char*, tsGraphFont&> captions[] = {
        {Tab::Style, "TitleEdit", "TitleFontBtn", *graph.oTitleFont},
        {Tab::XAxis, "TitleEdit", "TitleFontBtn", x.oTitleFont},
        {Tab::XAxis, "HeaderEdit", "HeaderFontBtn", x.oHeaderFont},
        {Tab::YAxis, "TitleEdit", "TitleFontBtn", y.oTitleFont},
        {Tab::YAxis, "HeaderEdit", "HeaderFontBtn", y.oHeaderFont},
    };
    EditGraph([&](tsGWDlg& wizard) {
        // Each button gets a colour of its own, with red running from 1 to 7, so a button wired to
        // another button's colour is noticed.
        int red = 0;
        for (const auto& [tab, button, read] : colors) {
            const Color color = Color::FromRgb(++red, 20, 30);
            PickColor(Visit(wizard, tab), button, color);
            EXPECT_EQ(read(), color) << button;
        }
        // The last row of the table left the wizard on the frame page, so FloorColorBtn is at hand
        // without another visit.
        PickColor(wizard.CurrentPage(), "FloorColorBtn", Colors::White, QDialog::Rejected);
        EXPECT_NE(graph.SideZXColorFill(), Colors::White);

        for (const auto& [tab, edit, button, font] : captions) {
            GraphPage& page = Visit(wizard, tab);
            // A font button stays disabled until its caption has a text. The font must not be
            // underlined yet either, which would betray an earlier button that reached the wrong
            // font.
            EXPECT_FALSE(page.Get(button).isEnabled() || font.Underline()) << button;
            // The widget's name serves as the caption, which the joined texts at the end rely on.
            Type(page, edit, edit);
            ClickInFontChooser(page, button, "UnderlineBtn");
            EXPECT_TRUE(font.Underline()) << button;
        }
    });
    EXPECT_EQ(graph.Title() + x.Header() + y.Title(), "TitleEditHeaderEditTitleEdit");
}

TEST_F(Pages, LegendAndFrameFollowWhatOtherSettingsAllow)
{
    tsGraph& graph = AddGraph({"1"});
    graph.oLegend->SetVisible(true);
    graph.oLegend->SetPosition(LegendPosition{9});
    EditGraph([&](tsGWDlg& wizard) {
        GraphPage& legend = Visit(wizard, Tab::Legend);
        EXPECT_TRUE(legend.IsChecked("BestBtn"));
        Click(legend, "LeftBtn");
        Click(legend, "VisibleBtn");
        // Hiding the legend keeps the position chosen for it, but the position buttons are
        // disabled.
        EXPECT_TRUE(graph.oLegend->IsOnLeft() && !graph.oLegend->Visible());
        EXPECT_FALSE(legend.Get("LeftBtn").isEnabled());

        Spin(Visit(wizard, Tab::XAxis), "LabelEverySpinner", Qt::Key_Up, 2);
        EXPECT_EQ(graph.oAxisX->LabelEvery(), 3);

        Click(Visit(wizard, Tab::Style), "ThreeDBtn");
        GraphPage& walls = Visit(wizard, Tab::Frame);
        EXPECT_EQ(walls.WholeValue("RotationSpinner"), 38);
        Click(walls, "Left3DBtn");
        EXPECT_TRUE(!graph.SideZYEffect3d() && graph.SideXYEffect3d() && walls.IsChecked("Floor3DBtn"));
        // Sixty steps up from 38 would give 98; the angle stops at 89.
        Spin(walls, "RotationSpinner", Qt::Key_Up, 60);
        EXPECT_EQ(graph.AngleZToX(), 89);

        Click(Visit(wizard, Tab::Style), "PieBtn");
        EXPECT_FALSE(Visit(wizard, Tab::Frame).Get("RotationSpinner").isEnabled());
    });
}

} // namespace
} // namespace tessaly::test
