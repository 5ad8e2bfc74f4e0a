// The context menus of objects, bands, the canvas, the rulers, the section tabs and the section tree.

#include "designer/reportwindow/walk.h"

namespace tessaly::test {

// Sections count from 1 and the tabs from 0, hence the section - 1 below. The section must exist,
// which the callers see to by rolling within SectionCount.
void Walk::ChooseOnTab(int section, const QString& item)
{
    report_->SetSectionNo(section);
    tsTabBar& bar = Window().TabBar();
    // Before Tabs is read, since scrolling the bar may move the rectangles.
    bar.RevealCurrentTab();
    // Made before the click, because it has to be waiting when the popup comes. It captures by
    // reference, which holds since it ends with this method. Without the item it chooses nothing.
    const MenuDriver choosing([&](QMenu& menu) {
        if (ItemsOf(menu).contains(item))
            ChooseItem(menu, item);
    });
    RightClickAt(bar, bar.Tabs().at(section - 1).center());
}

void Walk::AddASection()
{
    // With no section there would be no tab to click, and Below(0) has no valid range.
    if (report_->SectionCount() == 0 || !Reachable())
        return;
    Note("add-section");
    static constexpr const char* tables[] = {"ORDERS", "CUSTOMER", "ITEMS", "PRODUCTS"};
    const QString table = Pick(tables);
    // Two dialogs follow from the one menu entry, first the kind of section and then its table, so
    // both drivers are set up before the tab is clicked.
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
    // With three sections Below gives 0 to 2, and so a section from 1 to 3.
    ChooseOnTab(Below(report_->SectionCount()) + 1, "Add Section...");
    // The drivers are still in scope here, so a dialog that opens only from a queued event is
    // worked too.
    QApplication::processEvents();
}

void Walk::DeleteASection()
{
    // One section is always left to the report.
    if (report_->SectionCount() < 2 || !Reachable())
        return;
    Note("delete-section");
    User().answers = {Answer::Yes};
    ChooseOnTab(Below(report_->SectionCount()) + 1, "Delete Section");
    QApplication::processEvents();
    // If the question did not come, its answer must not be left for a question of a later step.
    User().answers.clear();
}

void Walk::UseAnObjectMenu()
{
    if (!report_->Section())
        return;
    const std::vector<QRect> objects = Objects();
    // Where there are objects, one time in five a spot anywhere is taken, and otherwise the middle
    // of an object. The test for empty comes first, which also keeps Below from a bound of 0.
    const QPoint at = objects.empty() || Below(5) == 0
                          ? Anywhere()
                          : objects[Below(static_cast<int>(objects.size()))].center();
    // An object that lies beyond the canvas's edge cannot be clicked.
    if (!Canvas().rect().contains(at) || !Reachable())
        return;
    Note("popup");
    // Held in a variable until the events have run, since the driver would otherwise be gone
    // before the popup comes.
    const auto working = WorkingTheMenu();
    RightClickAt(Canvas(), at);
    QApplication::processEvents();
}

void Walk::UseAnotherContextMenu()
{
    if (!report_->Section() || !Reachable())
        return;
    QWidget* widget = nullptr;
    QPoint at;
    switch (Below(4)) {
    case 0: {
        Note("ruler-popup");
        widget = &Window().RulerBar();
        at = {Below(widget->width()), widget->height() / 2};
        break;
    }
    case 1: {
        // Below the last band, where the bar offers only its units.
        Note("band-bar-popup");
        widget = &Window().BandBar();
        // For a bar 400 high this gives 300 to 399, its lowest quarter. The max keeps the bound at
        // 1 for a bar less than 4 high.
        at = {widget->width() / 2, widget->height() - 1 - Below(std::max(widget->height() / 4, 1))};
        break;
    }
    case 2: {
        const std::vector<QRect> tabs = Window().TabBar().Tabs();
        if (tabs.empty())
            return;
        Note("tab-popup");
        widget = &Window().TabBar();
        // A tab may lie partly or wholly outside the bar, so the click goes to the middle of the
        // part in view, and a tab with none ends the step.
        const QRect tab = tabs[Below(static_cast<int>(tabs.size()))] & widget->rect();
        if (tab.isEmpty())
            return;
        at = tab.center();
        break;
    }
    default: {
        // Beyond the paper, or in a band where no object is.
        const std::vector<QRect> objects = Objects();
        at = Anywhere();
        // Tries up to eight more spots while the last one lies on an object or within 4 points of
        // it. On a crowded canvas the last spot is taken even so, and the popup may then be an
        // object's.
        for (int tries = 8;
             tries > 0 &&
             std::ranges::any_of(objects,
                                 [&](const QRect& box) { return box.adjusted(-4, -4, 4, 4).contains(at); });
             --tries)
            at = Anywhere();
        Note("canvas-popup");
        widget = &Canvas();
    }
    }
    const auto working = WorkingTheMenu();
    working->MayNotCome(); // a tab that lies under the arrows, or the bar's background button
    RightClickAt(*widget, at);
    QApplication::processEvents();
}

// The caller owns the driver and must keep it until the popup has been worked.
std::unique_ptr<MenuDriver> Walk::WorkingTheMenu()
{
    auto driver = std::make_unique<MenuDriver>([this](QMenu& menu) { WorkAMenu(menu); });
    if (worked_)
        driver->MayNotCome();
    return driver;
}

// Chooses one of five ways to deal with an open menu, and calls itself for a submenu or for a menu
// that stayed open. The depth stops this after three rounds.
void Walk::WorkAMenu(QMenu& menu, int depth)
{
    std::vector<QAction*> entries;
    QSet<Qt::Key> keys;
    for (QAction* action : menu.actions()) {
        // Keys are gathered from disabled and hidden entries too, so that the key of KeyOfNone
        // belongs to no entry at all.
        if (const std::optional<Qt::Key> key = MnemonicOf(action->text()))
            keys.insert(*key);
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            entries.push_back(action);
    }
    // The order counts: an empty menu rolls among the first two, which need no entry, and
    // KeyOfNone must stay last because it gives the number of ways.
    enum Way { Escape, CloseFromOutside, ByKeys, ByMouse, KeyOfNone };
    const auto way = static_cast<Way>(entries.empty() ? Below(2) : Below(KeyOfNone + 1));
    QAction* entry = entries.empty() ? nullptr : entries[Below(static_cast<int>(entries.size()))];
    // Taking the entry may destroy it with its menu, so it is looked at afterwards only through
    // this pointer.
    const QPointer chosen(entry);
    if (entry && way != Escape && way != CloseFromOutside && way != KeyOfNone) {
        Note("item:" + QString(entry->text()).remove(u'&'));
        // Answers a question such as whether to delete, if one comes.
        User().answers = {Answer::Yes};
    }
    switch (way) {
    case Escape:
        Note("menu-escape");
        PressKey(menu, Qt::Key_Escape);
        return;
    case CloseFromOutside: {
        // Closing the frame may destroy the menu. Where it is still shown, Escape closes it, so
        // that it does not stay open for the next step.
        const QPointer alive(&menu);
        CloseTheFrameFromOutside();
        if (alive && alive->isVisible()) {
            Note("menu-escape");
            PressKey(*alive, Qt::Key_Escape);
        }
        return;
    }
    case ByKeys: TakeByKeys(menu, *entry); break;
    case ByMouse:
        Note("menu-click");
        ClickAt(menu, menu.actionGeometry(entry).center());
        break;
    case KeyOfNone: {
        // The menu stays open, and the user tries something else.
        int letter = Qt::Key_A;
        // With A, B and D in use this stops at C. Z is pressed if the letters before it are all
        // taken.
        while (letter < Qt::Key_Z && keys.contains(Qt::Key(letter)))
            ++letter;
        Note("menu-no-key");
        const QPointer alive(&menu);
        PressKey(menu, Qt::Key(letter));
        if (alive && alive->isVisible() && depth < 2)
            WorkAMenu(*alive, depth + 1);
        return;
    }
    }
    // A submenu opens from its entry, and is worked in turn. A menu of Qt's own, such as that of the text
    // that is being edited, is gone with its entries once one is taken.
    auto* submenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Goes on only if the popup now open is the submenu of the entry just taken, and not some
    // other menu.
    if (chosen && chosen->menu() && submenu == chosen->menu() && depth < 2)
        WorkAMenu(*submenu, depth + 1);
}

void Walk::UseABandMenu()
{
    const std::optional<QPoint> strip = AnyBandStrip();
    if (!strip)
        return;
    if (!Reachable())
        return;
    Note("band-popup");
    const auto working = WorkingTheMenu();
    if (Below(2) == 0) {
        RightClickAt(Window().BandBar(), *strip);
    } else {
        // The strip is given in the bar's own points, so it goes by way of the screen into the
        // canvas's. Only its height is used, and the click falls anywhere across the canvas.
        const QPoint onCanvas = Canvas().mapFromGlobal(Window().BandBar().mapToGlobal(*strip));
        RightClickAt(Canvas(), QPoint(Below(Canvas().width()), onCanvas.y()));
    }
    QApplication::processEvents();
}

void Walk::EditTheSectionTree()
{
    if (!IsEnabled(Window(), Command::Sections))
        return;
    Note("section-tree");
    // Set up before the command at the end runs, and carried out once the dialog is there.
    auto user = Drive<tsSectionCfgDlg>([this](DialogWindow& dialog) {
        auto& tree = dialog.Get<DataSourceTree>("DSListBox");
        // Makes up to two edits, and stops early when no row is left to choose from.
        for (int edits = Below(3); edits > 0 && tree.count() > 0; --edits) {
            const int row = Below(tree.count());
            static constexpr const char* tables[] = {"CUSTOMER", "ORDERS", "ITEMS", "PRODUCTS"};
            const QString table = Pick(tables);
            int choice = Below(4);
            // Declared outside the menu's handler, so that it outlives the popup and is still
            // waiting when the table dialog comes.
            std::unique_ptr<DialogDriver> picking;
            // Beyond the first walk, any entry may be taken, and the dialogs it opens are worked.
            const bool anyEntry = all_ && Below(2) == 0;
            const MenuDriver choosing([&](QMenu& menu) {
                if (anyEntry) {
                    sourcesEdited_ = true;
                    return WorkAMenu(menu);
                }
                const QStringList items = ItemsOf(menu);
                for (const char* item : {"Add Table...", "Delete", "Delete Section", "Add Table..."}) {
                    // Counts down over the entries that the menu has. With a choice of 1 and both
                    // Add Table... and Delete there, the first lowers it to 0 and Delete is taken.
                    // With a choice of 3 and only Add Table..., its two places in the list do not
                    // use it up, and nothing is chosen.
                    if (items.contains(item) && choice-- <= 0) {
                        Note(QString("tree:") + item);
                        // Changing the tables can make the report's fields invalid, and Step then
                        // excuses the errors; deleting a whole section does not count.
                        sourcesEdited_ = sourcesEdited_ || QString(item) != "Delete Section";
                        User().answers = {Answer::Yes};
                        if (QString(item) == "Add Table...")
                            picking = PickingLater(table);
                        ChooseItem(menu, item);
                        return;
                    }
                }
            });
            // The row is scrolled into view first, because visualItemRect answers for the present
            // scroll position.
            tree.scrollToItem(tree.item(row));
            RightClickAt(*tree.viewport(),
                         (tree.visualItemRect(tree.item(row)) & tree.viewport()->rect()).center());
            QApplication::processEvents();
            User().answers.clear();
            // The menu may have closed the frame and this dialog with it, and then there is no
            // button left to click.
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

} // namespace tessaly::test
