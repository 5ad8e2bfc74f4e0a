// A seeded random walk of a user through the designer: drawing, moving, cutting and pasting, grouping,
// adding and deleting sections, undoing, previewing, saving and closing; with several reports open, the
// report wizards and the graph wizard, the section tree and its tables, help, and leaving the program with
// changed reports. Whenever it saves, the file must load and save again to the same bytes. The frame lets
// go of closed reports as the sample host does. TESSALY_WALK_STEPS sets the length (300 by default) and
// TESSALY_WALK_SEED the seed; without one, seed 1 and the seeds that have found faults walk in turn.

#include "api/wizards.h"
#include "designer/datasourcedesign/data_source_tree.h"
#include "designer/datasourcedesign/database_dlg.h"
#include "designer/designsurface/tab_bar.h"
#include "designer/graphwizard/gw_dlg.h"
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
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"
#include "ui/help/help_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <gmock/gmock.h>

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

class Walk {
public:
    explicit Walk(unsigned seed) : random_(seed)
    {
        frame_.ReleaseClosedReports();
        frame_.StandardReportWizard = [this] { RunWizard(&StandardReportWizard); };
        frame_.LabelReportWizard = [this] { RunWizard(&LabelReportWizard); };
        frame_.CrossTabReportWizard = [this] { RunWizard(&CrossTabReportWizard); };
        frame_.FileExit = [this] { exited_ = Exit(); };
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
            Exit
        };
        // Each kind as often as the figure says.
        constexpr std::pair<Kind, int> weights[] = {
            {Draw, 14},       {Move, 14}, {Select, 10},     {Cut, 5},           {Copy, 5},   {Paste, 8},
            {Delete, 4},      {Group, 3}, {NewSection, 2},  {DeleteSection, 2}, {Undo, 12},  {Preview, 2},
            {Save, 4},        {Close, 2}, {OpenAnother, 3}, {SwitchReport, 3},  {Wizard, 2}, {GraphWizard, 2},
            {SectionTree, 3}, {Help, 3},  {Exit, 1},
        };
        int total = 0;
        for (const auto& [kind, weight] : weights)
            total += weight;
        int roll = Below(total);
        Kind kind = Draw;
        for (const auto& [candidate, weight] : weights) {
            if ((roll -= weight) < 0) {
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
        }
        QApplication::processEvents();
        // Fields pasted into a section without their tables or variables are rightly refused when the report
        // is next compiled, and so is whatever uses a table that the user has deleted, or one added without a
        // relation; any other error is a fault.
        const QString refused = tsLangString(Text::BadFieldExpression);
        for (const QString& error : std::exchange(User().errors, {}))
            EXPECT_TRUE(error.contains(refused) || sourcesEdited_) << qPrintable(error);
    }

    /// What the walk did, for a message.
    QString Trace() const { return done_.join(' '); }

private:
    static constexpr const char* samples[] = {"order-list", "sales-by-region", "mailing-labels",
                                              "statements"};
    static constexpr int mostOpen = 3;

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

    void Note(const QString& what) { done_.append(what); }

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
            RunCommand(Window(), command);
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
        RunCommand(Window(), tool);
        if (tool == Command::ToolField)
            User().expressions = {"RecNo()"};
        const QPoint from = Anywhere();
        DragMouse(Canvas(), from, from + QPoint(Below(120) + 2, Below(40) + 2));
        if (tool == Command::ToolText) {
            if (QWidget* editing = QApplication::focusWidget())
                QTest::keyClicks(editing, "Walk");
            RunCommand(Window(), Command::ToolPointer);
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
        const auto grouping = Drive<tsGroupDlg>([keep](DialogWindow& dialog) {
            if (dialog.Get("AddBtn").isEnabled())
                Click(dialog, "AddBtn");
            Click(dialog, keep ? "OkBtn" : "CancelBtn");
        });
        RunCommand(Window(), Command::Group);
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
        const auto choosingKind = Drive<tsSectionTypeDlg>([](DialogWindow& dialog) {
            Choose(dialog, "SectionListBox", "Section");
            Click(dialog, "OkBtn");
        });
        const auto choosingTable = Drive<tsDatabaseDlg>([table](DialogWindow& dialog) {
            Choose(dialog, "DBaseBox", table);
            Click(dialog, "OkBtn");
        });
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
        RunCommand(Window(), Command::PrintPreview);
        PtrDevice& device = *report_->oPrinter;
        // A report whose tables the walk has changed may rightly refuse to run.
        const bool shown =
            QTest::qWaitFor([&] { return device.InPreview() && device.MetaHandle() != nullptr; },
                            sourcesEdited_ ? 500 : 5000);
        EXPECT_TRUE(shown || sourcesEdited_) << "the preview did not show a page";
        device._QuitPreview(false);
    }

    void SaveIfChanged()
    {
        if (!IsEnabled(Window(), Command::Save))
            return;
        Note("save");
        const std::optional<QString> untitled = SaveAsIfUntitled();
        RunCommand(Window(), Command::Save);
        if (!report_->cRptFile.isEmpty() && report_->cRptFile == untitled.value_or(report_->cRptFile))
            ExpectStable(report_->cRptFile);
    }

    /// A report without a name asks for one: given, or refused with Escape. Answers the name if given.
    std::optional<QString> SaveAsIfUntitled()
    {
        if (!report_->cRptFile.isEmpty())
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
        RunCommand(Window(), Command::Close);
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
        RunCommand(Window(), Command::Exit);
        Reconsider();
        if (exited_) {
            EXPECT_TRUE(frame_.Reports().empty());
            Note("exited");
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
        RunCommand(Window(), wizard);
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
        const auto user = Drive<tsBaseWizardDlg>([this, finish, table](tsBaseWizardDlg& dialog) {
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
        RunCommand(Window(), Command::ToolGraph);
        auto user = Drive<tsGWDlg>([this, finish](tsGWDlg& dialog) {
            for (int page = Below(4); page > 0 && dialog.Get("NextBtn").isEnabled(); --page)
                Click(dialog, "NextBtn");
            Click(dialog, finish ? "OkBtn" : "CancelBtn");
        });
        user.MayNotCome(); // when the drag starts on an object, it moves that
        const QPoint from = Anywhere();
        DragMouse(Canvas(), from, from + QPoint(Below(200) + 40, Below(120) + 40));
        RunCommand(Window(), Command::ToolPointer);
    }

    /// Opens the section tree, and adds or deletes a table or a section there, or only looks.
    void EditTheSectionTree()
    {
        if (!IsEnabled(Window(), Command::Sections))
            return;
        Note("section-tree");
        const auto user = Drive<tsSectionCfgDlg>([this](DialogWindow& dialog) {
            auto& tree = dialog.Get<DataSourceTree>("DSListBox");
            for (int edits = Below(3); edits > 0 && tree.count() > 0; --edits) {
                const int row = Below(tree.count());
                static constexpr const char* tables[] = {"CUSTOMER", "ORDERS", "ITEMS", "PRODUCTS"};
                const QString table = Pick(tables);
                int choice = Below(4);
                std::unique_ptr<DialogDriver> picking;
                const MenuDriver choosing([&](QMenu& menu) {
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
        RunCommand(Window(), Command::Sections);
    }

    /// Opens help from the menu, or from a dialog with F1, and closes it in one of the ways that a user has.
    /// Whatever way it was closed, it opens again.
    void OpenAndCloseHelp(DialogWindow* dialog = nullptr)
    {
        Note(dialog ? "help-f1" : "help");
        if (dialog)
            Press(*dialog, Qt::Key_F1);
        else
            RunCommand(Window(), Command::HelpIndex);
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
    ShowingErrors user_;
    ScopedPrompts inForce_{user_};
    Sweeper sweeper_{done_, [this] { return Below(2) == 0; }};
    DesignerFrame frame_;
    TsReport* report_ = nullptr;
    std::optional<DialogDriver> naming_;
    int saved_ = 0;
    bool exited_ = false;
    bool sourcesEdited_ = false;
};

/// The first seed, and those that found faults, walked in CI. Seed 8 found a dialog destroyed with the help
/// viewer that it had been given as its owner.
constexpr unsigned foundFaults[] = {1, 8};

TEST(RandomWalk, EverySavedReportLoadsAndSavesToTheSameBytes)
{
    const int steps = Setting("TESSALY_WALK_STEPS", 300);
    std::vector<unsigned> seeds(std::begin(foundFaults), std::end(foundFaults));
    if (const int seed = Setting("TESSALY_WALK_SEED", 0))
        seeds = {static_cast<unsigned>(seed)};
    for (const unsigned seed : seeds) {
        auto walk = std::make_unique<Walk>(seed);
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

} // namespace
} // namespace tessaly::test
