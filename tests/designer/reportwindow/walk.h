#pragma once

// A seeded random walk of a user through the designer; random_walk_test.cpp says what it walks.

#include "api/wizards.h"
#include "designer/datasourcedesign/data_source_tree.h"
#include "designer/datasourcedesign/database_dlg.h"
#include "designer/designsurface/band_bar.h"
#include "designer/designsurface/ruler_bar.h"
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
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gmock/gmock.h>

#include <cstdio>
#include <random>
#include <utility>

namespace tessaly::test {

/// A figure of the environment, or this one.
inline int Setting(const char* name, int byDefault)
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

/// The user, taking a step at a time at random.
class Walk {
public:
    /// The first walk, which the seeds that found faults before the rest was added still take; all that the
    /// walk knows; and a walk that changes reports and leaves the designer, short enough for a slow build.
    enum class Kinds { First, All, Leaving };

    Walk(unsigned seed, Kinds kinds);

    ~Walk();

    void Step();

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

    // The walk's steps, and the menus and keys that the steps go through.
    void Note(const QString& what);
    /// After the user has confirmed a dialog worked at random, the report may rightly refuse to go on.
    void ExpectUnlessWorked(DialogDriver& driver) const;
    void Open(TsReport& report);
    /// After a report has closed, another of those that are open, if there is one.
    void Reconsider();
    /// Brings the report's window to the front, where the user's clicks through the window system reach it,
    /// and answers whether they do: not while a modal window blocks the frame.
    bool Reachable();
    void RunIfEnabled(Command command, const char* name);
    /// The objects of the current section, where the canvas shows them unscrolled.
    std::vector<QRect> Objects() const;
    /// Runs a command as the user does: with its toolbar button, where it has one in view, or else through
    /// the menu bar by the keyboard. A command that the menu bar does not reach is triggered.
    void Run(Command command);
    /// The entries of the menu bar, and of the popups under it, that lead to the item, the item last.
    bool PathInBar(QAction* item, std::vector<QAction*>& path) const;
    /// With the entry's own key, or with the arrow keys and Return, which open a submenu too.
    void TakeByKeys(QMenu& menu, QAction& entry);
    /// Takes the entry with its key, where that key is its own in the popup, or with a click.
    void ChooseInMenu(QMenu& menu, const QString& caption, bool byKey);
    /// Opens a popup of the menu bar with its key or a click, as the user does. Null when it did not open.
    QMenu* OpenFromBar(const QString& caption, bool byKey);
    /// The file that the designer has written loads, and saves again to the same bytes.
    void ExpectStable(const QString& file);

    // Drawing, moving, selecting, nudging and editing objects, sizing bands, dropping fields and grouping.
    void DrawObject();
    void MoveObject();
    void SelectObjects();
    void AddGroup();
    void EditAnObject();
    /// Where the bar beside the canvas shows the caption strip of a band, in the bar's own points, if it is
    /// in sight.
    std::optional<QPoint> AnyBandStrip();
    /// A drag of the mouse that draws, moves an object or sizes a band, during which the window manager
    /// closes the frame.
    void CloseWhileDragging();
    /// Drags the button of a band on the bar up or down.
    void ResizeABand();
    void NudgeObjects();
    /// Drags a field, as from the field wizard, over the canvas, and drops it there or takes it away again.
    void DropAField();
    /// With the toolbar's button and the mouse.
    void DrawARectangle();
    /// Draws a graph, and finishes or cancels its wizard.
    void DrawAGraph();

    // The context menus of objects, bands, the canvas, the rulers, the section tabs and the section tree.
    /// Chooses the item on the popup of a section's tab, if it is there.
    void ChooseOnTab(int section, const QString& item);
    void AddASection();
    void DeleteASection();
    /// A right click on an object or a free spot of the section, and one of the entries of its popup.
    void UseAnObjectMenu();
    /// A right click on a ruler, the band bar below the bands, a section's tab or an empty spot of the
    /// canvas, and the popup that comes is worked.
    void UseAnotherContextMenu();
    /// For the next popup, to be worked. It may not come after a click in a dialog worked at random, which
    /// may have taken the release of a button.
    std::unique_ptr<MenuDriver> WorkingTheMenu();
    /// Takes an entry by its key, the arrow keys and Return, or the mouse, and works the submenu that it
    /// opens; or presses Escape, or a key that no entry has, or has the window manager close the frame.
    void WorkAMenu(QMenu& menu, int depth = 0);
    /// The popup of a band, from its strip on the canvas or from the bar beside it.
    void UseABandMenu();
    /// Opens the section tree, and adds or deletes a table or a section there, or only looks.
    void EditTheSectionTree();

    // Previewing and printing.
    void PreviewAndQuit();
    /// Turns pages, zooms and goes to a page, and ends the preview in one of the ways a user has: its Close
    /// button or its close box, or closing the report's own window, at once or while a page is still
    /// being made.
    void WorkThePreview(PtrDevice& device);
    /// Closes the preview with its Close button, the Close of its menu or its close box, while `seek` goes
    /// through the pages.
    void CloseWhileThePagesAreMade(QWidget& window, const std::function<void()>& seek);
    /// Prints on the walk's own queue, confirming or cancelling the printer dialog as it is worked. Now and
    /// then the user closes the report while its pages are made.
    void PrintTheReport();
    /// The queue refuses jobs once it holds a few, and is then made afresh.
    void MakeRoomForAJob();
    static std::unique_ptr<PrivatePrintServer> StartPrinters();

    using WizardEntry = std::unique_ptr<TsReport>(HostShellWindow&, DesignerSourceSet,
                                                  const WizardDataAccess&);

    // Opening, switching, saving and closing reports; the wizards, help, and the other commands and dialogs.
    void SaveIfChanged();
    /// A report without a name asks for one: given, or refused with Escape. Answers the name if given.
    /// Save As always asks.
    std::optional<QString> SaveAsIfUntitled(bool always = false);
    /// Answers the question about unsaved changes of the report that is about to close.
    void AnswerForChanges(TsReport& report);
    void CloseOne();
    /// Drops what a closing has not used, which is a fault only where the designer should have asked.
    void EndAnswers();
    void OpenAnotherReport();
    void SwitchToAnother();
    void RunAWizard();
    /// The user picks a table and goes on to the end, or gives up on the way.
    void RunWizard(WizardEntry* wizard);
    /// Opens help from the menu, or from a dialog with F1, and closes it in one of the ways that a user has.
    /// Whatever way it was closed, it opens again.
    void OpenAndCloseHelp(DialogWindow* dialog = nullptr);
    /// Comes back to a modeless dialog that was left open, such as the field wizard, works it and may close
    /// it.
    void WorkAnOpenDialog();
    /// One of the commands that the other steps do not take; what dialog it opens is worked at random.
    void RunAnotherCommand();

    // Leaving the designer, and the Window menu that brings a report to the front first.
    /// As a logout or a taskbar does; the questions that closing the reports asks come in real boxes.
    void CloseTheFrameFromOutside();
    /// Once the designer has gone, the user starts it again.
    void StartAgainIfLeft();
    /// What the host does when the user leaves: each report in turn is asked to close, until one refuses.
    bool Exit();
    void ExitAndStartAgain();
    /// Leaves the designer with two or three reports open, some of them changed, once one of them has been
    /// brought to the front through the Window menu: by File > Exit with the keys or the mouse, by the
    /// frame's close box, or as the host closes the frame; or closes only that report by File > Close. The
    /// questions come in real boxes and are answered there with a key or a click. Once the designer is gone
    /// it starts again; after a cancel it is still open.
    void LeaveTheDesigner();
    /// Brings the report's window to the front by its entry in the Window menu.
    bool BringToFront(TsReport& report);

    std::mt19937 random_;
    QStringList done_;
    bool all_;
    bool onlyLeaving_;
    ShowingErrors user_;
    ScopedPrompts inForce_{user_};
    Fiddler fiddler_{done_, [this](int bound) { return Below(bound); }};
    /// Now and then the window manager closes the frame while a dialog is open, as it may while a menu is.
    void MayCloseTheFrame()
    {
        if ((all_ || onlyLeaving_) && Below(8) == 0)
            CloseTheFrameFromOutside();
    }
    Sweeper sweeper_{done_, [this] { return Below(2) == 0; }, all_ ? &fiddler_ : nullptr,
                     [this] { MayCloseTheFrame(); }};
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

} // namespace tessaly::test
