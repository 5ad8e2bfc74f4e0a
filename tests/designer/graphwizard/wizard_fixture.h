#pragma once

#include "designer/graphwizard/gw_dlg.h"
#include "engine/graphs/graph.h"
#include "harness/controls.h"
#include "harness/designer.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"

#include <QStringList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tessaly::test {

enum class Tab { Source, Columns, Style, XAxis, YAxis, Legend, Frame };

using WizardScript = std::function<void(tsGWDlg& wizard)>;

/// Clicks the tab, and answers its page.
GraphPage& Visit(tsGWDlg& wizard, Tab tab);
/// Gives the graph a table of its own, by its caption in the table chooser.
void DefineSource(GraphPage& page, const QString& table);
/// Ticks the box of the columns page, and answers the window.
tsGWFieldListDlg& OpenFieldList(GraphPage& page);

QStringList LinesOf(Form& page, const char* tree);
void RunFromPopUp(Form& page, const char* tree, int row, const QString& entry);

/// The first value of each column in the graph's current row.
std::vector<double> RowOf(const tsGraph& graph);

/// The designer on a report of the first two orders, of 1121.03 and 1723.99, with room in its body.
class GraphWizardTest : public testing::Test {
protected:
    GraphWizardTest();
    void TearDown() override;

    tsBand& Body() const { return Band(*report.Section(), BandType::Body); }
    /// The graph in the body.
    tsGraph& Graph() const { return dynamic_cast<tsGraph&>(*Body().aObjList.at(0)); }
    /// Puts one there, with a column for each expression, without the wizard.
    tsGraph& AddGraph(const QStringList& values);

    /// Drags a box with the graph tool.
    void DrawGraph(const WizardScript& script);
    /// Opens the wizard from the graph's menu.
    void EditGraph(const WizardScript& script);
    /// A point of the canvas within the graph.
    QPoint Grip() const;

    DesignerFrame frame;
    TsReport& report;
    ReportWindow& window;
};

} // namespace tessaly::test
