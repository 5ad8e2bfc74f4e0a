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
// the field wizard, turns pages and zooms in the preview and ends it in each way, prints on a queue of the
// walk's own and may close the report meanwhile, and runs the other commands of the menus. Whatever dialog
// comes unasked is worked at random before it is answered, the real expression builder and printer dialogs
// among them; a modeless one may stay open, to be come back to.
//
// Beyond the first walk, and in a shorter one that only changes reports and leaves (TESSALY_WALK_LEAVING=1),
// the user also leaves the designer with several reports open, some changed, from the menus of each in
// turn: the menu bar, the Window menu and the questions are worked with keys and clicks that go through the
// window system, as a person's do, so that a menu's own handler is on the stack while what it started runs.
// Freed memory that Qt writes to shows only under valgrind or as an abort of the release build.

#include "api/wizards.h"
#include "designer/datasourcedesign/data_source_tree.h"
#include "designer/datasourcedesign/database_dlg.h"
#include "designer/designsurface/band_bar.h"
#include "designer/designsurface/tab_bar.h"
#include "designer/graphwizard/gw_dlg.h"
#include "designer/objectediting/field_drag.h"
#include "designer/reportwindow/walk_helpers.h"
#include "designer/sectiondialogs/group_dlg.h"
#include "designer/sectiondialogs/section_type_dlg.h"
#include "designer/structure/section_cfg_dlg.h"
#include "designer/wizards/base_wizard_dlg.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "harness/controls.h"
#include "harness/designer.h"
#include "harness/host.h"
#include "harness/private_print_server.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "ui/help/help_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gmock/gmock.h>

#include <cstdio>
#include <random>
#include <utility>

namespace tessaly::test {
namespace {

int Setting(const char* name, int byDefault)
{
    bool given = false;
    const int value = qEnvironmentVariableIntValue(name, &given);
    return given ? value : byDefault;
}

/// The frame as the sample host makes it: closing it closes each report in turn, until one refuses.
class LeavingFrame : public DesignerFrame {
    void closeEvent(QCloseEvent* event) override
    {
        std::vector<GuardedPtr<TsReport>> open;
        for (TsReport* report : Reports())
            open.push_back(report);
        event->setAccepted(
            std::ranges::all_of(open, [](const auto& report) { return !report || report->EndWindow(); }));
    }
};

class Walk {
public:
    /// The first walk, which the seeds that found faults before the rest was added still take; all that the
    /// walk knows; and a walk that changes reports and leaves the designer, short enough for a slow build.
    enum class Kinds { First, All, Leaving };

    Walk(unsigned seed, Kinds kinds)
        : random_(seed), all_(kinds == Kinds::All), onlyLeaving_(kinds == Kinds::Leaving)
    {
        user_.realDialogs = all_;
        user_.keyedAnswers = true;
        frame_.ReleaseClosedReports();
        frame_.StandardReportWizard = [this] { RunWizard(&StandardReportWizard); };
        frame_.LabelReportWizard = [this] { RunWizard(&LabelReportWizard); };
        frame_.CrossTabReportWizard = [this] { RunWizard(&CrossTabReportWizard); };
        // Through the menus, File > Exit closes the frame as the sample host does.
        frame_.FileExit = [this] { exited_ = answerer_.on ? frame_.close() : Exit(); };
        Open(frame_.OpenSample(Pick(samples)));
    }

    ~Walk()
    {
        // As the host leaves: the frame goes at once, with the reports that it still has and those that it
        // has let go of.
        Exit();
        if (HelpWindow* viewer = ShownHelp())
            delete viewer;
    }

    void Step()
    {
        enum Kind {
            Draw,
            Move,
            Select,
            Cut,
            Copy,
            Paste,
            Delete,
            Group,
            NewSection,
            DeleteSection,
            Undo,
            Preview,
            Save,
            Close,
            OpenAnother,
            SwitchReport,
            Wizard,
            GraphWizard,
            SectionTree,
            Help,
            Exit,
            ObjectMenu,
            EditObject,
            BandMenu,
            ResizeBand,
            Nudge,
            OtherCommand,
            Print,
            DropField,
            OpenDialog,
            Leave,
        };
        // Each kind as often as the figure says.
        constexpr std::pair<Kind, int> weights[] = {
            {Draw, 14},        {Move, 14},        {Select, 10},     {Cut, 5},         {Copy, 5},
            {Paste, 8},        {Delete, 4},       {Group, 3},       {NewSection, 2},  {DeleteSection, 2},
            {Undo, 12},        {Preview, 2},      {Save, 4},        {Close, 2},       {OpenAnother, 3},
            {SwitchReport, 3}, {Wizard, 2},       {GraphWizard, 2}, {SectionTree, 3}, {Help, 3},
            {Exit, 1},         {ObjectMenu, 8},   {EditObject, 4},  {BandMenu, 3},    {ResizeBand, 3},
            {Nudge, 3},        {OtherCommand, 6}, {Print, 2},       {DropField, 3},   {OpenDialog, 2},
            {Leave, 3},
        };
        constexpr Kind leavingKinds[] = {Draw, Move, Undo, Save, Close, OpenAnother, SwitchReport, Leave};
        // The first walk knows only the kinds up to Exit.
        const auto weightOf = [this, &leavingKinds](Kind kind, int weight) {
            constexpr int oftenLeaving = 4;
            if (onlyLeaving_)
                return std::ranges::find(leavingKinds, kind) == std::end(leavingKinds) ? 0
                       : kind == Leave                                                 ? weight * oftenLeaving
                                                                                       : weight;
            return kind <= Exit || all_ ? weight : 0;
        };
        int total = 0;
        for (const auto& [kind, weight] : weights)
            total += weightOf(kind, weight);
        int roll = Below(total);
        Kind kind = Draw;
        for (const auto& [candidate, weight] : weights) {
            if ((roll -= weightOf(candidate, weight)) < 0) {
                kind = candidate;
                break;
            }
        }
        if (!report_)
            kind = OpenAnother;
        switch (kind) {
        case Draw: DrawObject(); break;
        case Move: MoveObject(); break;
        case Select: SelectObjects(); break;
        case Cut: RunIfEnabled(Command::Cut, "cut"); break;
        case Copy: RunIfEnabled(Command::Copy, "copy"); break;
        case Paste:
            QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Anywhere());
            RunIfEnabled(Command::Paste, "paste");
            break;
        case Delete: RunIfEnabled(Command::Delete, "delete"); break;
        case Group: AddGroup(); break;
        case NewSection: AddASection(); break;
        case DeleteSection: DeleteASection(); break;
        case Undo: RunIfEnabled(Command::Undo, "undo"); break;
        case Preview: PreviewAndQuit(); break;
        case Save: SaveIfChanged(); break;
        case Close: CloseOne(); break;
        case OpenAnother: OpenAnotherReport(); break;
        case SwitchReport: SwitchToAnother(); break;
        case Wizard: RunAWizard(); break;
        case GraphWizard: DrawAGraph(); break;
        case SectionTree: EditTheSectionTree(); break;
        case Help: OpenAndCloseHelp(); break;
        case Exit: ExitAndStartAgain(); break;
        case ObjectMenu: UseAnObjectMenu(); break;
        case EditObject: EditAnObject(); break;
        case BandMenu: UseABandMenu(); break;
        case ResizeBand: ResizeABand(); break;
        case Nudge: NudgeObjects(); break;
        case OtherCommand: RunAnotherCommand(); break;
        case Print: PrintTheReport(); break;
        case DropField: DropAField(); break;
        case OpenDialog: WorkAnOpenDialog(); break;
        case Leave: LeaveTheDesigner(); break;
        }
        QApplication::processEvents();
        // What the user confirmed in a dialog worked at random may rightly be refused.
        worked_ = fiddler_.Confirmed() || worked_;
        // Fields pasted into a section without their tables or variables are rightly refused when the report
        // is next compiled, and so is whatever uses a table that the user has deleted, or one added without a
        // relation; any other error is a fault.
        const QString refused = tsLangString(Text::BadFieldExpression);
        for (const QString& error : std::exchange(User().errors, {}))
            EXPECT_TRUE(error.contains(refused) || sourcesEdited_ || worked_) << qPrintable(error);
    }

    /// What the walk did, for a message.
    QString Trace() const { return done_.join(' '); }

private:
    static constexpr const char* samples[] = {"order-list", "sales-by-region", "mailing-labels",
                                              "statements"};
    static constexpr int mostOpen = 3;
    static constexpr char queue[] = "Walk";

    RecordingPrompts& User() { return user_; }
    ReportWindow& Window() const { return *report_->Window(); }
    QWidget& Canvas() const { return Window().Canvas(); }

    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }
    template <class Item, std::size_t size>
    const Item& Pick(const Item (&items)[size])
    {
        return items[Below(size)];
    }

    QPoint Anywhere() { return {Below(Canvas().width()), Below(Canvas().height())}; }

    void Note(const QString& what)
    {
        done_.append(what);
        // For a walk that may end in a crash, which leaves no message.
        if (Setting("TESSALY_WALK_TRACE", 0))
            std::fprintf(stderr, "walk: %s\n", qPrintable(what));
    }

    /// After the user has confirmed a dialog worked at random, the report may rightly refuse to go on.
    void ExpectUnlessWorked(DialogDriver& driver) const
    {
        if (worked_)
            driver.MayNotCome();
    }

    void Open(TsReport& report)
    {
        report_ = &report;
        Note("open");
    }

    /// After a report has closed, another of those that are open, if there is one.
    void Reconsider()
    {
        const std::vector<TsReport*> open = frame_.Reports();
        if (std::ranges::find(open, report_) == open.end())
            report_ = open.empty() ? nullptr : open.back();
        if (report_)
            report_->ShowAll();
    }

    void RunIfEnabled(Command command, const char* name)
    {
        if (IsEnabled(Window(), command)) {
            Note(name);
            Run(command);
        }
    }
    /// The objects of the current section, where the canvas shows them unscrolled.
    std::vector<QRect> Objects() const
    {
        std::vector<QRect> boxes;
        if (const tsSection* section = report_->Section()) {
            for (const auto& band : section->aBands)
                for (const auto& object : band->aObjList)
                    boxes.emplace_back(object->Origin(), object->Size());
        }
        return boxes;
    }

    void DrawObject()
    {
        constexpr Command tools[] = {Command::ToolLine, Command::ToolRectangle, Command::ToolEllipse,
                                     Command::ToolText, Command::ToolField};
        const Command tool = Pick(tools);
        if (!IsEnabled(Window(), tool))
            return;
        Note("draw");
        Run(tool);
        if (tool == Command::ToolField)
            User().expressions = {"RecNo()"};
        const QPoint from = Anywhere();
        DragMouse(Canvas(), from, from + QPoint(Below(120) + 2, Below(40) + 2));
        if (tool == Command::ToolText) {
            if (QWidget* editing = QApplication::focusWidget())
                QTest::keyClicks(editing, "Walk");
            Run(Command::ToolPointer);
            QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Anywhere());
        }
        User().expressions.clear();
    }

    void MoveObject()
    {
        const std::vector<QRect> objects = Objects();
        if (objects.empty())
            return;
        Note("move");
        const QPoint from = objects[Below(static_cast<int>(objects.size()))].center();
        DragMouse(Canvas(), from, from + QPoint(Below(81) - 40, Below(81) - 40));
    }

    void SelectObjects()
    {
        if (Below(4) == 0) {
            RunIfEnabled(Command::SelectAll, "select-all");
            return;
        }
        const std::vector<QRect> objects = Objects();
        if (objects.empty())
            return;
        Note("select");
        const Qt::KeyboardModifiers adding = Below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::mouseClick(&Canvas(), Qt::LeftButton, adding,
                          objects[Below(static_cast<int>(objects.size()))].center());
    }

    void AddGroup()
    {
        if (!IsEnabled(Window(), Command::Group))
            return;
        Note("group");
        const bool keep = Below(3) != 0;
        auto grouping = Drive<tsGroupDlg>([keep](DialogWindow& dialog) {
            if (dialog.Get("AddBtn").isEnabled())
                Click(dialog, "AddBtn");
            Click(dialog, keep ? "OkBtn" : "CancelBtn");
        });
        ExpectUnlessWorked(grouping);
        Run(Command::Group);
    }

    /// Chooses the item on the popup of a section's tab, if it is there.
    void ChooseOnTab(int section, const QString& item)
    {
        report_->SetSectionNo(section);
        tsTabBar& bar = Window().TabBar();
        bar.RevealCurrentTab();
        const MenuDriver choosing([&](QMenu& menu) {
            if (ItemsOf(menu).contains(item))
                ChooseItem(menu, item);
        });
        QTest::mouseClick(&bar, Qt::RightButton, {}, bar.Tabs().at(section - 1).center());
    }

    void AddASection()
    {
        if (report_->SectionCount() == 0)
            return;
        Note("add-section");
        static constexpr const char* tables[] = {"ORDERS", "CUSTOMER", "ITEMS", "PRODUCTS"};
        const QString table = Pick(tables);
        auto choosingKind = Drive<tsSectionTypeDlg>([](DialogWindow& dialog) {
            Choose(dialog, "SectionListBox", "Section");
            Click(dialog, "OkBtn");
        });
        ExpectUnlessWorked(choosingKind);
        auto choosingTable = Drive<tsDatabaseDlg>([table](DialogWindow& dialog) {
            Choose(dialog, "DBaseBox", table);
            Click(dialog, "OkBtn");
        });
        ExpectUnlessWorked(choosingTable);
        ChooseOnTab(Below(report_->SectionCount()) + 1, "Add Section...");
        QApplication::processEvents();
    }

    void DeleteASection()
    {
        if (report_->SectionCount() < 2)
            return;
        Note("delete-section");
        User().answers = {Answer::Yes};
        ChooseOnTab(Below(report_->SectionCount()) + 1, "Delete Section");
        QApplication::processEvents();
        User().answers.clear();
    }

    void PreviewAndQuit()
    {
        if (!IsEnabled(Window(), Command::PrintPreview))
            return;
        Note("preview");
        Run(Command::PrintPreview);
        // Shared, since the report may close while its preview runs.
        const std::shared_ptr<PtrDevice> device = report_->oPrinter;
        // A report whose tables the walk has changed may rightly refuse to run.
        const bool mayRefuse = sourcesEdited_ || worked_;
        const bool shown = QTest::qWaitFor(
            [&] { return device->InPreview() && device->MetaHandle() != nullptr; }, mayRefuse ? 500 : 5000);
        EXPECT_TRUE(shown || mayRefuse) << "the preview did not show a page";
        if (all_ && shown)
            WorkThePreview(*device);
        device->_QuitPreview(false);
    }

    /// Turns pages, zooms and goes to a page, and ends the preview in one of the ways a user has: its Close
    /// button or its close box, or closing the report's own window, at once or while a page is still
    /// being made.
    void WorkThePreview(PtrDevice& device)
    {
        QPointer<QWidget> window;
        for (QWidget* candidate : frame_.findChildren<QWidget*>("tsPrintPreviewMDI")) {
            if (candidate->isVisible())
                window = candidate;
        }
        if (!window)
            return;
        const auto trigger = [&](const char* name) {
            auto* action = window ? window->findChild<QAction*>(name) : nullptr;
            if (action && action->isEnabled()) {
                Note(QString("preview:") + name);
                action->trigger();
            }
        };
        static constexpr const char* commands[] = {"FirstPageBtn", "PrevPageBtn", "NextPageBtn",
                                                   "LastPageBtn",  "GotoBtn",     "ZoomIn",
                                                   "ZoomOut",      "PrintBtn"};
        MakeRoomForAJob();
        for (int actions = Below(6); actions > 0 && window; --actions) {
            if (Below(4) == 0) {
                Note("preview-key");
                QTest::keyClick(window, Below(2) == 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
            } else {
                trigger(Pick(commands));
            }
            if (Below(2) == 0)
                QApplication::processEvents();
        }
        if (window && Below(3) == 0)
            trigger("LastPageBtn"); // and close at once, while the pages are made
        switch (window ? Below(4) : 0) {
        case 0:
            Note("preview-quit");
            device._QuitPreview(false);
            break;
        case 1: trigger("CloseBtn"); break;
        case 2:
            Note("preview-close-box");
            window->close();
            break;
        default:
            Note("preview-report-closes");
            AnswerForChanges(*report_);
            const bool closed = Window().close();
            EndAnswers();
            if (!closed)
                return; // the user thought better of it, and the preview goes on
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !device.InPreview(); }, 5000)) << "the preview did not end";
        Reconsider();
    }

    /// A right click on an object or a free spot of the section, and one of the entries of its popup.
    void UseAnObjectMenu()
    {
        if (!report_->Section())
            return;
        const std::vector<QRect> objects = Objects();
        const QPoint at = objects.empty() || Below(5) == 0
                              ? Anywhere()
                              : objects[Below(static_cast<int>(objects.size()))].center();
        Note("popup");
        const auto choosing = ChoosingAnyItem();
        QTest::mouseClick(&Canvas(), Qt::RightButton, {}, at);
        QApplication::processEvents();
    }

    /// For the next popup. It may not come after a click in a dialog worked at random, which may have taken
    /// the release of a button.
    std::unique_ptr<MenuDriver> ChoosingAnyItem()
    {
        auto driver = std::make_unique<MenuDriver>([this](QMenu& menu) { ChooseAnyItem(menu); });
        if (worked_)
            driver->MayNotCome();
        return driver;
    }

    void ChooseAnyItem(QMenu& menu)
    {
        QStringList items;
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator() && action->isEnabled() && !action->menu())
                items << action->text().remove(u'&');
        }
        if (items.empty())
            return;
        const QString item = items.at(Below(static_cast<int>(items.size())));
        Note("item:" + item);
        // Answers a question such as whether to delete, if one comes.
        User().answers = {Answer::Yes};
        ChooseItem(menu, item);
    }

    void EditAnObject()
    {
        const std::vector<QRect> objects = Objects();
        if (objects.empty())
            return;
        Note("edit");
        Run(Command::ToolPointer);
        QTest::mouseDClick(&Canvas(), Qt::LeftButton, {},
                           objects[Below(static_cast<int>(objects.size()))].center());
        if (QWidget* editing = QApplication::focusWidget(); editing && editing != &Canvas() && Below(2) == 0)
            QTest::keyClicks(editing, "Walk");
        QApplication::processEvents();
        QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Anywhere());
    }

    /// Where the bar beside the canvas shows the caption strip of a band, in the bar's own points, if it is
    /// in sight.
    std::optional<QPoint> AnyBandStrip()
    {
        const tsSection* section = report_->Section();
        if (!section || section->aBands.empty())
            return std::nullopt;
        const tsBand& band = *section->aBands[Below(static_cast<int>(section->aBands.size()))];
        const int row = (band.nCanvasBottom + band.nPosition) / 2 - section->nPixels2Top;
        QWidget& bar = Window().BandBar();
        return row > 0 && row < bar.height() ? std::optional(QPoint(bar.width() / 2, row)) : std::nullopt;
    }

    /// The popup of a band, from its strip on the canvas or from the bar beside it.
    void UseABandMenu()
    {
        const std::optional<QPoint> strip = AnyBandStrip();
        if (!strip)
            return;
        Note("band-popup");
        const auto choosing = ChoosingAnyItem();
        if (Below(2) == 0) {
            QTest::mouseClick(&Window().BandBar(), Qt::RightButton, {}, *strip);
        } else {
            const QPoint onCanvas = Canvas().mapFromGlobal(Window().BandBar().mapToGlobal(*strip));
            QTest::mouseClick(&Canvas(), Qt::RightButton, {}, QPoint(Below(Canvas().width()), onCanvas.y()));
        }
        QApplication::processEvents();
    }

    /// Drags the button of a band on the bar up or down.
    void ResizeABand()
    {
        const std::optional<QPoint> strip = AnyBandStrip();
        if (!strip)
            return;
        Note("band-size");
        DragMouse(Window().BandBar(), *strip, *strip + QPoint(0, Below(121) - 60));
    }

    void NudgeObjects()
    {
        if (Objects().empty())
            return;
        SelectObjects();
        Note("nudge");
        static constexpr Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const Qt::KeyboardModifiers modifiers = Below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        for (int presses = Below(8) + 1; presses > 0; --presses)
            QTest::keyClick(&Canvas(), Pick(keys), modifiers);
    }

    /// Prints on the walk's own queue, confirming or cancelling the printer dialog as it is worked. Now and
    /// then the user closes the report while its pages are made.
    void PrintTheReport()
    {
        if (!IsEnabled(Window(), Command::Print))
            return;
        Note("print");
        MakeRoomForAJob();
        QTimer closing;
        closing.setSingleShot(true);
        closing.callOnTimeout([this, report = GuardedPtr<TsReport>(report_)] {
            // Not behind a dialog, where the user could not reach the window.
            if (!report || !report->Window() || QApplication::activeModalWidget())
                return;
            Note("close-while-printing");
            AnswerForChanges(*report);
            report->EndWindow();
            EndAnswers();
        });
        if (Below(3) == 0)
            closing.start(Below(40));
        const bool confirm = Below(3) != 0;
        DialogDriver printing([](QDialog& dialog) { return dialog.objectName() == "PrintDialog"; },
                              [confirm](QDialog& dialog) {
                                  Click(dynamic_cast<DialogWindow&>(dialog), confirm ? "OkBtn" : "CancelBtn");
                              });
        printing.MayNotCome();
        Run(Command::Print);
        QApplication::processEvents();
        Reconsider();
    }

    /// The queue refuses jobs once it holds a few, and is then made afresh.
    void MakeRoomForAJob()
    {
        if (printers_->Jobs(queue).size() + 1 < PrivatePrintServer::jobsPerQueue)
            return;
        printers_->RemoveQueue(queue);
        printers_->AddQueue(queue);
        printers_->MakeDefault(queue);
    }

    static std::unique_ptr<PrivatePrintServer> StartPrinters()
    {
        auto server = std::make_unique<PrivatePrintServer>();
        server->AddQueue(queue);
        server->MakeDefault(queue);
        return server;
    }

    /// Drags a field, as from the field wizard, over the canvas, and drops it there or takes it away again.
    void DropAField()
    {
        tsSection* section = report_->Section();
        if (!section)
            return;
        const bool drop = Below(3) != 0;
        Note(drop ? "drop-field" : "drag-field-away");
        const FieldDrag drag(*report_, {"RecNo()", section->ExpBlk("RecNo()")});
        QWidget& frame = *Canvas().parentWidget();
        QPoint point = Canvas().mapTo(&frame, Anywhere());
        const auto send = [&](QEvent::Type type) {
            if (type == QEvent::Drop) {
                QDropEvent event(point, Qt::CopyAction, &drag, Qt::NoButton, {});
                QApplication::sendEvent(&frame, &event);
            } else {
                QDragMoveEvent event(point, Qt::CopyAction, &drag, Qt::LeftButton, {}, type);
                QApplication::sendEvent(&frame, &event);
            }
        };
        send(QEvent::DragEnter);
        for (int moves = Below(4) + 1; moves > 0; --moves) {
            point = Canvas().mapTo(&frame, Anywhere());
            send(QEvent::DragMove);
        }
        if (drop) {
            send(QEvent::Drop);
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(&frame, &leave);
        }
    }

    /// Comes back to a modeless dialog that was left open, such as the field wizard, works it and may close
    /// it.
    void WorkAnOpenDialog()
    {
        std::vector<DialogWindow*> open;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<DialogWindow*>(window);
                dialog && dialog->isVisible() && !dialog->isModal())
                open.push_back(dialog);
        }
        if (open.empty())
            return;
        const QPointer<DialogWindow> dialog = open[Below(static_cast<int>(open.size()))];
        Note("back-to:" + dialog->objectName());
        fiddler_.Work(*dialog);
        if (dialog && dialog->isVisible() && Below(3) == 0) {
            Note("close-it");
            dialog->close();
        }
    }

    /// One of the commands that the other steps do not take; what dialog it opens is worked at random.
    void RunAnotherCommand()
    {
        static constexpr Command commands[] = {
            Command::Order,
            Command::Filter,
            Command::Variables,
            Command::ConfigureReport,
            Command::PrinterSetup,
            Command::BringToFront,
            Command::SendToBack,
            Command::CenterObjects,
            Command::SetFont,
            Command::FieldWizard,
            Command::ObjectInspector,
            Command::Grid,
            Command::Snap,
            Command::ProofMode,
            Command::SaveAs,
            Command::About,
            Command::UsingHelp,
            Command::ToolPicture,
            Command::ToolEmbeddedSection,
        };
        const Command command = Pick(commands);
        if (!IsEnabled(Window(), command))
            return;
        Note(QString("command:%1").arg(static_cast<int>(command)));
        if (command == Command::SaveAs)
            SaveAsIfUntitled(true);
        Run(command);
        // Proof mode leaves sections as they are; the user goes back to work after a look.
        if (command == Command::ProofMode) {
            QApplication::processEvents();
            Run(command);
        }
        if (command == Command::ToolPicture || command == Command::ToolEmbeddedSection) {
            const QPoint from = Anywhere();
            DragMouse(Canvas(), from, from + QPoint(Below(120) + 20, Below(60) + 20));
            Run(Command::ToolPointer);
        }
        QApplication::processEvents();
        naming_.reset();
        if (HelpWindow* viewer = ShownHelp(); viewer && Below(2) == 0)
            CloseFromOutside(*viewer);
        Reconsider();
    }

    void SaveIfChanged()
    {
        if (!IsEnabled(Window(), Command::Save))
            return;
        Note("save");
        const std::optional<QString> untitled = SaveAsIfUntitled();
        // Another report of the walk may have the same file, which opening a sample writes anew.
        User().answers = {Answer::Yes};
        Run(Command::Save);
        if (User().answers.empty())
            Note("save-over");
        User().answers.clear();
        // Nothing that the user can type leaves a report that cannot be saved.
        const bool named =
            !report_->cRptFile.isEmpty() && report_->cRptFile == untitled.value_or(report_->cRptFile);
        ASSERT_FALSE(named && report_->RptUpdated())
            << "the save failed: " << qPrintable(User().Shown().join(u'\n')) << "\nafter "
            << qPrintable(Trace());
        if (named)
            ExpectStable(report_->cRptFile);
    }

    /// A report without a name asks for one: given, or refused with Escape. Answers the name if given.
    /// Save As always asks.
    std::optional<QString> SaveAsIfUntitled(bool always = false)
    {
        if (!always && !report_->cRptFile.isEmpty())
            return std::nullopt;
        const bool give = Below(3) != 0;
        const QString file = frame_.files.Path(QString("walk%1.rpt").arg(++saved_));
        Note(give ? "save-as" : "save-as-escape");
        naming_.emplace([](QDialog& dialog) { return qobject_cast<QFileDialog*>(&dialog) != nullptr; },
                        [give, file](QDialog& dialog) {
                            if (give)
                                ChooseFile(static_cast<QFileDialog&>(dialog), file);
                            else
                                Press(dialog, Qt::Key_Escape);
                        });
        return give ? std::optional(file) : std::nullopt;
    }

    /// Answers the question about unsaved changes of the report that is about to close.
    void AnswerForChanges(TsReport& report)
    {
        if (!report.RptUpdated())
            return;
        static constexpr Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel};
        const Answer answer = Pick(answers);
        Note(answer == Answer::Yes ? "yes" : answer == Answer::No ? "no" : "cancel");
        User().answers.push_back(answer);
        if (answer == Answer::Yes) {
            TsReport* before = std::exchange(report_, &report);
            SaveAsIfUntitled();
            report_ = before;
        }
    }

    void CloseOne()
    {
        Note("close");
        TsReport& closing = *report_;
        AnswerForChanges(closing);
        Run(Command::Close);
        QApplication::processEvents();
        EndAnswers();
        Reconsider();
    }

    /// Drops what a closing has not used, which is a fault only where the designer should have asked.
    void EndAnswers()
    {
        User().answers.clear();
        naming_.reset();
    }

    /// What the host does when the user leaves: each report in turn is asked to close, until one refuses.
    bool Exit()
    {
        std::vector<GuardedPtr<TsReport>> open;
        for (TsReport* report : frame_.Reports())
            open.push_back(report);
        return std::ranges::all_of(open, [this](const GuardedPtr<TsReport>& report) {
            if (!report)
                return true;
            AnswerForChanges(*report);
            const bool closed = report->EndWindow();
            naming_.reset();
            User().answers.clear();
            return closed;
        });
    }

    void ExitAndStartAgain()
    {
        Note("exit");
        exited_ = false;
        Run(Command::Exit);
        Reconsider();
        if (exited_) {
            EXPECT_TRUE(frame_.Reports().empty());
            Note("exited");
        }
    }

    /// Leaves the designer with two or three reports open, some of them changed, once one of them has been
    /// brought to the front through the Window menu: by File > Exit with the keys or the mouse, by the
    /// frame's close box, or as the host closes the frame; or closes only that report by File > Close. The
    /// questions come in real boxes and are answered there with a key or a click. Once the designer is gone
    /// it starts again; after a cancel it is still open.
    void LeaveTheDesigner()
    {
        const auto wanted = static_cast<std::size_t>(Below(2) + 2);
        while (frame_.Reports().size() < wanted)
            Open(frame_.OpenSample(Pick(samples)));
        for (TsReport* report : frame_.Reports()) {
            if (Below(2) == 0 && BringToFront(*report))
                DrawARectangle();
        }
        const std::vector<TsReport*> open = frame_.Reports();
        if (!BringToFront(*open[Below(static_cast<int>(open.size()))]))
            return;

        static constexpr const char* ways[] = {"leave-keys", "leave-mouse", "leave-close-box", "leave-host",
                                               "leave-one"};
        const int way = Below(5);
        Note(ways[way]);
        answerer_.on = user_.realQuestions = true;
        switch (way) {
        case 0:
        case 1:
            if (QMenu* file = OpenFromBar("File", way == 0))
                ChooseInMenu(*file, "Exit", way == 0);
            break;
        case 2: CloseFromOutside(frame_); break;
        case 3: frame_.close(); break;
        default:
            // Or only the report in front, from its own menu.
            if (QMenu* file = OpenFromBar("File", Below(2) == 0))
                ChooseInMenu(*file, "Close", Below(2) == 0);
        }
        QApplication::processEvents();
        answerer_.on = user_.realQuestions = false;

        const bool left = !frame_.isVisible();
        EXPECT_EQ(frame_.Reports().empty(), left) << "the designer is gone only once each report has closed";
        if (left) {
            Note("left");
            test::Open(frame_);
            Open(frame_.OpenSample(Pick(samples)));
        } else {
            report_ = nullptr;
            Reconsider();
        }
    }

    /// Brings the report's window to the front by its entry in the Window menu.
    bool BringToFront(TsReport& report)
    {
        QMenu* menu = OpenFromBar("Window", Below(2) == 0);
        if (!menu)
            return false;
        const QString title = report.Window()->windowTitle();
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            const QString caption = action->text();
            const qsizetype space = caption.indexOf(u' ');
            if (space > 0 && caption[space - 1].isDigit() &&
                caption.mid(space + 1).replace("&&", "&") == title)
                entry = action;
        }
        if (!entry) {
            ADD_FAILURE() << "the Window menu has no entry for " << qPrintable(title);
            menu->close();
            return false;
        }
        Note("front:" + entry->text().left(entry->text().indexOf(u' ')).remove(u'&'));
        ChooseInMenu(*menu, entry->text().remove(u'&'), Below(2) == 0);
        QApplication::processEvents();
        // Two copies of a sample have the same title.
        report_ = nullptr;
        for (TsReport* each : frame_.Reports()) {
            if (each->Window() == frame_.MdiArea().activeSubWindow())
                report_ = each;
        }
        EXPECT_NE(report_, nullptr) << "no report came to the front";
        if (!report_)
            Reconsider();
        return report_ != nullptr;
    }

    /// With the toolbar's button and the mouse.
    void DrawARectangle()
    {
        if (!IsEnabled(Window(), Command::ToolRectangle))
            return;
        Note("rectangle");
        Run(Command::ToolRectangle);
        const QPoint from = Anywhere();
        DragMouse(Canvas(), from, from + QPoint(Below(120) + 8, Below(40) + 8));
        Run(Command::ToolPointer);
    }

    /// Opens a popup of the menu bar with its key or a click, as the user does. Null when it did not open.
    QMenu* OpenFromBar(const QString& caption, bool byKey)
    {
        if (!frame_.isActiveWindow())
            test::Open(frame_);
        QMenuBar& bar = *frame_.menuBar();
        QAction* entry = nullptr;
        for (QAction* action : bar.actions()) {
            if (QString(action->text()).remove(u'&') == caption && action->isVisible())
                entry = action;
        }
        if (!entry || !entry->isEnabled() || !entry->menu()) {
            ADD_FAILURE() << "the menu bar has no " << qPrintable(caption);
            return nullptr;
        }
        const std::optional<Qt::Key> key = MnemonicOf(entry->text());
        if (byKey && key) {
            Note("alt-key");
            PressKey(frame_, *key, Qt::AltModifier);
        } else {
            Note("bar-click");
            ClickAt(bar, bar.actionGeometry(entry).center());
        }
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(popup, entry->menu()) << "the menu " << qPrintable(caption) << " did not open";
        return popup == entry->menu() ? popup : nullptr;
    }

    /// Runs a command as the user does: with its toolbar button, where it has one in view, or else through
    /// the menu bar by the keyboard. A command that the menu bar does not reach is triggered.
    void Run(Command command)
    {
        ASSERT_TRUE(IsEnabled(Window(), command)) << "command " << static_cast<int>(command);
        QAction* item = Window().MenuItem(command);
        const QWidget* button = Window().findChild<QToolBar*>()->widgetForAction(item);
        std::vector<QAction*> path;
        if ((button && button->isVisible()) || !PathInBar(item, path))
            return RunCommand(Window(), command);
        if (!frame_.isActiveWindow())
            test::Open(frame_);
        const std::optional<Qt::Key> barKey = MnemonicOf(path.front()->text());
        if (!barKey)
            return RunCommand(Window(), command);
        Note("alt-key");
        PressKey(frame_, *barKey, Qt::AltModifier);
        for (auto step = path.begin() + 1; step != path.end(); ++step) {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(popup && popup->actions().contains(*step))
                << "the menu for " << qPrintable(QString((*step)->text()).remove(u'&')) << " did not open";
            TakeByKeys(*popup, **step);
        }
    }

    /// The entries of the menu bar, and of the popups under it, that lead to the item, the item last.
    bool PathInBar(QAction* item, std::vector<QAction*>& path) const
    {
        const std::function<bool(QMenu&)> within = [&](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (!action->isVisible() || !action->isEnabled())
                    continue;
                path.push_back(action);
                if (action == item || (action->menu() && within(*action->menu())))
                    return true;
                path.pop_back();
            }
            return false;
        };
        for (QAction* entry : frame_.menuBar()->actions()) {
            if (!entry->isVisible() || !entry->isEnabled() || !entry->menu())
                continue;
            path = {entry};
            if (within(*entry->menu()))
                return true;
        }
        path.clear();
        return false;
    }

    /// With the entry's own key, or with the arrow keys and Return, which open a submenu too.
    void TakeByKeys(QMenu& menu, QAction& entry)
    {
        const std::optional<Qt::Key> key = MnemonicOf(entry.text());
        int sharingKey = 0;
        for (const QAction* action : menu.actions())
            sharingKey += action->isVisible() && key && MnemonicOf(action->text()) == key;
        if (key && sharingKey == 1 && Below(2) == 0) {
            Note("menu-key");
            return PressKey(menu, *key);
        }
        Note("menu-arrows");
        for (qsizetype tries = menu.actions().size() + 1; menu.activeAction() != &entry && tries > 0; --tries)
            PressKey(menu, Qt::Key_Down);
        ASSERT_EQ(menu.activeAction(), &entry)
            << "the arrow keys do not reach " << qPrintable(QString(entry.text()).remove(u'&'));
        PressKey(menu, Qt::Key_Return);
    }

    /// Takes the entry with its key, where that key is its own in the popup, or with a click.
    void ChooseInMenu(QMenu& menu, const QString& caption, bool byKey)
    {
        QAction* item = nullptr;
        int sharingKey = 0;
        const QList<QAction*> actions = menu.actions();
        for (QAction* action : actions) {
            if (QString(action->text()).remove(u'&') == caption)
                item = action;
        }
        ASSERT_TRUE(item && item->isEnabled()) << qPrintable(caption) << " is missing or disabled";
        const std::optional<Qt::Key> key = MnemonicOf(item->text());
        for (const QAction* action : actions)
            sharingKey += action->isVisible() && key && MnemonicOf(action->text()) == key;
        if (byKey && key && sharingKey == 1) {
            Note("menu-key");
            PressKey(menu, *key);
        } else {
            Note("menu-click");
            ClickAt(menu, menu.actionGeometry(item).center());
        }
    }

    void OpenAnotherReport()
    {
        if (frame_.Reports().size() >= mostOpen)
            return SwitchToAnother();
        Open(frame_.OpenSample(Pick(samples)));
    }

    void SwitchToAnother()
    {
        const std::vector<TsReport*> open = frame_.Reports();
        if (open.size() < 2)
            return;
        Note("switch");
        report_ = open[Below(static_cast<int>(open.size()))];
        report_->ShowAll();
    }

    void RunAWizard()
    {
        constexpr Command wizards[] = {Command::ReportWizard, Command::LabelReportWizard,
                                       Command::CrossTabReportWizard};
        const Command wizard = Pick(wizards);
        if (frame_.Reports().size() >= mostOpen || !IsEnabled(Window(), wizard))
            return;
        Run(wizard);
        Reconsider();
    }

    using WizardEntry = std::unique_ptr<TsReport>(HostShellWindow&, DesignerSourceSet,
                                                  const WizardDataAccess&);

    /// The user picks a table and goes on to the end, or gives up on the way.
    void RunWizard(WizardEntry* wizard)
    {
        const bool finish = Below(3) != 0;
        static constexpr const char* tables[] = {"CUSTOMER", "ORDERS", "PRODUCTS"};
        const QString table = Pick(tables);
        Note(finish ? "wizard" : "wizard-cancel");
        auto user = Drive<tsBaseWizardDlg>([this, finish, table](tsBaseWizardDlg& dialog) {
            const int pages = Below(4);
            for (int page = 0; page < 6 && dialog.isVisible(); ++page) {
                if (dialog.Page(dialog.CurrentPage()).HasControl("Databases") &&
                    dialog.Page(dialog.CurrentPage()).Get("SelectBtn").isEnabled()) {
                    const auto picking = PickingLater(table);
                    Click(dialog.Page(dialog.CurrentPage()), "SelectBtn");
                }
                if (!finish && page == pages)
                    break;
                if (dialog.Get("NextBtn").isEnabled())
                    Click(dialog, "NextBtn");
            }
            if (dialog.isVisible())
                Click(dialog, "CancelBtn");
        });
        ExpectUnlessWorked(user);
        if (std::unique_ptr<TsReport> made = wizard(frame_, SampleSources(), {.dataPath = SampleData()}))
            Open(frame_.Adopt(std::move(made)));
    }

    /// Draws a graph, and finishes or cancels its wizard.
    void DrawAGraph()
    {
        if (!IsEnabled(Window(), Command::ToolGraph))
            return;
        const bool finish = Below(2) == 0;
        Note(finish ? "graph" : "graph-cancel");
        Run(Command::ToolGraph);
        auto user = Drive<tsGWDlg>([this, finish](tsGWDlg& dialog) {
            for (int page = Below(4); page > 0 && dialog.Get("NextBtn").isEnabled(); --page)
                Click(dialog, "NextBtn");
            Click(dialog, finish ? "OkBtn" : "CancelBtn");
        });
        user.MayNotCome(); // when the drag starts on an object, it moves that
        const QPoint from = Anywhere();
        DragMouse(Canvas(), from, from + QPoint(Below(200) + 40, Below(120) + 40));
        Run(Command::ToolPointer);
    }

    /// Opens the section tree, and adds or deletes a table or a section there, or only looks.
    void EditTheSectionTree()
    {
        if (!IsEnabled(Window(), Command::Sections))
            return;
        Note("section-tree");
        auto user = Drive<tsSectionCfgDlg>([this](DialogWindow& dialog) {
            auto& tree = dialog.Get<DataSourceTree>("DSListBox");
            for (int edits = Below(3); edits > 0 && tree.count() > 0; --edits) {
                const int row = Below(tree.count());
                static constexpr const char* tables[] = {"CUSTOMER", "ORDERS", "ITEMS", "PRODUCTS"};
                const QString table = Pick(tables);
                int choice = Below(4);
                std::unique_ptr<DialogDriver> picking;
                // Beyond the first walk, any entry may be taken, and the dialogs it opens are worked.
                const bool anyEntry = all_ && Below(2) == 0;
                const MenuDriver choosing([&](QMenu& menu) {
                    if (anyEntry) {
                        sourcesEdited_ = true;
                        return ChooseAnyItem(menu);
                    }
                    const QStringList items = ItemsOf(menu);
                    for (const char* item : {"Add Table...", "Delete", "Delete Section", "Add Table..."}) {
                        if (items.contains(item) && choice-- <= 0) {
                            Note(QString("tree:") + item);
                            sourcesEdited_ = sourcesEdited_ || QString(item) != "Delete Section";
                            User().answers = {Answer::Yes};
                            if (QString(item) == "Add Table...")
                                picking = PickingLater(table);
                            ChooseItem(menu, item);
                            return;
                        }
                    }
                });
                RightClickRow(tree, row);
                QApplication::processEvents();
                User().answers.clear();
                if (!dialog.isVisible())
                    return;
            }
            if (Below(4) == 0)
                OpenAndCloseHelp(&dialog);
            Click(dialog, "CloseBtn");
        });
        ExpectUnlessWorked(user);
        Run(Command::Sections);
    }

    /// Opens help from the menu, or from a dialog with F1, and closes it in one of the ways that a user has.
    /// Whatever way it was closed, it opens again.
    void OpenAndCloseHelp(DialogWindow* dialog = nullptr)
    {
        Note(dialog ? "help-f1" : "help");
        if (dialog)
            Press(*dialog, Qt::Key_F1);
        else
            Run(Command::HelpIndex);
        HelpWindow* viewer = ShownHelp();
        ASSERT_NE(viewer, nullptr) << "help did not open";
        if (Below(3) == 0)
            return; // left open, for what comes next
        switch (Below(3)) {
        case 0:
            Note("help-close");
            Click(*viewer, "CancelBtn");
            break;
        case 1:
            Note("help-escape");
            Press(*viewer, Qt::Key_Escape);
            break;
        default: Note("help-wm-close"); CloseFromOutside(*viewer);
        }
        QApplication::processEvents();
        EXPECT_EQ(ShownHelp(), nullptr) << "help did not close";
    }
    /// The file that the designer has written loads, and saves again to the same bytes.
    void ExpectStable(const QString& file)
    {
        const QByteArray saved = ReadFile(file);
        ReportDocument copy;
        Load(copy, saved);
        const QByteArray again = Saved(copy);
        qsizetype same = 0;
        while (same < std::min(saved.size(), again.size()) && saved[same] == again[same])
            ++same;
        EXPECT_EQ(again.size(), saved.size()) << "after " << qPrintable(Trace());
        EXPECT_EQ(same, saved.size())
            << "from " << saved.mid(same, 60).toStdString() << "\nto   " << again.mid(same, 60).toStdString();
    }

    std::mt19937 random_;
    QStringList done_;
    bool all_;
    bool onlyLeaving_;
    ShowingErrors user_;
    ScopedPrompts inForce_{user_};
    Fiddler fiddler_{done_, [this](int bound) { return Below(bound); }};
    Sweeper sweeper_{done_, [this] { return Below(2) == 0; }, all_ ? &fiddler_ : nullptr};
    /// After the sweeper, so that it sees the boxes first.
    Answerer answerer_{[this](const QString& what) { Note(what); },
                       [this](int bound) { return Below(bound); },
                       [this] { return frame_.files.Path(QString("walk%1.rpt").arg(++saved_)); }};
    /// Before the frame, whose printer devices look for the default printer.
    std::unique_ptr<PrivatePrintServer> printers_ = all_ ? StartPrinters() : nullptr;
    LeavingFrame frame_;
    TsReport* report_ = nullptr;
    std::optional<DialogDriver> naming_;
    int saved_ = 0;
    bool exited_ = false;
    bool sourcesEdited_ = false;
    bool worked_ = false;
};

/// The first seed, and those that found faults, walked in CI. Seed 8 found a dialog destroyed with the help
/// viewer that it had been given as its owner, in the first walk, which it keeps. Seed 7300124 found a report
/// that could no longer be saved once margins far wider than the paper had been typed in its page setup, and
/// seed 7300115 a field dropped on such a page where the report file cannot hold its position.
constexpr std::pair<unsigned, Walk::Kinds> foundFaults[] = {
    {1, Walk::Kinds::All}, {8, Walk::Kinds::First}, {7300124, Walk::Kinds::All}, {7300115, Walk::Kinds::All}};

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
/// while the key press in the File menu that started the exit was still being handled.
TEST(RandomWalk, LeavesTheDesignerByEveryWayFromEveryWindow)
{
    if (Setting("TESSALY_WALK_SEED", 0) && !Setting("TESSALY_WALK_LEAVING", 0))
        GTEST_SKIP() << "the walk of the seed given is the other one";
    WalkThrough({{12, Walk::Kinds::Leaving}}, Setting("TESSALY_WALK_STEPS", 40));
}

} // namespace
} // namespace tessaly::test
