// The graph wizard in the real host, where a window manager decides what a modal dialog blocks.

#include "harness/host.h"
#include "harness/live_host.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

TEST(GraphInTheHost, TakesItsColumnsFromTheFieldListWhileTheWizardIsModal)
{
    LiveHost host({"--data", SampleData()});
    host.Choose({"File", "New", "Standard Report", "PRODUCTS.DBF", "OK"});
    const ShownBand header = host.Await("the report to fill the frame",
                                        [](const ScreenState& state) {
                                            // The bands are part of the condition because front()
                                            // needs a list that is not empty.
                                            return state.window.contains("Untitled") && !state.bands.empty();
                                        })
                                 .bands.front();
    // The graph reaches down to row 230, so the header is made taller first. Its old area still
    // serves afterwards, as only the top left corner is used and that does not move.
    host.Drag(header.grip, header.grip + QPoint(0, 200));
    host.Choose({"Graph"});
    host.Drag(header.area.topLeft() + QPoint(10, 10), header.area.topLeft() + QPoint(400, 230));

    host.Choose({"NextBtn"});
    // Noted before the field list opens, then clicked as a bare position while the list has just
    // been in use. The wizard must therefore stay where it is and still take the mouse.
    const QPoint next = host.State().targets["NextBtn"].center();
    host.Choose({"FieldListBtn", "Products.Price", "AddBtn", "Products.Stock", "AddBtn"});
    host.Screenshot("graph-1-columns");
    host.Click(next);
    host.Choose({"PieBtn", "TitleEdit"});
    host.Type("Juice");
    host.Screenshot("graph-2-style");
    // Return, pressed in the title field, completes the wizard; the graph object appears only
    // afterwards.
    host.Press("Return");
    host.Await("the graph", [](const ScreenState& state) { return !state.objects.empty(); });

    host.Choose({"Print Preview"});
    // Title and both column names must be on the page, in any order and among other texts.
    EXPECT_THAT(
        host.Await("the first page", [](const ScreenState& state) { return !state.pageTexts.empty(); })
            .pageTexts,
        testing::IsSupersetOf({"Juice", "Products.Price", "Products.Stock"}));
    host.Screenshot("graph-3-preview");
}

} // namespace
} // namespace tessaly::test
