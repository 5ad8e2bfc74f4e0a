/*
 * These tests run the wizard from opening to closing and check what it leaves behind in the graph,
 * the report, the undo list and the process. DrawGraph starts it for a new graph and EditGraph for
 * an existing one. The fixture collects a graph's texts from the canvas, the print preview and a
 * PDF so that they can be compared. Much turns on whether the graph has a section of its own,
 * which supplies its rows, or uses those of the section it stands in.
 */
#include "designer/datasourcedesign/database_dlg.h"
#include "designer/graphwizard/wizard_fixture.h"
#include "engine/printing/ptr_device.h"
#include "harness/dbf_writer.h"
#include "harness/graphs.h"
#include "harness/page_records.h"
#include "harness/pdf.h"
#include "harness/sql_databases.h"
#include "ui/preview/page_view.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

// The wizard as a whole: its ways in and out, and the graph's choice of data.

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

/// Tables and database files; what Qt's own threads open comes and goes with the load of the machine.
qsizetype OpenFiles()
{
    // The entries are links to whatever the process has open. Pipes, sockets and directories drop
    // out because their targets are not regular files. The tests compare two counts, so files that
    // stay open throughout do not matter.
    const QFileInfoList links = QDir("/proc/self/fd").entryInfoList(QDir::AllEntries | QDir::System);
    return std::ranges::count_if(
        links, [](const QFileInfo& link) { return QFileInfo(link.symLinkTarget()).isFile(); });
}

void AddFromList(tsGWFieldListDlg& fields, const QString& field, const QString& title)
{
    Choose(fields, "FldsListBox", field);
    // The line break at the end enters the title, which adds the column under that title instead
    // of the field's name.
    Type(fields, "TitleEdit", title + '\n');
}

/// Enters the page, and expects the sample to show the change without being asked to.
void ChangeOnPage(tsGWDlg& wizard, Tab tab, const std::function<void(GraphPage&)>& change)
{
    GraphPage& page = Visit(wizard, tab);
    const auto onScreen = [&] {
        // Repaints that are already due must be carried out before the picture is taken.
        QApplication::processEvents();
        const QWidget& sample = page.Get("Sample");
        const QRect square(sample.mapTo(&wizard, QPoint()), sample.size());
        // The picture comes from the screen, since asking the widget to render itself would paint
        // it anew and hide a missing update. The grab covers the whole wizard, so the sample's
        // square is cut out in the wizard's coordinates.
        return wizard.screen()->grabWindow(wizard.winId()).toImage().copy(square);
    };
    const QImage before = onScreen();
    change(page);
    EXPECT_NE(onScreen(), before) << page.Table().name;
    EXPECT_THAT(LayoutFaults(page), IsEmpty());
    SaveImage(wizard, QString("page-") + page.Table().name);
}

class WholeWizard : public GraphWizardTest {
protected:
    /// The texts of the preview's first page, after checking that the PDF has the same.
    QStringList Printed(const QString& name)
    {
        Open(frame);
        RunCommand(window, Command::PrintPreview);
        PageView* view = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (QWidget* widget : frame.findChildren<QWidget*>())
                view = view ? view : dynamic_cast<PageView*>(widget);
            // The view may exist before its page does, so the wait goes on until both are there.
            return view && view->Page();
        }));
        const QStringList texts = TextsOf(*view->Page());
        SaveImage(frame, name + "-preview");
        report.oPrinter->_QuitPreview(false);
        // Deferred deletions are not carried out by merely processing events. They are forced here
        // so that the next call does not find the old view among the frame's children.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The PDF is printed from a copy that went through saving and loading, so the comparison
        // also shows that the saved report yields the same first page.
        ReportDocument copy;
        copy.cDefaultDataPath = report.cDefaultDataPath;
        Load(copy, Saved(report));
        copy.oPrinter->SetPrint2File(true);
        copy.oPrinter->PromptForFile = false;
        copy.Print({.printFile = frame.files.Path(name + ".pdf")});
        const Pdf pdf(frame.files.Path(name + ".pdf"));
        EXPECT_EQ(Letters(pdf.PageTexts().value(0)), Letters(texts.join(u' ')));
        SaveImage(pdf.Render(1), name + "-pdf");
        SaveImage(frame, name + "-canvas");
        return texts;
    }

    /// Adds a table to those that the host offers.
    void Offer(const DesignerSource& source)
    {
        // The set is copied out before the old one is discarded. The window goes on using the
        // handle it already has, so the new set must be given that same handle, which the
        // assertion checks.
        DesignerSourceSet sources = DBS(window.DBS());
        sources.push_back(source);
        KillDBS(window.DBS());
        ASSERT_EQ(AlignGroupSegment(sources), window.DBS());
    }

    QStringList OnCanvas() const { return TextsOf(Displayed(Graph(), Graph().Size())); }
};

TEST_F(WholeWizard, AGraphIsDrawnStyledGivenItsOwnDataAndSwitchedBack)
{
    DrawGraph([](tsGWDlg& wizard) {
        GraphPage& columns = Visit(wizard, Tab::Columns);
        tsGWFieldListDlg& fields = OpenFieldList(columns);
        // These two entries become the two columns, in this order, and RowOf below returns their
        // values in the same order.
        AddFromList(fields, "ORDERS.Amount", "Amount");
        AddFromList(fields, "ORDERS.Orderno", "Number");
        Prompted().expressions = {"ORDERS.SHIPVIA"};
        Click(columns, "XAxisLabelBtn");
        SaveImage(wizard, "page-columns");
        SaveImage(fields, "page-fields");

        ChangeOnPage(wizard, Tab::Style, [](GraphPage& page) {
            Click(page, "ThreeDBtn");
            Type(page, "TitleEdit", "Takings");
        });
        ChangeOnPage(wizard, Tab::XAxis, [](GraphPage& page) { Type(page, "TitleEdit", "Figures"); });
        ChangeOnPage(wizard, Tab::YAxis, [](GraphPage& page) {
            Click(page, "AutoScaleBtn");
            Type(page, "MaxValueEdit", "20000");
            Choose(page, "FormatComboBox", "999,999");
        });
        ChangeOnPage(wizard, Tab::Legend, [](GraphPage& page) {
            // The button toggles, so it is clicked only when the legend is hidden.
            if (!page.IsChecked("VisibleBtn"))
                Click(page, "VisibleBtn");
            Click(page, "TopBtn");
        });
        ChangeOnPage(wizard, Tab::Frame, [](GraphPage& page) { Click(page, "BackGridBtn"); });
        Click(wizard, "OkBtn");
    });
    ASSERT_THAT(Body().aObjList, SizeIs(1));
    EXPECT_THAT(RowOf(Graph()), ElementsAre(1121.03, 10001));
    const QStringList drawn = OnCanvas();
    EXPECT_THAT(drawn, IsSupersetOf({"Takings", "Figures", "20,000", "Amount", "Number", "Courier"}));
    const QStringList printed = Printed("current");
    // The fixed maximum of 20000 keeps the scale the same whatever the amount of an order, so both
    // graphs carry the same texts.
    EXPECT_EQ(printed, drawn + drawn) << "one graph for each order";

    EditGraph([](tsGWDlg& wizard) {
        GraphPage& source = wizard.CurrentPage();
        DefineSource(source, "PRODUCTS");
        Prompted().expressions = {"RecNo() <= 3"};
        RunFromPopUp(source, "DSListBox", 0, "Filter...");
        SaveImage(wizard, "page-source");
        GraphPage& columns = Visit(wizard, Tab::Columns);
        // The answers are used in the order of the next two actions: the first for the value in
        // row 3, after the graph, column and title lines, the second for the label of the X axis.
        Prompted().expressions = {"PRODUCTS.STOCK * 10", "PRODUCTS.PRODNO"};
        RunFromPopUp(columns, "ColsListBox", 3, "Edit Expression");
        Click(columns, "XAxisLabelBtn");
        Click(wizard, "OkBtn");
    });
    ASSERT_TRUE(Graph().Section());
    // The first product has 844 in stock, times 10. The second column was not touched and still
    // reads the order number, so fields of the surrounding section remain within reach.
    EXPECT_THAT(RowOf(Graph()), ElementsAre(8440, 10001));
    const QStringList withOwnRows = Printed("own");
    EXPECT_THAT(withOwnRows, IsSupersetOf(OnCanvas()));
    EXPECT_THAT(withOwnRows, IsSupersetOf({"P001", "P002", "P003"}));
    // The filter RecNo() <= 3 ends the rows before the fourth product.
    EXPECT_FALSE(withOwnRows.contains("P004"));

    EditGraph([](tsGWDlg& wizard) {
        Click(wizard.CurrentPage(), "SectionDSBtn");
        GraphPage& columns = Visit(wizard, Tab::Columns);
        // One error is for the value and one for the axis label. The exchange also empties the
        // list, so these expected errors do not linger.
        EXPECT_THAT(std::exchange(Prompted().errors, {}), SizeIs(2)) << "the two that name PRODUCTS";
        Prompted().expressions = {"ORDERS.AMOUNT", "ORDERS.SHIPVIA"};
        RunFromPopUp(columns, "ColsListBox", 3, "Edit Expression");
        Click(columns, "XAxisLabelBtn");
        Click(wizard, "OkBtn");
    });
    EXPECT_FALSE(Graph().Section());
    EXPECT_EQ(OnCanvas(), drawn);
    EXPECT_EQ(Printed("back"), printed);

    // Each run of the wizard is one step.
    Open(frame);
    // The first undo brings back the graph's own section, the second the graph as first drawn, and
    // the third takes the graph away. The graph is fetched anew each time rather than held by
    // reference.
    RunCommand(window, Command::Undo);
    EXPECT_TRUE(Graph().Section());
    RunCommand(window, Command::Undo);
    EXPECT_EQ(OnCanvas(), drawn);
    RunCommand(window, Command::Undo);
    EXPECT_THAT(Body().aObjList, IsEmpty());
}

TEST_F(WholeWizard, TheSampleAndTheGraphAreCompiledInTheSectionInForce)
{
    // Both tables have a field of this name.
    Offer({MakeTable(frame.files.Path("fees.dbf"), "DBFNTX", Structure("AMOUNT N 3"), {{7}}), "Fees",
           "DBFNTX"});
    // The name has no table in front, so the section in force decides its meaning: 1121.03 from
    // the order or 7 from the fees.
    tsGraph& graph = AddGraph({"AMOUNT"});
    const qsizetype files = OpenFiles();
    EditGraph([&](tsGWDlg& wizard) {
        DefineSource(wizard.CurrentPage(), "Fees");
        Click(wizard, "OkBtn");
    });
    EXPECT_THAT(RowOf(graph), ElementsAre(7));

    EditGraph([&](tsGWDlg& wizard) {
        GraphPage& source = wizard.CurrentPage();
        EXPECT_TRUE(source.IsChecked("DefineDSBtn"));
        // The choice goes to and fro so that the expression has to be compiled anew in both
        // directions. It ends on the section's data, so OK leaves the graph without a section of
        // its own.
        for (const auto& [button, amount] :
             {std::pair{"SectionDSBtn", 1121.03}, {"DefineDSBtn", 7.0}, {"SectionDSBtn", 1121.03}}) {
            Click(source, button);
            Click(wizard, "NextBtn");
            EXPECT_THAT(RowOf(graph), ElementsAre(amount)) << button;
            Click(wizard, "PrevBtn");
        }
        Click(wizard, "OkBtn");
    });
    EXPECT_FALSE(graph.Section());
    EXPECT_THAT(RowOf(graph), ElementsAre(1121.03));
    // The fees table must be closed again once the graph has given up its own section.
    EXPECT_EQ(OpenFiles(), files);
}

TEST_F(WholeWizard, ADeletedPrimaryTableLeavesTheTree)
{
    DrawGraph([](tsGWDlg& wizard) {
        GraphPage& source = wizard.CurrentPage();
        EXPECT_FALSE(source.Get("DSListBox").isEnabled());
        {
            // The braces end this driver together with the one chooser that it cancels, before
            // DefineSource picks a table.
            const auto user =
                Drive<tsDatabaseDlg>([](tsDatabaseDlg& chooser) { Click(chooser, "CancelBtn"); });
            Click(source, "DefineDSBtn");
        }
        EXPECT_TRUE(source.IsChecked("SectionDSBtn"));

        DefineSource(source, "PRODUCTS");
        // One line is for the source itself and one for the table; deleting the table leaves the
        // first.
        EXPECT_THAT(LinesOf(source, "DSListBox"), SizeIs(2));
        Prompted().answers = {Answer::Yes};
        RunFromPopUp(source, "DSListBox", 1, "Delete");
        Prompted().messages.clear();
        EXPECT_THAT(LinesOf(source, "DSListBox"), SizeIs(1));

        const QStringList fields = OpenFieldList(Visit(wizard, Tab::Columns)).List("FldsListBox").Texts();
        EXPECT_THAT(fields.filter("PRODUCTS"), IsEmpty());
        Click(wizard, "OkBtn");
    });
    // Without its table the graph still keeps a section of its own, as the choice between the two
    // kinds of data was not changed.
    EXPECT_TRUE(Graph().Section());
}

TEST_F(WholeWizard, EscapeLeavesNoGraphWindowTableConnectionOrChangeBehind)
{
    const SqliteDatabase database;
    database.Execute({"create table pets (legs integer)", "insert into pets values (4)"});
    Offer({"pets", "Pets", database.DataSource(), true});

    // One round uses a table file and the other an SQL database, as each keeps files open that
    // Escape has to release.
    for (const char* table : {"PRODUCTS", "Pets"}) {
        SCOPED_TRACE(table);
        const qsizetype files = OpenFiles();
        const qsizetype windows = QApplication::topLevelWidgets().size();
        DrawGraph([&](tsGWDlg& wizard) {
            DefineSource(wizard.CurrentPage(), table);
            Prompted().expressions = {"1 = 1"};
            RunFromPopUp(wizard.CurrentPage(), "DSListBox", 0, "Filter...");
            EXPECT_GT(OpenFiles(), files);
            DoubleClick(OpenFieldList(Visit(wizard, Tab::Columns)), "FldsListBox", 0);
            // The field list is a window of its own, so the keyboard is brought back to the page
            // before Escape is pressed.
            wizard.CurrentPage().Focus("ColsListBox");
            Press(wizard, Qt::Key_Escape);
            EXPECT_FALSE(wizard.isVisible());
        });
        // Closed windows that are still waiting to be deleted would count among the top-level
        // widgets.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_THAT(Body().aObjList, IsEmpty());
        EXPECT_EQ(OpenFiles(), files);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
        EXPECT_FALSE(report.RptUpdated());
        EXPECT_FALSE(IsEnabled(window, Command::Undo));
    }
}

TEST_F(WholeWizard, AGraphWithColumnsCannotBeCancelled)
{
    tsGraph& graph = AddGraph({"ORDERS.AMOUNT"});
    EditGraph([&](tsGWDlg& wizard) {
        EXPECT_TRUE(graph.lInDesign);
        // With no Cancel button on offer, Escape closes the wizard and keeps the new title, and
        // the report counts as changed.
        EXPECT_TRUE(wizard.Get("CancelBtn").isHidden());
        Type(Visit(wizard, Tab::Style), "TitleEdit", "Kept");
        Press(wizard, Qt::Key_Escape);
    });

    EXPECT_EQ(graph.Title(), "Kept");
    EXPECT_FALSE(graph.lInDesign);
    EXPECT_TRUE(report.RptUpdated());
}

TEST_F(WholeWizard, CancelKeepsTheSectionThatAGraphHad)
{
    tsGraph& graph = AddGraph({});
    EditGraph([](tsGWDlg& wizard) {
        DefineSource(wizard.CurrentPage(), "PRODUCTS");
        Click(wizard, "OkBtn");
    });
    // The address is kept because the very same section must survive, not an equal one built
    // again.
    const tsBaseSection* own = graph.Section();
    ASSERT_TRUE(own);
    EditGraph([](tsGWDlg& wizard) {
        Click(wizard.CurrentPage(), "SectionDSBtn");
        Click(wizard, "CancelBtn");
    });
    EXPECT_EQ(graph.Section(), own);
}

TEST_F(WholeWizard, OkMarksTheReportChangedOnlyWhenTheGraphIs)
{
    // Every page is seen, and then the choice of data is made again.
    const auto lookAround = [](std::vector<const char*> choices) {
        // The choices are captured by value, since the returned function runs after this call has
        // ended and its parameter is gone.
        return [choices](tsGWDlg& wizard) {
            for (const Tab tab : {Tab::Columns, Tab::Style, Tab::XAxis, Tab::YAxis, Tab::Legend, Tab::Frame})
                Visit(wizard, tab);
            Click(wizard, "NextBtn");
            for (const char* choice : choices)
                Click(Visit(wizard, Tab::Source), choice);
            Click(wizard, "OkBtn");
        };
    };
    // Pairs the report's changed mark with the offer of an undo step, so that both are checked
    // together.
    const auto changed = [this] { return std::pair(report.RptUpdated(), IsEnabled(window, Command::Undo)); };
    tsGraph& graph = AddGraph({"RecNo()"});
    EditGraph([](tsGWDlg& wizard) {
        const auto user = Drive<tsDatabaseDlg>([](tsDatabaseDlg& chooser) { Click(chooser, "CancelBtn"); });
        Click(wizard.CurrentPage(), "DefineDSBtn");
        Click(wizard, "OkBtn");
    });
    EXPECT_EQ(changed(), std::pair(false, false)) << "after a table chooser that was cancelled";
    EditGraph(lookAround({"SectionDSBtn"}));
    EXPECT_EQ(changed(), std::pair(false, false)) << "with the rows of its section";

    EditGraph([](tsGWDlg& wizard) {
        DefineSource(wizard.CurrentPage(), "PRODUCTS");
        Click(wizard, "OkBtn");
    });
    ASSERT_TRUE(graph.Section());
    EXPECT_EQ(changed(), std::pair(true, true)) << "given data of its own";
    // Saving clears the changed mark, so the next run of the wizard starts from an unchanged
    // report.
    RunCommand(window, Command::Save);
    ASSERT_FALSE(report.RptUpdated());
    // Going to the section's data and back again must end with the graph's own section and count
    // as no change.
    EditGraph(lookAround({"SectionDSBtn", "DefineDSBtn"}));
    EXPECT_TRUE(graph.Section());
    EXPECT_FALSE(report.RptUpdated()) << "with data of its own";

    EditGraph([](tsGWDlg& wizard) {
        Type(Visit(wizard, Tab::Style), "TitleEdit", "Takings");
        Click(wizard, "OkBtn");
    });
    EXPECT_TRUE(report.RptUpdated());
    EXPECT_TRUE(IsEnabled(window, Command::Save));
}

TEST_F(WholeWizard, NextAndBackStopAtTheEnds)
{
    DrawGraph([](tsGWDlg& wizard) {
        QStringList seen;
        // Eight rounds for seven pages: the last click on NextBtn has nowhere to go, so Frame is
        // seen twice.
        for (int page = 0; page < 8; ++page) {
            seen << wizard.CurrentPage().windowTitle() +
                        (wizard.Get("PrevBtn").isEnabled() ? "" : " (first)");
            Click(wizard, "NextBtn");
        }
        EXPECT_EQ(seen.join(u'|'), "Data Source (first)|Columns|Style|X Axis|Y Axis|Legend|Frame|Frame");
        Visit(wizard, Tab::Source);
        EXPECT_FALSE(wizard.Get("PrevBtn").isEnabled());
    });
}

} // namespace
} // namespace tessaly::test
