/*
 * Drives the designer and its graph wizard with simulated mouse and menu input, for the tests that
 * share this fixture. Where a click opens a dialog or a pop-up menu, the script that answers it is
 * set up first in a local object, and the click follows. DrawGraph and EditGraph open the designer
 * themselves; EditGraph also needs a graph that is already in the body.
 */
#include "designer/graphwizard/wizard_fixture.h"

#include "designer/datasourcedesign/database_dlg.h"
#include "designer/designsurface/section_designer.h"
#include "ui/controls/hierarchical_list_box.h"

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace tessaly::test {

GraphPage& Visit(tsGWDlg& wizard, Tab tab)
{
    // The tab is picked by the number of its enumerator, so Tab must list its values in the order
    // of the tabs on screen.
    QTabBar& bar = *wizard.Get<QTabWidget>("GWTab").tabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(static_cast<int>(tab)).center());
    return wizard.CurrentPage();
}

void DefineSource(GraphPage& page, const QString& table)
{
    const auto user = Drive<tsDatabaseDlg>([&](tsDatabaseDlg& chooser) {
        Choose(chooser, "DBaseBox", table);
        Click(chooser, "OkBtn");
    });
    Click(page, "DefineDSBtn");
}

tsGWFieldListDlg& OpenFieldList(GraphPage& page)
{
    Click(page, "FieldListBtn");
    return dynamic_cast<tsGWFieldListDlg&>(*page.window()->findChild<QDialog*>(tsGWFieldListDialog.name));
}

QStringList LinesOf(Form& page, const char* tree)
{
    const auto& list = page.Get<tsHierarchicalListBox>(tree);
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.GetObject(row)->cText;
    return lines;
}

void RunFromPopUp(Form& page, const char* tree, int row, const QString& entry)
{
    const MenuDriver user([&](QMenu& menu) { ChooseItem(menu, entry); });
    RightClickRow(page.Get<QListWidget>(tree), row);
}

std::vector<double> RowOf(const tsGraph& graph)
{
    std::vector<double> row;
    for (const auto& column : graph.Columns()) {
        QuadValue values{};
        // Each column fills a whole QuadValue, of which the first number is kept.
        column->SetQuadValue(values);
        row.push_back(values[0]);
    }
    return row;
}

// The members depend on one another in the order of their declaration: the frame builds the
// report, and the report gives the window. The filter leaves records 1 and 2.
GraphWizardTest::GraphWizardTest()
    : report(frame.Build([](ReportDocument& built) {
          tsSection& orders = AddSection(built, "ORDERS.DBF");
          orders.SetFilterExpression("RecNo() <= 2");
          FixedBand(orders, BandType::Body, 300);
      })),
      window(*report.Window())
{
}

void GraphWizardTest::TearDown()
{
    // A prompt that a test leaves unclaimed fails it here, even if its own checks passed.
    EXPECT_THAT(Prompted().Shown(), testing::IsEmpty());
}

tsGraph& GraphWizardTest::AddGraph(const QStringList& values)
{
    // The same box that DrawGraph drags out, 432 by 264 from 24, 24, so Grip works for either
    // graph.
    auto& graph = AddObject<tsGraph>(Body(), {24, 24, 432, 264});
    for (const QString& value : values)
        graph.AddColumn({value, {{value}}});
    graph.InitExpressions(*report.Section());
    return graph;
}

QPoint GraphWizardTest::Grip() const
{
    return window.Canvas().Current()->XlateObjPoint2CV({200, Body().nCanvasTop + 150});
}

void GraphWizardTest::DrawGraph(const WizardScript& script)
{
    Open(frame);
    RunCommand(window, Command::ToolGraph);
    const QPoint start = window.Canvas().Current()->XlateObjPoint2CV({24, Body().nCanvasTop + 24});
    const auto user = Drive<tsGWDlg>(script);
    DragMouse(window.Canvas(), start, start + QPoint(432, 264));
}

void GraphWizardTest::EditGraph(const WizardScript& script)
{
    Open(frame);
    RunCommand(window, Command::ToolPointer);
    // The wizard's script must be waiting before the menu entry is chosen. The left click comes
    // first to select the graph, and the right click at the same point then brings up its menu.
    const auto user = Drive<tsGWDlg>(script);
    QTest::mouseClick(&window.Canvas(), Qt::LeftButton, {}, Grip());
    const MenuDriver menu([](QMenu& shown) { ChooseItem(shown, "Graph Wizard"); });
    QTest::mouseClick(&window.Canvas(), Qt::RightButton, {}, Grip());
}

} // namespace tessaly::test
