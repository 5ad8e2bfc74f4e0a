/*
 * Checks the help pages as files, then the viewer that shows them. The page tests read the HTML
 * sources as text and compare them with the registered forms, with the index and with what
 * HelpPageName and HelpPart compute. The viewer tests open a page with F1 or HelpRequest and then
 * work the window with clicks and keys. They keep no pointer to it but look it up anew among the
 * top-level widgets, since closing it may destroy it. Where a test needs a closed viewer gone, it
 * delivers the deferred deletions itself.
 */
#include "designer/datasourcedesign/sort_order_dlg.h"
#include "harness/dialogs.h"
#include "harness/locations.h"
#include "harness/scratch.h"
#include "ui/forms/form_registry.h"
#include "ui/forms/help_request.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <gmock/gmock.h>

#include <map>

namespace tessaly::test {
namespace {

using namespace forms;
using testing::Contains;

// Bare file names such as "index.html", the form in which LinksOn and HelpPageName give pages too,
// so that the three can be compared directly.
QStringList Pages()
{
    return QDir(SourcePath("docs/help")).entryList({"*.html"});
}

// The targets of the page's links without their "#part": "a.html#b" yields "a.html", and a link
// within the page, "#b", yields nothing. Repeats are kept, since the index test counts them.
QStringList LinksOn(const QString& page)
{
    QStringList links;
    const QString text = ReadFile(SourcePath("docs/help/" + page));
    for (const auto& match : QRegularExpression(R"(<a href="([^"#]+))").globalMatch(text))
        links << match.captured(1);
    return links;
}

// Letters become small, runs of spaces and slashes become a hyphen, and an apostrophe is dropped.
// "../Up" gives "up.html", so a context cannot name a page outside the help folder. "File_Open"
// shows that a context may also lead to a page of another name, and an empty one leads to the
// index.
TEST(HelpPages, AreNamedForTheirContexts)
{
    for (const auto& [context, page] : {std::pair{"Set Size/Position", "set-size-position.html"},
                                        {"Tessaly's Expression Builder", "tessalys-expression-builder.html"},
                                        {"../Up", "up.html"},
                                        {"HelpIndex", "index.html"},
                                        {"File_Open", "designer-menus.html"},
                                        {"", "index.html"}})
        EXPECT_EQ(HelpPageName(context), page);
}

TEST(HelpPages, ExistBesideTheProgramForEveryForm)
{
    for (const FormTable* table : RegisteredForms()) {
        if (table->helpContext) {
            // Looks in the folder that HelpDirectory gives, not in the sources, so a page that was
            // written but not put there fails as well.
            EXPECT_TRUE(QFile::exists(HelpDirectory() + HelpPageName(table->helpContext)))
                << table->name << " needs docs/help/" << qPrintable(HelpPageName(table->helpContext));
        }
    }
}

// Groups the forms by page first, since only a page's whole list of forms shows whether two of
// them would open at the same place.
TEST(HelpPages, OpenAtThePartAboutEachFormWhereOnePageServesSeveral)
{
    std::map<QString, QStringList> formsOfPages;
    for (const FormTable* table : RegisteredForms()) {
        if (table->helpContext)
            formsOfPages[HelpPageName(table->helpContext)] << table->name;
    }
    for (const auto& [page, forms] : formsOfPages) {
        const QString text = ReadFile(SourcePath("docs/help/" + page));
        QStringList atTheTop;
        for (const QString& form : forms) {
            const QString part = HelpPart(form);
            if (part.isEmpty())
                atTheTop << form;
            else
                EXPECT_TRUE(text.contains(QString(R"(id="%1")").arg(part)))
                    << qPrintable(form + " on " + page);
        }
        // A page divided into parts may have one form that opens at its top; a second one there
        // lacks a part of its own. A page without such headings may serve several forms as a
        // whole.
        if (text.contains("<h2 id=")) {
            EXPECT_LE(atTheTop.size(), 1) << qPrintable(page + ": " + atTheTop.join(", "));
        }
    }
    // A fixed pair, since a HelpPart that returned nothing for this form would pass the loop above
    // on a page without parts.
    EXPECT_EQ(HelpPart("tsSortOrderDialog"), "sort-order");
}

TEST(HelpPages, AreEachInTheIndexOnceAndHaveNoDeadLinks)
{
    // The index is added by hand because it need not link to itself. A count of 0 below then means
    // a page that the index lacks, and 2 one that it lists twice.
    const QStringList indexed = LinksOn("index.html") << "index.html";
    for (const QString& page : Pages()) {
        EXPECT_EQ(indexed.count(page), 1) << qPrintable(page);
        for (const QString& link : LinksOn(page))
            EXPECT_THAT(Pages(), Contains(link)) << qPrintable(page);
    }
}

class HelpViewerTest : public testing::Test {
protected:
    // Deletes the viewer even if it is hidden, so that neither its page nor its history reaches
    // the next test. Without a viewer this deletes null, which does nothing.
    ~HelpViewerTest() override { delete Viewer(); }

    /// The one on view, or else one that has been closed.
    static HelpWindow* Viewer()
    {
        HelpWindow* found = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The first viewer found is taken, but a visible one replaces it, so a closed viewer
            // that still awaits its deletion does not hide the open one.
            if (auto* viewer = dynamic_cast<HelpWindow*>(window); viewer && (!found || viewer->isVisible()))
                found = viewer;
        }
        return found;
    }

    static QString PageText() { return Viewer()->Get<QTextBrowser>("Pages").toPlainText(); }
    // The first line of the page's plain text, which is how the tests tell pages apart. A viewer
    // must exist, as PageText does not check for null.
    static QString Title() { return PageText().section(u'\n', 0, 0).trimmed(); }

    /// By way of the window system, which is where a modal dialog holds input back.
    static void ClickInViewer(const char* button)
    {
        // Lets pending layout run, so that the button's geometry is current when the click is
        // aimed. That geometry is relative to the button's parent and is used here as a place in
        // the window.
        QApplication::processEvents();
        QTest::mouseClick(Viewer()->windowHandle(), Qt::LeftButton, {},
                          Viewer()->Get(button).geometry().center());
    }
};

constexpr Control controls[] = {{"OkBtn", Button, {4, 4, 50, 14}, Text::Ok}};
// A minimal dialog whose help context leads to the page titled "Printing".
constexpr FormTable printing{"Printing", {60, 22}, Text::Test, controls, "Printing"};

TEST_F(HelpViewerTest, OpensOnF1InAModalDialogAndStaysUsable)
{
    // The steps are handed over before Show, which returns only when the dialog has closed, so
    // they run while the dialog is modal.
    const auto user = Drive([](DialogWindow& dialog) {
        Press(dialog, Qt::Key_F1);
        ASSERT_TRUE(Viewer() && Viewer()->isVisible());
        EXPECT_EQ(Title(), "Printing");
        ClickInViewer("IndexBtn");
        EXPECT_EQ(Title(), "Tessaly Help");

        // A second modal dialog above the first must not block the viewer either. The history goes
        // on through both: back to "Printing" here, then forward to the index page.
        const auto inner = Drive([](DialogWindow&) {
            ClickInViewer("BackBtn");
            EXPECT_EQ(Title(), "Printing");
        });
        DialogWindow(printing, &dialog).Show();
        ClickInViewer("ForwardBtn");
        EXPECT_EQ(Title(), "Tessaly Help");
    });
    DialogWindow(printing, nullptr).Show();

    ASSERT_TRUE(Viewer() && Viewer()->isVisible());
    ClickInViewer("BackBtn");
    EXPECT_EQ(Title(), "Printing");
}

TEST_F(HelpViewerTest, F1OpensThePartAboutTheDialog)
{
    for (const auto& [help, heading] : {std::pair{false, "Configuring Sections"}, {true, "Sort order"}}) {
        const auto user = Drive([&](DialogWindow& dialog) {
            if (help)
                Press(dialog, Qt::Key_F1);
            else
                HelpRequest(nullptr, "Configuring Sections");
            ASSERT_TRUE(Viewer() && Viewer()->isVisible());
            const QTextBrowser& pages = Viewer()->Get<QTextBrowser>("Pages");
            const QTextBlock block = pages.document()->find(heading).block();
            // The heading's top in the document less the scrolled distance is its place in the
            // view: a heading at 900 with the bar at 880 is shown at 20. It must lie in the upper
            // third, not merely be visible.
            const int shownAt = qRound(pages.document()->documentLayout()->blockBoundingRect(block).top()) -
                                pages.verticalScrollBar()->value();
            EXPECT_GE(shownAt, 0) << heading;
            EXPECT_LT(shownAt, pages.viewport()->height() / 3) << heading;
            SaveImage(*Viewer(), help ? "help-f1-sort-order" : "help-configuring-sections-top");
            Press(dialog, Qt::Key_Escape);
        });
        // Shown in both cases. In the first it only provides a running dialog, while the page is
        // asked for by its context.
        tsSortOrderDlg(nullptr).Show();
    }
}

TEST_F(HelpViewerTest, ShowsEveryPageFollowsLinksAndReportsAMissingPage)
{
    for (const QString& page : Pages()) {
        // Cuts off ".html", so "printing.html" is asked for as "printing".
        HelpRequest(nullptr, page.chopped(5));
        SaveImage(*Viewer(), "help-" + page.chopped(5));
        EXPECT_THAT(Title(), testing::Not(testing::AnyOf("", "Page not found"))) << qPrintable(page);
    }

    HelpRequest(nullptr, helpOnHelpContext);
    Press(*Viewer(), Qt::Key_Tab);
    Press(*Viewer(), Qt::Key_Return);
    EXPECT_EQ(Title(), "Tessaly Help") << "the first link of that page";

    HelpRequest(nullptr, "Nothing Here");
    EXPECT_TRUE(PageText().contains("nothing-here.html is missing"));
}

/// As the window manager does it, to the window rather than to the widget.
void CloseFromOutside(QWidget& window)
{
    // The window handle exists only once the widget has its native window, so the viewer must have
    // been shown before.
    QCloseEvent event;
    QApplication::sendEvent(window.windowHandle(), &event);
}

TEST_F(HelpViewerTest, OpensAgainAfterEachWayOfClosingIt)
{
    const std::function<void(HelpWindow&)> closings[] = {
        [](HelpWindow&) { ClickInViewer("CancelBtn"); },
        [](HelpWindow& viewer) { Press(viewer, Qt::Key_Escape); },
        [](HelpWindow& viewer) { CloseFromOutside(viewer); },
        [](HelpWindow& viewer) { viewer.windowHandle()->destroy(); },
    };
    for (const auto& close : closings) {
        HelpRequest(nullptr, "Printing");
        ASSERT_TRUE(Viewer() && Viewer()->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Viewer()));
        close(*Viewer());
        // Lets a viewer that was closed with a deferred deletion really go, so that the next
        // request cannot reuse or touch a dying one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HelpRequest(nullptr, "Printing");
        ASSERT_TRUE(Viewer() && Viewer()->isVisible());
        EXPECT_EQ(Title(), "Printing");
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(
        std::ranges::count_if(windows, [](QWidget* window) { return dynamic_cast<HelpWindow*>(window); }), 1)
        << "closed viewers pile up";
}

TEST_F(HelpViewerTest, DoesNotTakeAlongADialogThatOpensWhileItIsActive)
{
    HelpRequest(nullptr, "Printing");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Viewer()));
    const auto user = Drive([](DialogWindow& dialog) {
        // A child widget is destroyed with its parent. Were the active viewer the dialog's parent,
        // closing it below would take the dialog along before OK is clicked.
        EXPECT_NE(dialog.parentWidget(), Viewer());
        CloseFromOutside(*Viewer());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Click(dialog, "OkBtn");
    });
    EXPECT_EQ(DialogWindow(printing, nullptr).Show(), QDialog::Accepted);
    // Once the dialog's loop has ended, as it might have been started under the viewer.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Viewer(), nullptr);
}

} // namespace
} // namespace tessaly::test
