/*
 * Tests the window that lists fields, functions and variables and lets the user drag them onto the
 * report. SetUp builds a report with two sections and a variable, opens the wizard and waits until
 * it is on screen. The tests then choose rows, switch sections or drag, and read the lists back. A
 * drag either moves the real pointer or sends Qt events to the frame, depending on the platform.
 */
#include "designer/objectediting/field_wizard_dlg.h"
#include "editing_fixture.h"
#include "engine/drawobjects/field.h"
#include "ui/expressionbuilder/fld_browse_dlg.h"

#include <QDrag>
#include <QDropEvent>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

class FieldWizard : public EditingTest {
protected:
    void SetUp() override
    {
        Start([](tsBand& header) {
            AddVariable(header.oOwner, "Total", "0");
            AddSection(header.oOwner.oTsReport, "CUSTOMER.DBF");
        });
        RunCommand(Window(), Command::FieldWizard);
        wizard = Wizards().at(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard));
    }

    std::vector<tsDOFieldWizardDlg*> Wizards() const
    {
        std::vector<tsDOFieldWizardDlg*> open;
        for (QObject* child : frame.children()) {
            // Closed wizards can remain as hidden children of the frame, so only visible ones
            // count as open.
            if (auto* found = dynamic_cast<tsDOFieldWizardDlg*>(child); found && found->isVisible())
                open.push_back(found);
        }
        return open;
    }

    QStringList Rows() const { return wizard->List("TheListBox1").Texts(); }
    bool CanBrowse() const { return wizard->Get("BrowseBtn").isEnabled(); }

    /// Under X11 the pointer itself is moved. Elsewhere the drag that the list begins is played to the frame.
    void DragToCanvas(const QString& row, QPoint point)
    {
        auto& list = wizard->Get<QListWidget>("TheListBox1");
        // A row that is not listed gives index -1, for which the list returns a null item, and the
        // assertion below stops the drag.
        QListWidgetItem* item = list.item(static_cast<int>(Rows().indexOf(row)));
        ASSERT_TRUE(item);
        list.scrollToItem(item);
        const QPoint from = list.visualItemRect(item).center();
        const QPoint to = Window().Canvas().mapTo(&frame, Designer().XlateObjPoint2CV(point));

        if (QGuiApplication::platformName() == "xcb" && !QStandardPaths::findExecutable("xdotool").isEmpty())
            DragWithPointer(list.viewport()->mapToGlobal(from), frame.mapToGlobal(to));
        else
            DragWithEvents(*list.viewport(), from, to);
    }

    static void DragWithPointer(QPoint from, QPoint to)
    {
        const auto move = [](QPoint at) {
            return QString("mousemove %1 %2 sleep 0.1 ").arg(at.x()).arg(at.y());
        };
        // Small steps first let the list notice that a drag begins, and the last steps overshoot
        // by 3 pixels and come back so that the target sees movement. Each move ends with one
        // space and the text ends without any, because splitting at spaces would otherwise pass
        // empty arguments.
        const QString script = move(from) + "mousedown 1 " + move(from - QPoint(5, 0)) +
                               move(from - QPoint(30, 0)) + move((from + to) / 2) + move(to + QPoint(3, 3)) +
                               move(to) + "mouseup 1 sleep 0.2";
        QProcess pointer;
        pointer.start("xdotool", script.split(u' '));
        // This wait keeps handling events, which the drag needs, as it happens in this same
        // process.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pointer.state() == QProcess::NotRunning; }, 30'000));
    }

    void DragWithEvents(QWidget& list, QPoint from, QPoint to)
    {
        // Leftovers of an earlier drag are removed, so that a drag found below was started by this
        // one. Rows that cannot be dragged start none, and then nothing is sent.
        qDeleteAll(wizard->findChildren<QDrag*>());
        DragMouse(list, from, from - QPoint(60, 0));
        if (const auto* drag = wizard->findChild<QDrag*>()) {
            QDragEnterEvent enter(to, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, {});
            QDropEvent drop(to, Qt::CopyAction, drag->mimeData(), Qt::LeftButton, {});
            // Qt passes a drop on only to a widget that has accepted the enter event before it.
            QCoreApplication::sendEvent(frame.windowHandle(), &enter);
            QCoreApplication::sendEvent(frame.windowHandle(), &drop);
        }
    }

    tsDOFieldWizardDlg* wizard = nullptr;
};

TEST_F(FieldWizard, DraggedRowsBecomeFieldsThatPrint)
{
    // The wizard is moved to the right side of the frame so that it does not cover the places
    // where rows are dropped.
    wizard->move(frame.mapToGlobal(QPoint(frame.width() - wizard->width() - 20, 120)));
    QCoreApplication::processEvents();
    // Headings in angle brackets are rows as well, but dragging one must not create a field.
    DragToCanvas("<System Functions>", {100, 60});
    EXPECT_TRUE(Header().aObjList.empty());

    DragToCanvas("PgNo()", {100, 60});
    DragToCanvas("ORDERS.Amount", {100, Body().nCanvasTop + 4});
    ASSERT_EQ(Body().aObjList.size(), 1U);
    EXPECT_EQ(InHeader<tsField>(0).Expression, "PgNo()");
    SaveImage(frame, "field_wizard_drops");
    SaveImage(*wizard, "field_wizard");

    const QStringList lines = Printed().Lines(1);
    EXPECT_EQ(lines.value(0), "1");
    EXPECT_THAT(lines.value(1).toStdString(), testing::MatchesRegex("[0-9,]+\\.[0-9]+"));
}

TEST_F(FieldWizard, BrowsesOnlyFieldsWhateverIsListed)
{
    EXPECT_THAT(wizard->List("TableListBox").Texts(),
                ElementsAre(testing::_, "System Functions", "Report Variables", "ORDERS"));
    EXPECT_THAT(Rows().mid(Rows().size() - 6), ElementsAre("<System Functions>", "PgNo()", "Time()",
                                                           "Today()", "<Report Variables>", "Total"));
    EXPECT_TRUE(CanBrowse());
    Choose(*wizard, "TheListBox1", "Time()");
    EXPECT_FALSE(CanBrowse());

    Choose(*wizard, "TableListBox", "ORDERS");
    EXPECT_EQ(Rows().filter("ORDERS."), Rows());
    {
        // The empty script only states that the browse dialog is expected. The block ends the
        // driver before the test goes on.
        const auto user = Drive<tsFldBrowseDlg>([](tsFldBrowseDlg&) {});
        Click(*wizard, "BrowseBtn");
    }

    Choose(*wizard, "TableListBox", "Report Variables");
    EXPECT_THAT(Rows(), ElementsAre("<Report Variables>", "Total"));
    EXPECT_FALSE(CanBrowse());
}

TEST_F(FieldWizard, FollowsSectionAndUndoAndEndsWithItsReport)
{
    RunCommand(Window(), Command::FieldWizard);
    EXPECT_EQ(Wizards().size(), 1U);

    Choose(*wizard, "TableListBox", "System Functions");
    // The new section replaces the chosen category, so the list starts with the fields of the
    // second table again.
    report->SetSectionNo(2);
    EXPECT_TRUE(Rows().value(0).startsWith("CUSTOMER."));

    RunCommand(Window(), Command::Grid);
    RunCommand(Window(), Command::Undo);
    EXPECT_TRUE(wizard->HasSection());

    Click(*wizard, "CloseBtn");
    report->SetSectionNo(1);
    RunCommand(Window(), Command::FieldWizard);
    // The section changed while the wizard was closed. The old pointer is still read here, so
    // reopening has to reuse the same window and bring its list up to date.
    EXPECT_TRUE(Rows().value(0).startsWith("ORDERS."));

    // With the updated flag cleared, closing has no reason to ask about saving, and TearDown
    // expects that no prompt was shown.
    report->SetRptUpdatedQuietly(false);
    Window().close();
    EXPECT_TRUE(Wizards().empty());
}

TEST_F(FieldWizard, ListsWhatTitleAndSummaryCanName)
{
    AddTitleSection(*report);
    AddSummarySection(*report);
    // The first three entries do not name tables, so they are skipped.
    const auto tables = [this] { return wizard->List("TableListBox").Texts().mid(3); };

    report->SetSectionNo(1);
    EXPECT_THAT(tables(), ElementsAre("ORDERS", "CUSTOMER"));
    EXPECT_FALSE(Rows().filter("CUSTOMER.").isEmpty() || Rows().filter("ORDERS.").isEmpty());
    // With the title in front and the summary at the end, the four sections are title, ORDERS,
    // CUSTOMER and summary. The title can name both tables, the summary only functions and
    // variables.
    report->SetSectionNo(4);
    EXPECT_THAT(tables(), testing::IsEmpty());
    EXPECT_EQ(Rows().value(0), "<System Functions>");
    EXPECT_TRUE(Rows().contains("Total"));
    SaveImage(*wizard, "field_wizard_summary");
}

} // namespace
} // namespace tessaly::test
