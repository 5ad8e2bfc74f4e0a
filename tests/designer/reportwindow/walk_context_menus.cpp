// The context menus of objects, bands, the canvas, the rulers, the section tabs and the section tree.

#include "designer/reportwindow/walk.h"

namespace tessaly::test {

void Walk::ChooseOnTab(int section, const QString& item)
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

void Walk::AddASection()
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

void Walk::DeleteASection()
{
    if (report_->SectionCount() < 2)
        return;
    Note("delete-section");
    User().answers = {Answer::Yes};
    ChooseOnTab(Below(report_->SectionCount()) + 1, "Delete Section");
    QApplication::processEvents();
    User().answers.clear();
}

void Walk::UseAnObjectMenu()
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

std::unique_ptr<MenuDriver> Walk::ChoosingAnyItem()
{
    auto driver = std::make_unique<MenuDriver>([this](QMenu& menu) { ChooseAnyItem(menu); });
    if (worked_)
        driver->MayNotCome();
    return driver;
}

void Walk::ChooseAnyItem(QMenu& menu)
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

void Walk::UseABandMenu()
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

void Walk::EditTheSectionTree()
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

} // namespace tessaly::test
