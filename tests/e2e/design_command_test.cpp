// The sample host's frame, on a real desktop.

#include "harness/host.h"
#include "harness/live_host.h"
#include "harness/locations.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "harness/sql_databases.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <utility>

namespace tessaly::test {
namespace {

using testing::HasSubstr;

TEST(DesignCommand, SaysWhatKeepsItFromStarting)
{
    const HostResult blind = RunHost({});
    EXPECT_EQ(blind.exitCode, 1);
    EXPECT_THAT(blind.errors.toStdString(), HasSubstr("design needs a display"));

    for (const char* option : {"--data", "--dsn"}) {
        QProcess host;
        host.start(BuildPath("bin/tessaly"), {option, "nowhere"});
        host.waitForFinished(-1);
        EXPECT_EQ(host.exitCode(), 1);
        EXPECT_THAT(host.readAllStandardError().toStdString(), HasSubstr("nowhere"));
    }
}

TEST(DesignCommand, OpensArrangesAndRemembersReports)
{
    LiveHost host({SampleReport("order-list"), SampleReport("sales-by-region"), SampleReport("order-list"),
                   "--data", SampleData()});
    host.AwaitChild("order-list");
    host.Screenshot("frame-1-opened");

    host.Choose({"Window", "Tile Vertically"});
    const int besideLeft = host.State().bands.front().area.left();
    host.Screenshot("frame-2-side-by-side");
    host.Choose({"Window", "Tile Horizontally"});
    const int aboveTop = host.State().bands.front().area.top();
    host.Screenshot("frame-3-stacked");

    host.Choose({"File", "Close"});
    host.AwaitChild("sales-by-region");
    EXPECT_GT(host.State().bands.front().area.top(), aboveTop + 300);
    host.Choose({"Window", "Tile Vertically"});
    EXPECT_EQ(host.State().bands.front().area.left(), besideLeft);

    host.Choose({"File", "Close"});
    host.Await("the frame's own menus",
               [](const ScreenState& state) { return !state.targets.contains("Edit"); });
    host.Choose({"File", "Recent Files"});
    host.Screenshot("frame-4-own-menus");
    host.Choose({"2 " + SampleReport("order-list")});
    host.AwaitChild("order-list");
    host.Choose({"File", "Recent Files", "2 " + SampleReport("sales-by-region")});
    host.AwaitChild("sales-by-region");

    host.Press("alt+f");
    host.Press("x");
    EXPECT_EQ(host.AwaitExit(), 0);
}

/// Each entry of the frame's own File menu has a key of its own.
TEST(DesignCommand, TakesTheEntriesOfItsOwnFileMenuByTheirKeys)
{
    LiveHost host({SampleReport("order-list"), "--data", SampleData()});
    const auto awaitOwnMenus = [&] {
        host.Await("the frame's own menus",
                   [](const ScreenState& state) { return !state.targets.contains("Edit"); });
    };
    host.AwaitChild("order-list");
    host.Press("ctrl+F4");
    awaitOwnMenus();
    host.Press("alt+f");
    host.Press("t");
    host.Choose({"1 " + SampleReport("order-list")});
    host.AwaitChild("order-list");
    host.Press("ctrl+F4");
    awaitOwnMenus();
    host.Press("alt+f");
    host.Press("e");
    host.AwaitWindow("Tessaly Settings");
    host.Press("Escape");
    awaitOwnMenus();
    host.Press("alt+f");
    host.Press("x");
    EXPECT_EQ(host.AwaitExit(), 0);
}

TEST(DesignCommand, RemembersOneReportInTheWordsItAlwaysDid)
{
    // A list of one name is written as text, which a build of before reads too.
    const ScratchDirectory folder;
    folder.Write("order-list.rpt", ReadFile(SampleReport("order-list")));
    LiveHost host({folder.Path("order-list.rpt"), "--data", SampleData()});
    host.AwaitChild("order-list");
    host.Press("alt+f");
    host.Press("x");
    EXPECT_EQ(host.AwaitExit(), 0);
    EXPECT_THAT(ReadFile(host.Home() + "/.config/tessaly/recent.ini").toStdString(),
                HasSubstr("\nReports=" + folder.Path("order-list.rpt").toStdString() + "\n"));
}

TEST(DesignCommand, EndsWithOneWhenAReportThatItWasGivenCannotBeOpened)
{
    // The designer stays for the report that opens.
    const ScratchDirectory folder;
    LiveHost host({folder.Path("nonexist.rpt"), SampleReport("order-list"), "--data", SampleData()});
    host.AwaitWindow("File Error");
    host.Press("Return");
    host.AwaitChild("order-list");
    host.Press("alt+f");
    host.Press("x");
    EXPECT_EQ(host.AwaitExit(), 1);
}

TEST(DesignCommand, OpensAndRemembersANameThatIsNoUtf8ByteForByte)
{
    const ScratchDirectory folder;
    const QByteArray report = QFile::encodeName(folder.Path()) + "r\xe9port.rpt";
    const QByteArray content = ReadFile(SampleReport("order-list"));
    const int file = open(report.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(write(file, content.constData(), content.size()), content.size());
    close(file);

    // Named as it stands in the report's folder, and again from the list of recent files.
    LiveHost host({"r\\0351port.rpt", "--data", SampleData()}, {}, folder.Path());
    host.AwaitChild("port");
    host.Choose({"File", "Close"});
    host.Await("the frame's own menus",
               [](const ScreenState& state) { return !state.targets.contains("Edit"); });
    host.Choose({"File", "Recent Files", "1 " + DecodeFileName(report)});
    host.AwaitChild("port");
    host.Press("alt+f");
    host.Press("x");
    EXPECT_EQ(host.AwaitExit(), 0);
    EXPECT_EQ(unlink(report.constData()), 0) << "the report is gone, or has another name";
}

TEST(DesignCommand, LeavesNoTemporaryFileWhenItIsTerminated)
{
    LiveHost host({SampleReport("order-list"), "--data", SampleData()});
    const QPoint place = host.AwaitChild("order-list").bands.front().area.topLeft() + QPoint(40, 5);
    host.Choose({"Rectangle"});
    host.Drag(place, place + QPoint(60, 20));
    const auto temporaries = [&] {
        QStringList files;
        QDirIterator each(host.Files().Path("tmp"), QDir::Files, QDirIterator::Subdirectories);
        while (each.hasNext())
            files += each.next();
        return files;
    };
    host.Await("an undo snapshot", [&](const ScreenState&) { return !temporaries().isEmpty(); });

    host.Terminate();
    EXPECT_EQ(host.AwaitExit(), -1);
    EXPECT_THAT(temporaries(), testing::IsEmpty());
    EXPECT_THAT(host.Files().Entries("tmp"), testing::IsEmpty());
}

TEST(DesignCommand, OffersTheTablesOfFolderAndDatabaseAndAsksBeforeLosingChanges)
{
    const SqliteDatabase database;
    database.Execute({"CREATE TABLE invoices (amount DOUBLE)"});
    const ScratchDirectory data;
    data.Write("Orders.dbf", ReadFile(SampleData() + "/ORDERS.DBF"));
    data.Write("notes.txt");

    LiveHost host({"design", "--data", data.Path(), "--dsn", database.DataSource()});
    host.AwaitWindow("Tessaly");
    host.Press("ctrl+n");
    const QString invoices = "invoices (" + database.DataSource() + ")";
    const ScreenState chooser = host.Await(
        "the table chooser", [&](const ScreenState& state) { return state.targets.contains(invoices); });
    EXPECT_TRUE(chooser.targets.contains("Orders.dbf"));
    EXPECT_FALSE(chooser.targets.contains("notes.txt"));
    host.Choose({invoices, "OK"});
    host.AwaitChild("Untitled");

    host.Choose({"File", "Exit", "Cancel"});
    host.AwaitChild("Untitled");
    host.Choose({"File", "Exit"});
    host.AwaitWindow("Close Report");
    host.Press("alt+n");
    EXPECT_EQ(host.AwaitExit(), 0);
}

TEST(DesignCommand, GivesEachTableTheDriverOfItsFiles)
{
    const ScratchDirectory data;
    for (const char* table : {"fox.dbf", "four.dbf", "plain.dbf"})
        data.Write(table, ReadFile(SampleData() + "/ORDERS.DBF"));
    data.Write("FOX.FPT");
    data.Write("Four.mdx");

    LiveHost host({"--data", data.Path()});
    host.AwaitWindow("Tessaly");
    // From the second on, the keys are the designer's and no longer the frame's.
    for (const auto& [table, driver] :
         {std::pair{"fox", "DBFCDX"}, {"four", "DBFMDX"}, {"plain", "DBFNTX"}}) {
        host.Press("ctrl+n");
        host.Choose({table + QString(".dbf"), "OK"});
        host.AwaitChild("Untitled");
        host.Press("ctrl+s");
        host.EnterFileName(data.Path(table + QString("-list")));
        host.AwaitChild(table + QString("-list.rpt"));
        EXPECT_TRUE(data.Read(table + QString("-list.rpt")).contains(driver)) << table;
    }
}

TEST(DesignCommand, LeavesNothingOfAReportThatDidNotStart)
{
    LiveHost host({"missing.rpt", SampleReport("credit-limits"), "--data", SampleData()});
    host.Choose({"OK"});
    host.AwaitWindow("Protected Report");
    host.Choose({"Cancel", "File", "New", "Standard Report", "Cancel", "File", "New", "Label Report"});
    host.Await("the label formats",
               [](const ScreenState& state) { return state.targets.contains("Cancel"); });
    host.Screenshot("frame-7-labels");
    host.Choose({"Cancel", "File", "Recent Files"});

    const ScreenState state = host.State();
    EXPECT_EQ(state.child, "");
    EXPECT_FALSE(state.targets.keys().join(u' ').contains(".rpt"));
}

TEST(DesignCommand, KeepsAReportMaximisedOverACancelledNewOne)
{
    LiveHost host({SampleReport("order-list"), "--data", SampleData()});
    host.AwaitWindow("Tessaly - [" + SampleReport("order-list"));
    host.Choose({"File", "New", "Standard Report", "Cancel"});
    host.AwaitWindow("Tessaly - [" + SampleReport("order-list"));
}

// The first report fills the frame, also when it asks for its password before it shows.
TEST(DesignCommand, MaximisesAProtectedReportOnceItIsOpen)
{
    const auto canvasWidth = [](const QStringList& arguments, const QString& password) {
        LiveHost host(arguments);
        if (!password.isEmpty()) {
            host.Await("the password prompt",
                       [](const ScreenState& state) { return state.targets.contains("Password"); });
            host.Type(password);
            host.Press("Return");
        }
        return host
            .Await("the canvas", [](const ScreenState& state) { return state.targets.contains("Canvas"); })
            .targets["Canvas"]
            .width();
    };

    ScratchDirectory files;
    ReportDocument report;
    AddSection(report, "ORDERS.DBF");
    SetPassword(report, "secret");
    const QString protectedFile = files.Write("protected.rpt", Saved(report));
    EXPECT_EQ(canvasWidth({protectedFile, "--data", SampleData()}, "secret"),
              canvasWidth({SampleReport("order-list"), "--data", SampleData()}, {}));
}

TEST(DesignCommand, SavesTheSettingsAndObeysThem)
{
    LiveHost host({SampleReport("order-list"), "--data", SampleData()}, "[Environment]\nWarnOnExit=ON\n");
    host.AwaitChild("order-list");
    host.Choose({"File", "Setup", "Tessaly Settings", "CenturyBox"});
    host.Screenshot("frame-5-settings");
    host.Choose({"OK", "Help", "About"});
    host.Await("the About box", [](const ScreenState& state) { return state.window == "Tessaly"; });
    host.Screenshot("frame-6-about");
    host.Press("space");
    EXPECT_THAT(host.Files().Read("bin/DADOV.INI").toStdString(), HasSubstr("SetCentury=ON"));

    host.Choose({"File", "Exit", "No", "Print Preview"});
    host.Await("the first page", [](const ScreenState& state) { return !state.pageTexts.empty(); });
    host.Press("alt+F4");
    host.Await("the question", [](const ScreenState& state) { return state.targets.contains("Yes"); });
    host.Press("alt+y");
    EXPECT_EQ(host.AwaitExit(), 0);
}

TEST(DesignCommand, OpensHelpAgainHoweverItWasClosedFromOutside)
{
    LiveHost host({SampleReport("order-list"), "--data", SampleData()});
    host.AwaitChild("order-list");
    const auto closeByWindowManager = [&] {
        host.Activate("Tessaly Help");
        host.Press("alt+F4");
    };
    // The window manager need not give the keyboard back when a window is destroyed; the user clicks where
    // they were.
    const auto destroy = [&](const QString& back) {
        host.DestroyWindow("Tessaly Help");
        host.Activate(back);
    };
    for (const bool destroying : {false, true}) {
        host.Choose({"Help", "Index"});
        host.AwaitWindow("Tessaly Help");
        destroying ? destroy("order-list") : closeByWindowManager();
        host.AwaitChild("order-list");
    }
    host.Choose({"Help", "Index"});
    host.AwaitWindow("Tessaly Help");
    closeByWindowManager();
    host.AwaitChild("order-list");

    // From a modal dialog, which the viewer follows.
    host.Choose({"File", "Setup", "Tessaly Settings", "CenturyBox"});
    const auto inSettings = [](const ScreenState& state) { return state.targets.contains("CenturyBox"); };
    for (const bool destroying : {false, true, false}) {
        host.Press("F1");
        host.AwaitWindow("Tessaly Help");
        destroying ? destroy("Tessaly Settings") : closeByWindowManager();
        host.Await("the settings", inSettings);
    }
    host.Choose({"Cancel", "File"});
    host.ClickToExit(
        host.Await("the File menu", [](const ScreenState& state) { return state.targets.contains("Exit"); })
            .targets["Exit"]
            .center());
    EXPECT_EQ(host.AwaitExit(), 0);
}

/// The question about the changes of one report, once it is asked.
void AwaitQuestionFor(LiveHost& host, const QString& report)
{
    host.Await("the question about " + report, [&](const ScreenState& state) {
        return state.window == "Close Report" && state.child.contains(report);
    });
}

TEST(DesignCommand, LeavesOnlyOnceEachChangedReportIsAnswered)
{
    const ScratchDirectory files;
    const QString orders = files.Write("orders.rpt", ReadFile(SampleReport("order-list")));
    // Each time a changed report and a changed new one, and the user answers for both in turn.
    const auto leave = [&](const QStringList& keys) {
        auto started = std::make_unique<LiveHost>(QStringList{orders, "--data", SampleData()});
        LiveHost& host = *started;
        host.AwaitChild("orders");
        host.Choose({"Edit", "Select All", "Edit", "Delete"});
        host.Press("ctrl+n");
        host.Choose({"CUSTOMER.DBF", "OK"});
        host.AwaitChild("Untitled");
        host.Choose({"File", "Exit"});
        AwaitQuestionFor(host, "orders");
        host.Press(keys[0]);
        AwaitQuestionFor(host, "Untitled");
        host.Press(keys[1]);
        return started;
    };
    EXPECT_EQ(leave({"alt+n", "alt+n"})->AwaitExit(), 0);

    const auto leaving = leave({"alt+y", "alt+y"});
    LiveHost& host = *leaving;
    host.AwaitWindow("Save Report As");
    host.Press("Escape");
    host.AwaitChild("Untitled");
    host.Choose({"File", "Exit"});
    AwaitQuestionFor(host, "Untitled");
    host.Press("Escape"); // Cancel
    host.AwaitChild("Untitled");
    host.Choose({"File", "Exit"});
    AwaitQuestionFor(host, "Untitled");
    host.Press("alt+n");
    EXPECT_EQ(host.AwaitExit(), 0);
    EXPECT_NE(ReadFile(orders), ReadFile(SampleReport("order-list"))) << "the first was saved";
}

/// File > Exit from the menu of an unchanged report that is brought to the front while a changed one is
/// behind it. The unchanged ones close first, the first under its own menu, and the question about the
/// changed one runs while that menu's key or click is still being handled. Escape keeps the designer open
/// with the changed report; No then leaves it.
TEST(DesignCommand, LeavesFromTheMenuOfAReportThatClosesFirst)
{
    const ScratchDirectory files;
    QStringList reports;
    for (const char* sample : {"order-list", "sales-by-region", "statements"})
        reports << files.Write(sample + QString(".rpt"), ReadFile(SampleReport(sample)));

    struct Leaving {
        int open;
        bool byKeys;
        bool escapeFirst;
    };
    for (const auto& [open, byKeys, escapeFirst] : {Leaving{2, true, false},
                                                    {2, false, false},
                                                    {3, true, false},
                                                    {3, false, false},
                                                    {2, true, true},
                                                    {2, false, true},
                                                    {3, true, true},
                                                    {3, false, true}}) {
        SCOPED_TRACE(testing::Message() << open << " reports, " << (byKeys ? "keys" : "mouse")
                                        << (escapeFirst ? ", Escape first" : ""));
        const QStringList opened = reports.mid(reports.size() - open);
        LiveHost host(opened + QStringList{"--data", SampleData()});
        const QPoint place = host.AwaitChild("statements").bands.front().area.topLeft() + QPoint(40, 5);
        host.Choose({"Rectangle"});
        const auto objects = host.State().objects.size();
        host.Drag(place, place + QPoint(60, 20));
        host.Await("the rectangle", [&](const ScreenState& state) { return state.objects.size() > objects; });

        host.Press("alt+w");
        host.Press("1");
        host.AwaitChild(QFileInfo(opened.front()).baseName());
        if (byKeys) {
            host.Press("alt+f");
            host.Press("x");
        } else {
            host.Choose({"File", "Exit"});
        }
        AwaitQuestionFor(host, "statements");
        if (escapeFirst) {
            host.Press("Escape");
            host.AwaitChild("statements");
            // The unchanged ones have gone; now from the menu of the changed one.
            host.Press("alt+f");
            host.Press("x");
            AwaitQuestionFor(host, "statements");
        }
        host.Press("alt+n");
        EXPECT_EQ(host.AwaitExit(), 0);
    }
}

/// A spot of the first band that no object covers.
QPoint EmptySpot(const ScreenState& state)
{
    const QRect band = state.bands.front().area;
    for (int x = band.left() + 4; x < band.right(); x += 4) {
        const QPoint spot(x, band.center().y());
        if (std::ranges::none_of(state.objects, [&](const ShownObject& object) {
                return object.box.adjusted(-4, -4, 4, 4).contains(spot);
            }))
            return spot;
    }
    throw Error("The first band has no empty spot");
}

/// The window manager closes the help window while a word of its page is being dragged, inside the drag's own
/// event loop. The window goes once the drag is over, and help opens again.
TEST(DesignCommand, KeepsRunningWhenTheWindowManagerClosesHelpUnderADragOfItsText)
{
    LiveHost host({SampleReport("order-list"), "--data", SampleData()});
    host.AwaitChild("order-list");
    host.Press("F1");
    // On the first word of the heading, which a double click selects. The press that starts the drag is not
    // a third click, being away from the others.
    const QPoint word = host.AwaitWindow("Tessaly Help").targets["Pages"].topLeft() + QPoint(40, 25);
    host.DoubleClick(word);
    host.MoveTo(word + QPoint(25, 0));
    host.PressButton();
    host.MoveTo(word + QPoint(25, 40));
    host.Await("the drag", &ScreenState::dragging);
    host.CloseByWindowManager("Tessaly Help");
    host.ReleaseButton();
    host.AwaitChild("order-list");
    host.Press("F1");
    host.AwaitWindow("Tessaly Help");
    host.Activate("order-list");
    host.AwaitChild("order-list");
    host.Press("alt+F4");
    EXPECT_EQ(host.AwaitExit(), 0);
}

/// The window manager closes the frame, as a logout, a taskbar's Close or an automation tool asks it to,
/// while the context menu of an object, a band's bar, the empty canvas or a section's tab is open. The menu
/// closes with the report, and the designer leaves.
TEST(DesignCommand, LeavesWhenTheWindowManagerClosesItUnderAContextMenu)
{
    using Place = QPoint (*)(const ScreenState&);
    constexpr std::pair<const char*, Place> places[] = {
        {"an object",
         [](const ScreenState& state) {
             return std::ranges::find_if(state.objects,
                                         [](const ShownObject& object) { return !object.text.isEmpty(); })
                 ->box.center();
         }},
        {"a band bar", [](const ScreenState& state) { return state.bands.front().grip; }},
        {"the canvas", EmptySpot},
        {"a tab", [](const ScreenState& state) { return state.tabs.front().center(); }},
    };
    for (const auto& [what, place] : places) {
        SCOPED_TRACE(what);
        LiveHost host({SampleReport("order-list"), "--data", SampleData()});
        host.RightClick(place(host.AwaitChild("order-list")));
        // Its entries, which take the place of the menu bar's; the canvas's may all be disabled.
        host.Await("the context menu",
                   [](const ScreenState& state) { return !state.targets.contains("Window"); });
        host.CloseByWindowManager("Tessaly");
        EXPECT_EQ(host.AwaitExit(), 0);
    }
}

/// The window manager closes the frame while a field is being dragged from the field wizard, inside the
/// drag's own event loop. The report closes, and its wizard with it, once the drag is over, and not under the
/// list that started it. A changed report asks first; the drag takes every key, so the user lets go of the
/// button, and then answers.
TEST(DesignCommand, LeavesWhenTheWindowManagerClosesItUnderADragFromTheFieldWizard)
{
    const ScratchDirectory files;
    const QByteArray saved = ReadFile(SampleReport("order-list"));
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        const QString orders = files.Write("orders.rpt", saved);
        LiveHost host({orders, "--data", SampleData()});
        host.AwaitChild("orders");
        if (changed)
            host.Choose({"Edit", "Select All", "Edit", "Delete"});
        host.Press("ctrl+F5");
        const QPoint row = host.AwaitWindow("Field Wizard").targets["Orders.Amount"].center();
        host.MoveTo(row);
        host.PressButton();
        // The list takes the first move for the start of a drag, and starts it at the next.
        host.MoveTo(row + QPoint(0, 4));
        host.MoveTo(row + QPoint(0, 30));
        host.Await("the drag", &ScreenState::dragging);
        host.CloseByWindowManager("Tessaly");
        if (changed) {
            AwaitQuestionFor(host, "orders");
            host.ReleaseButton();
            host.Press("alt+n");
        } else {
            host.ReleaseToExit();
        }
        EXPECT_EQ(host.AwaitExit(), 0);
        EXPECT_EQ(ReadFile(orders), saved);
    }
}

/// The window manager closes the frame while a word of a text that is edited in place is being dragged. The
/// report, changed once its editing ends, asks first, and the user lets go of the button and answers. The
/// drag's own event loop runs as a nested loop, which keeps the window until the drag is over where a close
/// asks nothing, as a host's `Close` does not.
TEST(DesignCommand, LeavesWhenTheWindowManagerClosesItUnderADragOfTextBeingEdited)
{
    const ScratchDirectory files;
    const QByteArray saved = ReadFile(SampleReport("order-list"));
    const QString orders = files.Write("orders.rpt", saved);
    LiveHost host({orders, "--data", SampleData()});
    const ScreenState state = host.AwaitChild("orders");
    const QRect title = std::ranges::find(state.objects, "Order list", &ShownObject::text)->box;
    host.Choose({"Text"});
    host.Click(title.center());
    host.Await("the in-place edit", &ScreenState::editingText);
    // A double click selects the first word, and the press away from it that starts the drag is no third.
    const QPoint word = title.topLeft() + QPoint(20, 12);
    host.DoubleClick(word);
    host.MoveTo(word + QPoint(25, 0));
    host.PressButton();
    host.MoveTo(word + QPoint(25, 4));
    host.MoveTo(word + QPoint(25, 60));
    EXPECT_TRUE(host.Await("the drag", &ScreenState::dragging).nestedLoop);
    host.CloseByWindowManager("Tessaly");
    AwaitQuestionFor(host, "orders");
    host.ReleaseButton();
    host.Press("alt+n");
    EXPECT_EQ(host.AwaitExit(), 0);
    EXPECT_EQ(ReadFile(orders), saved);
}

/// The preview closes with Ctrl+F4, as a report's window does, and with Escape.
TEST(DesignCommand, ClosesThePreviewWithCtrlF4AndWithEscape)
{
    for (const char* key : {"ctrl+F4", "Escape"}) {
        SCOPED_TRACE(key);
        LiveHost host({SampleReport("order-list"), "--data", SampleData()});
        host.AwaitChild("order-list");
        host.Choose({"Print Preview"});
        host.Await("the first page", [](const ScreenState& state) { return !state.pageTexts.empty(); });
        host.Press(key);
        host.Await("the designer", [](const ScreenState& state) {
            return state.pageTexts.empty() && state.child.contains("order-list");
        });
        host.Press("alt+F4");
        EXPECT_EQ(host.AwaitExit(), 0);
    }
}

TEST(DesignCommand, ClosesAReportWindowWithCtrlF4)
{
    LiveHost host({SampleReport("order-list"), "--data", SampleData()});
    host.AwaitChild("order-list");
    host.Press("ctrl+F4");
    host.Await("the empty frame", [](const ScreenState& state) { return state.child.isEmpty(); });
    host.Press("alt+F4");
    EXPECT_EQ(host.AwaitExit(), 0);
}

} // namespace
} // namespace tessaly::test
