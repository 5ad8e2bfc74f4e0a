// The shortest designer host that the host interface's page shows, on a real desktop.

#include "harness/host.h"
#include "harness/live_host.h"
#include "harness/locations.h"
#include "harness/scratch.h"

#include <gmock/gmock.h>

#include <functional>

namespace tessaly::test {
namespace {

/// A changed report asks before the frame goes, however the frame is closed: Cancel keeps the frame and the
/// report with its change, and then the answer decides whether the change is saved.
TEST(ShortestDesignerHostOnTheDesktop, AsksAboutAChangedReportBeforeItsFrameCloses)
{
    struct Closing {
        const char* how;
        std::function<void(LiveHost&)> close;
        const char* answer;
        bool saved;
    };
    const auto byWindowManager = [](LiveHost& host) { host.CloseByWindowManager("shortest_designer_host"); };
    const auto byKeys = [](LiveHost& host) {
        host.Press("alt+f");
        host.Press("x");
    };
    for (const auto& [how, close, answer, saved] :
         {Closing{"the window manager", byWindowManager, "alt+n", false},
          {"File > Exit by its keys", byKeys, "alt+y", true}}) {
        SCOPED_TRACE(how);
        const ScratchDirectory files;
        const QString orders = files.Write("orders.rpt", ReadFile(SampleReport("order-list")));
        LiveHost host({orders, SampleData()}, {}, {}, "shortest_designer_host");
        host.AwaitChild("orders");
        host.Choose({"Edit", "Select All", "Edit", "Delete"});
        host.Await("the objects deleted", [](const ScreenState& state) { return state.objects.empty(); });
        const auto asked = [&](const ScreenState& state) {
            return state.window == "Close Report" && state.child.contains("orders");
        };

        close(host);
        host.Await("the question about orders", asked);
        host.Press("Escape");
        host.AwaitChild("orders");
        EXPECT_THAT(host.State().objects, testing::IsEmpty()) << "the change is kept";
        EXPECT_EQ(files.Read("orders.rpt"), ReadFile(SampleReport("order-list")));

        close(host);
        host.Await("the question about orders again", asked);
        host.Press(answer);
        EXPECT_EQ(host.AwaitExit(), 0);
        EXPECT_EQ(files.Read("orders.rpt") != ReadFile(SampleReport("order-list")), saved);
    }
}

} // namespace
} // namespace tessaly::test
