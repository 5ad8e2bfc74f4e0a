// A seeded random walk of a user through the designer: drawing, moving, cutting and pasting, grouping,
// adding and deleting sections, undoing, previewing, saving and closing. Whenever it saves, the file must
// load and save again to the same bytes. TESSALY_WALK_STEPS sets the length (300 by default) and
// TESSALY_WALK_SEED the seed.

#include "designer/datasourcedesign/database_dlg.h"
#include "designer/designsurface/tab_bar.h"
#include "designer/sectiondialogs/group_dlg.h"
#include "designer/sectiondialogs/section_type_dlg.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "harness/controls.h"
#include "harness/designer.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"

#include <QApplication>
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
    explicit Walk(unsigned seed) : random_(seed) { Open(frame_.OpenSample(Pick(samples))); }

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
            Close
        };
        // Each kind as often as the figure says.
        constexpr std::pair<Kind, int> weights[] = {
            {Draw, 14}, {Move, 14},   {Select, 10}, {Cut, 5},        {Copy, 5},
            {Paste, 8}, {Delete, 4},  {Group, 3},   {NewSection, 2}, {DeleteSection, 2},
            {Undo, 12}, {Preview, 2}, {Save, 4},    {Close, 2},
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
        case Save:
            if (IsEnabled(Window(), Command::Save)) {
                Note("save");
                RunCommand(Window(), Command::Save);
                ExpectStable(report_->cRptFile);
            }
            break;
        case Close: CloseAndReopen(); break;
        }
        QApplication::processEvents();
        // Fields pasted into a section without their tables or variables are rightly refused when the report
        // is next compiled; any other error is a fault.
        const QString refused = tsLangString(Text::BadFieldExpression);
        for (const QString& error : std::exchange(Prompted().errors, {}))
            EXPECT_TRUE(error.contains(refused)) << qPrintable(error);
    }

    /// What the walk did, for a message.
    QString Trace() const { return done_.join(' '); }

private:
    static constexpr const char* samples[] = {"order-list", "sales-by-region", "mailing-labels",
                                              "statements"};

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
            Prompted().expressions = {"RecNo()"};
        const QPoint from = Anywhere();
        DragMouse(Canvas(), from, from + QPoint(Below(120) + 2, Below(40) + 2));
        if (tool == Command::ToolText) {
            if (QWidget* editing = QApplication::focusWidget())
                QTest::keyClicks(editing, "Walk");
            RunCommand(Window(), Command::ToolPointer);
            QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Anywhere());
        }
        Prompted().expressions.clear();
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
        Prompted().answers = {Answer::Yes};
        ChooseOnTab(Below(report_->SectionCount()) + 1, "Delete Section");
        QApplication::processEvents();
        Prompted().answers.clear();
    }

    void PreviewAndQuit()
    {
        if (!IsEnabled(Window(), Command::PrintPreview))
            return;
        Note("preview");
        RunCommand(Window(), Command::PrintPreview);
        PtrDevice& device = *report_->oPrinter;
        EXPECT_TRUE(QTest::qWaitFor([&] { return device.InPreview() && device.MetaHandle() != nullptr; }))
            << "the preview did not show a page";
        device._QuitPreview(false);
    }

    void CloseAndReopen()
    {
        const QString file = report_->cRptFile;
        const QByteArray before = ReadFile(file);
        const bool save = Below(2) == 0;
        Note(save ? "close-saving" : "close");
        Prompted().answers = {save ? Answer::Yes : Answer::No};
        RunCommand(Window(), Command::Close);
        QApplication::processEvents();
        Prompted().answers.clear();
        if (ReadFile(file) != before)
            ExpectStable(file);
        TsReport& reopened = frame_.AddReport();
        ASSERT_TRUE(reopened.LoadRpt(file)) << qPrintable(file);
        Open(reopened);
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
    DesignerFrame frame_;
    TsReport* report_ = nullptr;
    QStringList done_;
};

TEST(RandomWalk, EverySavedReportLoadsAndSavesToTheSameBytes)
{
    const int steps = Setting("TESSALY_WALK_STEPS", 300);
    const auto seed = static_cast<unsigned>(Setting("TESSALY_WALK_SEED", 1));
    Walk walk(seed);
    for (int step = 1; step <= steps && !testing::Test::HasFailure(); ++step) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
        walk.Step();
    }
    if (testing::Test::HasFailure())
        ADD_FAILURE() << "The walk so far: " << qPrintable(walk.Trace());
    testing::Test::RecordProperty("walk", walk.Trace().toStdString());
}

} // namespace
} // namespace tessaly::test
