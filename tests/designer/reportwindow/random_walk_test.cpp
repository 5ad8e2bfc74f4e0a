// A seeded random walk of a user through the designer: drawing, moving, cutting and pasting, grouping,
// adding and deleting sections, undoing, previewing, saving and closing; with several reports open, the
// report wizards and the graph wizard, the section tree and its tables, help, and leaving the program with
// changed reports. Whenever it saves, the file must load and save again to the same bytes. The frame lets
// go of closed reports as the sample host does. TESSALY_WALK_STEPS sets the length (300 by default) and
// TESSALY_WALK_SEED the seed; without one, seed 1 and the seeds that have found faults walk in turn.
// TESSALY_WALK_FIRST=1 takes a seed on the first walk, which knows only what is named above.
//
// Beyond the first walk, the user also opens the popups of objects and bands and what their entries lead
// to, edits objects with a double click, resizes bands, nudges objects with the keys, drops fields as from
// the field wizard, turns pages and zooms in the preview and ends it in each way, also while it is still
// going through the pages, prints on a queue of the walk's own and may close the report meanwhile, and runs
// the other commands of the menus. Whatever dialog comes unasked is worked at random before it is answered,
// the real expression builder and printer dialogs among them; a modeless one may stay open, to be come back
// to.
//
// Beyond the first walk, and in a shorter one that only changes reports and leaves (TESSALY_WALK_LEAVING=1),
// the user also leaves the designer with several reports open, some changed, from the menus of each in
// turn: the menu bar, the Window menu and the questions are worked with keys and clicks that go through the
// window system, as a person's do, so that a menu's own handler is on the stack while what it started runs.
// The user opens context menus, too, with a right click through the window system on objects, bands, empty
// spots of the canvas, the ruler, the section tabs and the rows of the section tree, and takes an entry by
// its key, with the arrow keys and Return, or with the mouse, or presses Escape or a key of no entry; and the
// window manager closes the frame, as a logout does, while a context menu, a drag, a dialog or a question is
// open. Freed memory that Qt writes to shows only under valgrind or as an abort of the release build.

#include "designer/reportwindow/walk.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessaly::test {
namespace {

/// The first seed, and those that found faults, walked in CI. Seed 8 found a dialog destroyed with the help
/// viewer that it had been given as its owner, in the first walk, which it keeps. Seed 7300124 found a report
/// that could no longer be saved once margins far wider than the paper had been typed in its page setup, and
/// seed 7300115 a field dropped on such a page where the report file cannot hold its position. Seed 9500001
/// found a report's window destroyed, as the window manager closed the frame, in the loop of the context menu
/// that the window's own handler had opened; seed 14000953 the band bar still dragging, and refusing every
/// click, after the window manager's close had asked a question in the middle of a drag.
constexpr std::pair<unsigned, Walk::Kinds> foundFaults[] = {
    {1, Walk::Kinds::All},       {8, Walk::Kinds::First},     {7300124, Walk::Kinds::All},
    {7300115, Walk::Kinds::All}, {9500001, Walk::Kinds::All}, {14000953, Walk::Kinds::All}};

/// The walk of TESSALY_WALK_SEED, if one is given: TESSALY_WALK_FIRST=1 takes the first walk, and
/// TESSALY_WALK_LEAVING=1 the one that leaves the designer.
void WalkThrough(std::vector<std::pair<unsigned, Walk::Kinds>> seeds, int steps)
{
    if (const int seed = Setting("TESSALY_WALK_SEED", 0)) {
        const Walk::Kinds kinds = Setting("TESSALY_WALK_FIRST", 0)     ? Walk::Kinds::First
                                  : Setting("TESSALY_WALK_LEAVING", 0) ? Walk::Kinds::Leaving
                                                                       : Walk::Kinds::All;
        seeds = {{static_cast<unsigned>(seed), kinds}};
    }
    for (const auto& [seed, kinds] : seeds) {
        auto walk = std::make_unique<Walk>(seed, kinds);
        for (int step = 1; step <= steps && !testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            walk->Step();
        }
        if (testing::Test::HasFailure())
            ADD_FAILURE() << "The walk of seed " << seed << " so far: " << qPrintable(walk->Trace());
        testing::Test::RecordProperty("walk" + std::to_string(seed), walk->Trace().toStdString());
        walk.reset();
        QApplication::processEvents();
    }
}

TEST(RandomWalk, EverySavedReportLoadsAndSavesToTheSameBytes)
{
    if (Setting("TESSALY_WALK_LEAVING", 0))
        GTEST_SKIP() << "the walk that leaves the designer is the other one";
    WalkThrough({std::begin(foundFaults), std::end(foundFaults)}, Setting("TESSALY_WALK_STEPS", 300));
}

/// Leaving by each way from the menus of each report in turn. Seed 12 found a report destroyed, with its
/// menus, by the frame's queued release while the question about the next report ran its event loop, and
/// while the key press in the File menu that started the exit was still being handled. Seed 9700001 found,
/// under valgrind, a report's window destroyed while the right click that had opened its context menu was
/// still being handled, as the window manager closed the frame; seed 13000392 the band bar still dragging
/// after such a close had asked a question in the middle of a drag.
TEST(RandomWalk, LeavesTheDesignerByEveryWayFromEveryWindow)
{
    if (Setting("TESSALY_WALK_SEED", 0) && !Setting("TESSALY_WALK_LEAVING", 0))
        GTEST_SKIP() << "the walk of the seed given is the other one";
    WalkThrough(
        {{12, Walk::Kinds::Leaving}, {9700001, Walk::Kinds::Leaving}, {13000392, Walk::Kinds::Leaving}},
        Setting("TESSALY_WALK_STEPS", 40));
}

} // namespace
} // namespace tessaly::test
