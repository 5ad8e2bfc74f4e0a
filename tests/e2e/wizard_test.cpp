// The report wizards in the real host, with the real mouse and keyboard.

#include "harness/host.h"
#include "harness/live_host.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

constexpr char next[] = "Next >";

TEST(Wizards, LeadFromATableToASortedGroupedAndFilteredPreview)
{
    LiveHost host({"--data", SampleData()});
    host.Choose({"File", "New", "1 Standard Report Wizard"});
    host.AwaitWindow("Report Wizard");
    host.Type("Best customers");
    host.Screenshot("wizard-1-title");
    host.Choose({next, "SelectBtn", "CUSTOMER.DBF", "OK", next});
    host.Choose({"Customer.Company", "SelectBtn", "Customer.Credit", "SelectBtn"});
    host.Screenshot("wizard-2-fields");
    // Region comes before Company here and alone on the next page. In the preview Foxmarrow and
    // Pennywhistle share one heading, so the groups are by region and the companies are in order
    // within them.
    host.Choose({next, "Customer.Region", "AddBtn", "Customer.Company", "AddBtn"});
    host.Choose({next, "Customer.Region", "AddBtn"});
    host.Choose({next, "Customer.Contact", "Expression"});
    // The quotes belong to what is typed: the value is an expression, here a text literal.
    host.Type("'Dirk'");
    host.Choose({"TypeBox"});
    host.Press("Down");
    host.Press("Return");
    host.Choose({next, "GreenBar", "Finish"});
    host.Await("the new report",
               [](const ScreenState& state) { return state.child.contains("Best customers"); });
    host.Screenshot("wizard-3-designer");

    // An open report has menus of its own.
    host.Choose({"File", "New", "2 Label Report Wizard"});
    host.AwaitWindow("Label Wizard");
    host.Press("Escape");
    host.Await("the report again", [](const ScreenState& state) {
        return state.child.contains("Best customers") && state.window.contains("Tessaly");
    });

    host.Choose({"Print Preview"});
    // Await answers the state that met the condition, so the texts checked below are those of a
    // page that is already there.
    QStringList texts =
        host.Await("the first page", [](const ScreenState& state) { return !state.pageTexts.empty(); })
            .pageTexts;
    host.Screenshot("wizard-4-preview");
    // The title is the third text of the page. On a shorter page value() answers an empty string
    // and mid() an empty list, so the test fails without reading past the end.
    EXPECT_EQ(texts.value(2), "Best customers");
    // The headings come once for each group: four customers pass the filter, in three groups.
    EXPECT_EQ(texts.mid(3).join(u' ').simplified(),
              "COMPANY CREDIT Dunmarrow Deli 6000.00 "
              "COMPANY CREDIT Foxmarrow Bakery 7500.00 Pennywhistle Foods 5750.00 "
              "COMPANY CREDIT Amberlow Tea Rooms 10500.00");
}

TEST(Wizards, EndWithEscapeAndLeaveTheFrameEmpty)
{
    LiveHost host({"--data", SampleData()});
    // Both wizards run in one host, so the second also shows that leaving the first has not
    // blocked the menus.
    for (const auto& [item, caption] : {std::pair{"2 Label Report Wizard", "Label Wizard"},
                                        {"3 Cross-Tab Report Wizard", "Cross-Tab Wizard"}}) {
        host.Choose({"File", "New", item, next, "SelectBtn", "ORDERS.DBF", "OK", next});
        host.AwaitWindow(caption);
        host.Press("Escape");
        // An empty child means that the wizard, left after its table was chosen, has opened no
        // report.
        EXPECT_EQ(host.AwaitWindow("Tessaly").child, "");
    }
    host.Press("alt+F4");
    EXPECT_EQ(host.AwaitExit(), 0);
}

} // namespace
} // namespace tessaly::test
