// The frame's own menus, which show while no report is open.

#include "designer_frame.h"

#include "engine/support/texts/designer_menus.h"
#include "recent_files.h"
#include "ui/forms/help_request.h"
#include "ui/help/help_pages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tessaly::host {
namespace {

/// As in the designer's menus, what nothing answers is left out.
QAction* AddItem(QMenu& menu, const Phrase& caption, const Phrase& hint, const std::function<void()>& command,
                 const char* key = "")
{
    // The caller gets null here, so a result that is kept must come from a command that is known
    // to be set.
    if (!command)
        return nullptr;
    // The item holds its own copy of the command. Assigning another handler to the frame later
    // does not change items that exist already.
    QAction* item = menu.addAction(caption.Words(), [command] { Contained(command); });
    item->setStatusTip(hint.Words());
    item->setShortcut(QKeySequence(key));
    return item;
}

void FillNewMenu(QMenu& menu, const HostShellWindow& frame)
{
    using namespace Text;
    AddItem(menu, MenuNewReport, MenuNewReportHint, frame.NewReport, "Ctrl+N");
    AddItem(menu, MenuNewLabelReport, MenuNewLabelReportHint, frame.NewLabelReport, "Ctrl+L");
    AddItem(menu, MenuNewCrossTabReport, MenuNewCrossTabReportHint, frame.NewCrossTabReport);
    menu.addSeparator();
    AddItem(menu, MenuReportWizard, MenuReportWizardHint, frame.StandardReportWizard, "Ctrl+1");
    AddItem(menu, MenuLabelReportWizard, MenuLabelReportWizardHint, frame.LabelReportWizard, "Ctrl+2");
    AddItem(menu, MenuCrossTabReportWizard, MenuCrossTabReportWizardHint, frame.CrossTabReportWizard,
            "Ctrl+3");
}

// Runs each time the submenu is about to show, so files opened since the last time appear without
// the frame having to announce them.
void FillRecentMenu(QMenu& menu, DesignerFrame& frame)
{
    // Without this, each showing would add the whole list again below the old one.
    menu.clear();
    // The name is captured by value, because the loop's variable is gone when the user picks the
    // item.
    for (const QuickFile& recent : RecentFiles())
        AddItem(menu, recent.caption, "", [&frame, file = recent.file] { frame.Open(file); });
    if (menu.isEmpty())
        menu.addAction(tsLangString(Text::MenuEmpty))->setEnabled(false);
}

} // namespace

// Has to run after AnswerDesigner: AddItem tests and copies the handlers at once, so one that is
// still empty would lose its item for good.
void DesignerFrame::CreateMenus()
{
    using namespace Text;
    QMenu& file = *menuBar()->addMenu(tsLangString(MenuFile));
    FillNewMenu(*file.addMenu(tsLangString(MenuNew)), *this);
    AddItem(file, MenuOpen, MenuOpenHint, OpenReport, "Ctrl+O");
    file.addSeparator();
    // Kept because Adopt adds this same action to the setup menu of each report. The command is a
    // lambda and so never empty, which means that AddItem does not answer null here.
    settings_ = AddItem(file, MenuSettings, MenuSettingsHint, [this] { TSCfgDlg(*this).Show(); });
    file.addSeparator();
    QMenu& recent = *file.addMenu(tsLangString(MenuRecentFiles));
    connect(&recent, &QMenu::aboutToShow, this, [this, &recent] { FillRecentMenu(recent, *this); });
    file.addSeparator();
    AddItem(file, MenuExit, MenuExitHint, FileExit, "Alt+F4");

    QMenu& help = *menuBar()->addMenu(tsLangString(MenuHelp));
    AddItem(
        help, MenuHelpIndex, MenuHelpIndexHint, [this] { HelpRequest(this, helpIndexContext); }, "F1");
    AddItem(help, MenuUsingHelp, MenuUsingHelpHint, [this] { HelpRequest(this, helpOnHelpContext); });
    help.addSeparator();
    AddItem(help, MenuAbout, MenuAboutHint, [this] { ShowAboutBox(this); });
}

} // namespace tessaly::host
