/*
 * Works the designer's menu bar, toolbar and print commands by mouse, by key and through
 * RunCommand, then checks the reports, the saved files and the enabled states. The frame's bar
 * shows the menus of the active report's window, so the order in which reports are opened, chosen
 * and closed decides which one a shortcut reaches. Prompts are recorded, and where a test needs a
 * particular answer, a small local struct overrides that prompt and is installed for the scope of
 * the test.
 */
#include "designer/context/section_editor.h"
#include "designer/designsurface/ruler_bar.h"
#include "designer/designsurface/section_designer.h"
#include "designer/reportwindow/menu_layout.h"
#include "engine/graphs/graph.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/texts/canvas.h"
#include "harness/controls.h"
#include "harness/designer.h"
#include "harness/locations.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "platform/spooler/print_dialog_block.h"
#include "ui/forms/help_request.h"
#include "ui/help/help_pages.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gmock/gmock.h>

#include <map>

namespace tessaly::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Opens a popup of the frame's menu bar with the mouse.
void InMenu(DesignerFrame& frame, QAction* popup, const std::function<void(QMenu&)>& script)
{
    QTest::mouseClick(frame.menuBar(), Qt::LeftButton, {}, frame.menuBar()->actionGeometry(popup).center());
    // A failed assertion leaves only this helper: the script is skipped and the calling test goes
    // on.
    ASSERT_TRUE(popup->menu()->isVisible());
    script(*popup->menu());
    popup->menu()->close();
}

TEST(DesignerMenus, MenusAndKeysFollowTheActiveReport)
{
    DesignerFrame frame;
    // Stands in the bar before any report is opened. The reports' menus take its place, and it
    // must be back once the last report is closed.
    QAction* hostMenu = frame.menuBar()->addMenu("Host")->menuAction();
    TsReport& first = frame.OpenSample("order-list");
    TsReport& second = frame.OpenSample("statements");
    // A report that has been added but not loaded must not take the bar over from the second one.
    frame.AddReport();
    EXPECT_EQ(frame.menuBar()->actions(), second.Window()->Menus());
    SaveImage(frame, "two_reports");

    // Leaves a change in both reports, so that the shortcut shows which one it reaches: the save
    // clears the mark of the second and not of the first.
    RunCommand(*first.Window(), Command::Snap);
    RunCommand(*second.Window(), Command::Snap);
    second.ShowAll();
    Press(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(first.RptUpdated());
    EXPECT_FALSE(second.RptUpdated());

    InMenu(frame, second.MenuItem(Command::WindowMenu), [&](QMenu& menu) {
        // Entries for the open windows carry a number and the title. The second report comes last,
        // and choosing the first makes it active.
        EXPECT_EQ(ItemsOf(menu).last(), "2 " + second.Window()->windowTitle());
        ChooseItem(menu, "1 " + first.Window()->windowTitle());
    });
    EXPECT_EQ(frame.menuBar()->actions(), first.Window()->Menus());
    Press(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(first.RptUpdated());

    first.Window()->showMaximized();
    SaveImage(frame, "maximized_report");
    // Closes without a question because the first report was saved just above. The maximized state
    // passes on to the window that becomes active.
    EXPECT_TRUE(first.EndWindow());
    EXPECT_TRUE(second.Window()->isMaximized());
    EXPECT_EQ(frame.menuBar()->actions(), second.Window()->Menus());
    second.Close();
    EXPECT_THAT(frame.menuBar()->actions(), ElementsAre(hostMenu));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(DesignerMenus, AnObjectCopiedFromAClosedReportPastesIntoAnother)
{
    DesignerFrame frame;
    TsReport& target = frame.Build([](ReportDocument& built) { AddSection(built, "ORDERS.DBF"); });
    // Built last, so it is the active report and gets the select and copy keys below.
    TsReport& source = frame.Build([](ReportDocument& built) {
        AddField(Band(AddSection(built, "ORDERS.DBF"), BandType::Body), "ORDERS.AMOUNT");
    });
    // Nothing is selected yet, so there is nothing to copy.
    EXPECT_FALSE(IsEnabled(*source.Window(), Command::Copy));
    Press(frame, Qt::Key_A, Qt::ControlModifier);
    Press(frame, Qt::Key_C, Qt::ControlModifier);
    // Closed before the paste: what was copied must not depend on the report it came from. The
    // target is then the active report and receives the key.
    ASSERT_TRUE(source.EndWindow());

    Press(frame, Qt::Key_V, Qt::ControlModifier);
    // The paste leaves its objects selected, which is how the test finds them.
    const std::vector<tsRectangle*> pasted = target.Window()->CurrentEditor()->SelectedObjects();
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_EQ(dynamic_cast<tsField&>(*pasted.front()).Expression, "ORDERS.AMOUNT");
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(DesignerMenus, PastingObjectsThatNameAnotherTableSaysSoAtOnce)
{
    DesignerFrame frame;
    TsReport& target = frame.Build([](ReportDocument& built) { AddSection(built, "CUSTOMER.DBF"); });
    TsReport& source = frame.Build([](ReportDocument& built) {
        // Four objects, chosen for what the message should list. "Orders.Amount" occurs twice and
        // is named once, "Orders.Paid" comes from a print condition instead of a field's
        // expression, and "Date()" names no table and is left out.
        tsBand& body = Band(AddSection(built, "ORDERS.DBF"), BandType::Body);
        AddField(body, "Orders.Amount", {0, 0, 100, 20});
        AddField(body, "Orders.Amount", {0, 30, 100, 20});
        AddText(body, "Paid", {0, 60, 100, 20}).PrintWhenExp = "Orders.Paid";
        AddField(body, "Date()", {0, 90, 100, 20});
    });
    Press(frame, Qt::Key_A, Qt::ControlModifier);
    Press(frame, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(source.EndWindow());

    Press(frame, Qt::Key_V, Qt::ControlModifier);
    // The warning does not hold the paste back: all four objects arrive.
    EXPECT_EQ(target.Window()->CurrentEditor()->SelectedObjects().size(), 4U);
    ASSERT_EQ(Prompted().messages.size(), 1U);
    EXPECT_EQ(Prompted().messages[0].text,
              tsLangString(Text::PastedExpressionsFail) + "\r\rOrders.Amount\rOrders.Paid");
}

TEST(DesignerMenus, OfferOnlyWhatTheHostDoes)
{
    DesignerFrame frame;
    // The frame has no callbacks set at this point, so New is disabled and Open is missing
    // altogether. The key and the cascade command must then pass without a prompt.
    const TsReport& bare = frame.OpenSample("order-list");
    EXPECT_FALSE(IsEnabled(*bare.Window(), Command::NewMenu));
    EXPECT_EQ(bare.MenuItem(Command::Open), nullptr);
    Press(frame, Qt::Key_N, Qt::ControlModifier);
    RunCommand(*bare.Window(), Command::WindowCascade);

    int started = 0;
    // Set before the next report is opened. That report has New enabled, while the entry for label
    // reports is still missing because its callback is not set.
    frame.NewReport = [&] { ++started; };
    const TsReport& report = frame.OpenSample("statements");
    EXPECT_TRUE(IsEnabled(*report.Window(), Command::NewMenu));
    EXPECT_EQ(report.MenuItem(Command::NewLabelReport), nullptr);
    Press(frame, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(started, 1);
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(DesignerMenus, OfferEveryEntryWithItsHelpPageToAHostThatDoesEverything)
{
    DesignerFrame frame;
    // Gives every listed callback an empty function, so that no entry is missing or disabled for
    // want of a host.
    for (auto* method :
         {&frame.NewReport, &frame.NewLabelReport, &frame.NewCrossTabReport, &frame.StandardReportWizard,
          &frame.LabelReportWizard, &frame.CrossTabReportWizard, &frame.OpenReport, &frame.FileExit})
        *method = [] {};
    TsReport& report = frame.OpenSample("order-list");
    RunCommand(*report.Window(), Command::Snap);
    Press(frame, Qt::Key_A, Qt::ControlModifier);
    Press(frame, Qt::Key_C, Qt::ControlModifier);

    // With a change made and objects selected and copied, nothing is grey.
    for (const MenuEntry& entry : MenuLayout()) {
        if (entry.kind == MenuEntry::Separator)
            continue;
        const QAction* item = report.MenuItem(entry.id);
        // Stops the test here, since the lines below use the item.
        ASSERT_NE(item, nullptr) << static_cast<int>(entry.id);
        EXPECT_TRUE(item->isEnabled()) << qPrintable(item->text());
        EXPECT_FALSE(item->text().isEmpty()) << static_cast<int>(entry.id);
        // Entries without a help context are passed over. For the others the page must exist as a
        // file in the help directory.
        if (entry.helpContext) {
            EXPECT_TRUE(QFile::exists(HelpDirectory() + HelpPageName(entry.helpContext)))
                << entry.helpContext;
        }
    }
}

TEST(DesignerMenus, GiveEachEntryOfAMenuItsOwnAccessKey)
{
    DesignerFrame frame;
    frame.OpenSample("order-list");
    // A std::function captured by reference, because the lambda calls itself for submenus. Each
    // call has a map of its own, so a letter must be unique within one menu but may come back in
    // another.
    std::function<void(const QMenu&)> check = [&](const QMenu& menu) {
        std::map<QString, QString> keys;
        for (const QAction* item : menu.actions()) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            // A text such as "&File" gives "ALT+F", and a text without an ampersand gives an empty
            // string.
            const QString key = QKeySequence::mnemonic(item->text()).toString().toUpper();
            // Only a disabled entry may do without a key. If it has one, the clash check below
            // still counts it.
            EXPECT_TRUE(!key.isEmpty() || !item->isEnabled()) << qPrintable(item->text());
            if (!key.isEmpty() && keys.contains(key))
                ADD_FAILURE() << qPrintable(keys[key] + " and " + item->text() + " in " + menu.title());
            keys[key] = item->text();
            if (item->menu())
                check(*item->menu());
        }
    };
    // An entry that sits in the bar as a plain command has no menu to check.
    for (const QAction* popup : frame.menuBar()->actions()) {
        if (popup->menu())
            check(*popup->menu());
    }
}

TEST(DesignerMenus, AHostFillsTheRecentFiles)
{
    struct HostReport : TsReport {
        using TsReport::TsReport;

        // The recent file entry is expected to be visible after loading, so this override has to
        // have run by then.
        void UpdateQuickMenus() override { MenuItem(Command::FirstRecentFile)->setVisible(true); }
    };
    DesignerFrame frame;
    HostReport report(frame, {}, SourcePath("samples/data"));
    ASSERT_TRUE(report.LoadRpt(SourcePath("samples/order-list.rpt")));
    EXPECT_TRUE(report.MenuItem(Command::FirstRecentFile)->isVisible());

    QStringList opened;
    frame.aQuickFiles = {{"Stock", "stock.rpt"}};
    // No callback is set yet, so the command must do nothing. The same command after the next line
    // opens the file.
    RunCommand(*report.Window(), Command::FirstRecentFile);
    frame.OpenRptFile = [&](const QString& file) { opened << file; };
    RunCommand(*report.Window(), Command::FirstRecentFile);
    // Shown by hand although the list holds a single file. Running the last entry must not open
    // anything, which leaves "stock.rpt" as the only name recorded.
    report.MenuItem(Command::LastRecentFile)->setVisible(true);
    RunCommand(*report.Window(), Command::LastRecentFile);
    EXPECT_THAT(opened, ElementsAre("stock.rpt"));
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(DesignerMenus, F1OpensTheHelpOfTheEntryUnderThePointer)
{
    // Static so that the lambda can reach it without a capture.
    static QStringList asked;
    const HelpViewer viewer = SetHelpViewer([](QWidget*, const QString& context) { asked << context; });
    DesignerFrame frame;
    const TsReport& report = frame.OpenSample("order-list");

    // With no menu open, F1 asks for the index.
    Press(frame, Qt::Key_F1);
    InMenu(frame, report.MenuItem(Command::FileMenu), [&](QMenu& menu) {
        SaveImage(menu, "file_menu");
        // Makes Close the current entry, as the pointer resting on it would, so that F1 in the
        // menu asks for that entry's page.
        menu.setActiveAction(report.MenuItem(Command::Close));
        QTest::keyClick(&menu, Qt::Key_F1);
    });
    EXPECT_THAT(asked, ElementsAre("HelpIndex", "File_Close"));
    // Puts back the viewer that the first call returned, since the setting would otherwise outlast
    // this test.
    SetHelpViewer(viewer);
}

TEST(DesignerMenus, ACommandInTheBarActsOnTheCurrentSectionsData)
{
    struct Filtering : RecordingPrompts {
        std::optional<QString> BuildExpression(QWidget*, const ExpressionRequest&) override
        {
            return "ORDERS.AMOUNT > 100";
        }
    };
    DesignerFrame frame;
    TsReport& report = frame.Build([](ReportDocument& built) {
        // The first section has no table, so there is nothing to filter. Sections are counted from
        // 1, and choosing number 2 makes the one on ORDERS current.
        AddSection(built);
        AddSection(built, "ORDERS.DBF");
    });
    EXPECT_FALSE(IsEnabled(*report.Window(), Command::Filter));
    report.SetSectionNo(2);

    Filtering user;
    const ScopedPrompts asking(user);
    QMenuBar* bar = frame.menuBar();
    // Filter is clicked in the bar itself, without a popup in between.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(report.MenuItem(Command::Filter)).center());
    EXPECT_EQ(report.GetFilterExpression(2), "ORDERS.AMOUNT > 100");
    EXPECT_EQ(report.Window()->Undo().Snapshots().size(), 2);
}

TEST(DesignerToolBar, HasDistinctButtonsThatShowTheState)
{
    DesignerFrame frame;
    TsReport& report = frame.OpenSample("order-list");
    ReportWindow& window = *report.Window();
    const auto& toolBar = *window.findChild<QToolBar*>();

    QList<QImage> pictures;
    for (const QAction* button : toolBar.actions()) {
        if (button->isSeparator())
            continue;
        // Drawn at 20 pixels and compared as an image, so two commands that share a picture fail
        // here even if their icons are separate objects.
        const QImage picture = button->icon().pixmap(20).toImage();
        EXPECT_FALSE(picture.isNull() || pictures.contains(picture) || button->statusTip().isEmpty())
            << button->text();
        pictures << picture;
    }
    EXPECT_EQ(pictures.size(), 21);
    QString groups;
    for (const QAction* button : toolBar.actions())
        groups += button->isSeparator() ? '|' : 'B';
    // B stands for a button and a bar for a separator: 2 + 3 + 3 + 9 + 3 + 1 gives the 21 pictures
    // above. Two separators in a row are expected near the end.
    EXPECT_EQ(groups, "BB|BBB|BBB|BBBBBBBBB|BBB||B");
    SaveImage(*window.findChild<QToolBar*>(), "designer_toolbar");

    // Run twice on purpose: choosing the current tool again must keep it and not fall back to the
    // pointer.
    RunCommand(window, Command::ToolLine);
    RunCommand(window, Command::ToolLine);
    EXPECT_EQ(window.Canvas().Tool(), WorkTool::Line);
    EXPECT_TRUE(window.MenuItem(Command::ToolLine)->isChecked());
    EXPECT_FALSE(window.MenuItem(Command::ToolPointer)->isChecked());

    // The second click of a double click must not switch the grid back.
    const bool grid = report.lGridOn;
    const QWidget& button = *toolBar.widgetForAction(window.MenuItem(Command::Grid));
    // Sent to the window and not to the button, so Qt finds the target itself. That is why the
    // button's centre is translated into the frame's coordinates.
    QTest::mouseDClick(frame.windowHandle(), Qt::LeftButton, {},
                       button.mapTo(&frame, button.rect().center()));
    EXPECT_EQ(report.lGridOn, !grid);
    // One step back is enough, as the double click switched the grid once. The check mark has to
    // follow the restored state.
    RunCommand(window, Command::Undo);
    EXPECT_EQ(window.MenuItem(Command::Grid)->isChecked(), grid);
}

TEST(DesignerToolBar, CutAndCopyFollowTheLastSelectedObject)
{
    DesignerFrame frame;
    TsReport& report = frame.Build([](ReportDocument& built) {
        tsBand& body = Band(AddSection(built, "ORDERS.DBF"), BandType::Body);
        // The graph covers x from 0 to 200 and the rectangle from 300 to 400. Clicks at 50 and 350
        // hit one or the other, and 250 falls in the gap between them.
        AddObject<tsGraph>(body, {0, 0, 200, 40});
        AddObject<tsRectangle>(body, {300, 0, 100, 40});
    });
    ReportWindow& window = *report.Window();
    const auto& toolBar = *window.findChild<QToolBar*>();
    const tsBand& body = Band(*report.Section(), BandType::Body);
    const auto clickAt = [&](QPoint point, Qt::KeyboardModifiers modifiers = {}) {
        // Objects are placed relative to their band, so the band's top is added before the point
        // is converted to canvas coordinates.
        QTest::mouseClick(&window.Canvas(), Qt::LeftButton, modifiers,
                          window.Canvas().Current()->XlateObjPoint2CV(point + QPoint(0, body.nCanvasTop)));
    };
    const auto offered = [&](Command command) {
        const bool enabled = IsEnabled(window, command);
        // The button must agree with the menu entry. A command without a button in the bar is
        // judged by the menu alone.
        if (const QWidget* button = toolBar.widgetForAction(window.MenuItem(command))) {
            EXPECT_EQ(button->isEnabled(), enabled);
        }
        return enabled;
    };

    // The object clicked last decides. Rectangle then graph turns cut and copy off, graph then
    // rectangle leaves them on, though the same two objects are selected. Delete is offered in
    // every case.
    for (const auto& [clicks, clipboard] : {std::pair{std::vector<QPoint>{{50, 20}}, false},
                                            {{{350, 20}}, true},
                                            {{{350, 20}, {50, 20}}, false},
                                            {{{50, 20}, {350, 20}}, true}}) {
        // A click in the gap drops the selection of the previous pass.
        clickAt({250, 20});
        clickAt(clicks.front());
        for (std::size_t click = 1; click < clicks.size(); ++click)
            clickAt(clicks[click], Qt::ShiftModifier);
        EXPECT_EQ(offered(Command::Cut), clipboard) << clicks.size();
        EXPECT_EQ(offered(Command::Copy), clipboard) << clicks.size();
        EXPECT_TRUE(offered(Command::Delete));
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST(DesignerToolBar, ReachesATextThatIsEditedInPlace)
{
    DesignerFrame frame;
    TsReport& report = frame.Build(
        [](ReportDocument& built) { AddText(Band(AddSection(built), BandType::PageHeader), "Old"); });
    ReportWindow& window = *report.Window();
    // Refers to the text object in the report, so the value read below is the one the edit left
    // there.
    const auto& text = dynamic_cast<tsText&>(*Band(*report.Section(), BandType::PageHeader).aObjList.front());
    RunCommand(window, Command::ToolText);
    // With the text tool active, a click on the existing text edits it in place.
    QTest::mouseClick(&window.Canvas(), Qt::LeftButton, {}, {report.Section()->LogLeftMargin() + 10, 10});

    QApplication::clipboard()->setText("Pasted");
    Press(frame, Qt::Key_A, Qt::ControlModifier);
    // While a text is being edited, Paste goes into it. Everything in it was selected first, so
    // "Pasted" replaces "Old" entirely.
    RunCommand(window, Command::Paste);
    // Nothing ends the edit before this, so saving has to take over the text still being typed.
    // Otherwise the file would hold the old value.
    RunCommand(window, Command::Save);
    EXPECT_EQ(text.TextValue, "Pasted");
    EXPECT_TRUE(ReadFile(report.cRptFile).contains("Pasted"));
    EXPECT_FALSE(report.RptUpdated());

    // The keyboard stays with the canvas.
    QTest::mouseClick(&window.RulerBar(), Qt::LeftButton);
    EXPECT_TRUE(window.Canvas().hasFocus());
}

TEST(DesignerPrinting, PaperChosenInEitherDialogGoesIntoTheReport)
{
    struct ChoosingLandscape : RecordingPrompts {
        bool EditPrinterSetup(QWidget*, PrintDialogBlock& block) override
        {
            block.devMode.dmOrientation = OrientationLandscape;
            block.Set(PrintToFile, true);
            return true;
        }
    };
    // The number is the index of the section that should turn to landscape. Section 2 is current
    // in both passes, yet Print changes the first section, while the printer setup changes the
    // current one.
    for (const auto& [command, changed] : {std::pair{Command::Print, 0}, {Command::PrinterSetup, 1}}) {
        DesignerFrame frame;
        TsReport& report = frame.Build([](ReportDocument& built) {
            AddSection(built, "ORDERS.DBF");
            AddSection(built, "ITEMS.DBF");
        });
        report.SetSectionNo(2);
        ChoosingLandscape user;
        const ScopedPrompts asking(user);

        RunCommand(*report.Window(), command);
        EXPECT_TRUE(report.Sections()[changed]->lLandscape);
        // The index 1 - changed picks the other of the two sections, which must keep its
        // orientation.
        EXPECT_FALSE(report.Sections()[1 - changed]->lLandscape);
        EXPECT_TRUE(report.RptUpdated());
        EXPECT_TRUE(IsEnabled(*report.Window(), Command::Print));
    }
}

TEST(DesignerPrinting, APrintFileIsProposedBesideTheReportAndTitledWithItsName)
{
    struct PrintingToFile : RecordingPrompts {
        bool EditPrinterSetup(QWidget*, PrintDialogBlock& block) override
        {
            block.Set(PrintToFile, true);
            return true;
        }
        QString GetPrintFileName(QWidget*, const QString& suggestion) override
        {
            // Keeps what was proposed and returns a different path, so the proposal and the file
            // written can be checked separately.
            offered << suggestion;
            return chosen;
        }
        QStringList offered;
        QString chosen;
    };
    ScratchDirectory folder;
    DesignerFrame frame;
    TsReport& report =
        frame.Build([](ReportDocument& built) { AddText(Band(AddSection(built), BandType::Body), "Hello"); });
    // Only the name is set and no such file is written. The proposal is made from it: same folder,
    // "Orders Q3.rpt" becoming "Orders Q3.pdf".
    report.cRptFile = folder.Path("Orders Q3.rpt");
    PrintingToFile user;
    user.chosen = folder.Path("out.pdf");
    const ScopedPrompts asking(user);

    RunCommand(*report.Window(), Command::Print);
    EXPECT_THAT(user.offered, ElementsAre(folder.Path("Orders Q3.pdf")));
    // Without a report title the document takes the file's name without its extension. Once a
    // title is set, the second print uses that instead.
    EXPECT_EQ(Pdf(user.chosen).Title(), "Orders Q3");

    report.cReportTitle = "Third Quarter";
    RunCommand(*report.Window(), Command::Print);
    EXPECT_EQ(Pdf(user.chosen).Title(), "Third Quarter");
}

TEST(DesignerPrinting, ACancelledDialogChangesNothing)
{
    for (const Command command : {Command::Print, Command::PrinterSetup}) {
        DesignerFrame frame;
        TsReport& report = frame.Build([](ReportDocument& built) {
            // The printer is upright and the section is landscape. Had a cancelled command carried
            // either setting over to the other, the saved bytes or the printer's orientation would
            // differ below.
            built.oPrinter->SetLandScape(false);
            AddSection(built, "ORDERS.DBF").lLandscape = true;
        });
        // Taken before the command, so that the comparison covers everything the report would save
        // and not just the paper settings.
        const QByteArray before = Saved(report);
        ASSERT_FALSE(report.RptUpdated());

        RunCommand(*report.Window(), command);
        EXPECT_EQ(Saved(report), before);
        EXPECT_FALSE(report.oPrinter->LandScape());
        EXPECT_FALSE(report.RptUpdated());
        EXPECT_FALSE(IsEnabled(*report.Window(), Command::Save));
    }
}

} // namespace
} // namespace tessaly::test
