/*
 * Checks the commands for selected objects and the menus of objects and bands. Most tests add
 * objects, select them by click or command, call a Menu_ method of the section designer and then
 * compare the order of the band's list, the selection and the number of reported changes. Menus
 * and dialogs hold up the call that opens them, so a MenuDriver or Drive object is set up
 * beforehand and acts once they appear. Prompts for expressions take their answers from a list in
 * order.
 */
#include "canvas_fixture.h"
#include "designer/objectediting/clipboard.h"
#include "engine/drawobjects/factory.h"
#include "engine/drawobjects/picture.h"
#include "engine/model/embedded_section_obj.h"
#include "harness/controls.h"
#include "harness/locations.h"
#include "harness/scratch.h"
#include "ui/controls/font_dlg.h"
#include "ui/forms/help_request.h"
#include "ui/help/help_pages.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTest>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

using ObjectCommands = CanvasTest;
using BandMenu = CanvasTest;

TEST_F(ObjectCommands, PastePutsCopiesWhereTheUserClickedLast)
{
    Add(header, {10, 10, 40, 20});
    Add(header, {60, 15, 40, 20});
    Designer().Menu_SelectAll();
    EXPECT_FALSE(pasteEnabled);
    Designer().Menu_CopySelectedObjects();
    // The clipboard held nothing to paste until the copy, which also has the menus updated;
    // copying is not a change to the report.
    EXPECT_TRUE(pasteEnabled);
    EXPECT_EQ(changes, 0);

    ClickAt({200, 100});
    Designer().Menu_PasteObjects();
    ClickAt({710, 100});
    Designer().Menu_PasteObjects();

    std::vector<QPoint> origins;
    for (const tsRectangle* object : ObjectsOf(body))
        origins.push_back(object->Origin());
    // The first copy lands at 205, 100 and the second keeps its distance of 50 and 5. Near the
    // right edge each copy is held back by itself: 40 columns that end on 720 start at 681, so
    // both share that column.
    EXPECT_THAT(origins, ElementsAre(QPoint(205, 100), QPoint(255, 105), QPoint(681, 100), QPoint(681, 105)));
    EXPECT_THAT(Designer().SelectedObjects(), ElementsAre(ObjectsOf(body)[2], ObjectsOf(body)[3]));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(ScreenIsFresh());
}

/// Margins far wider than the paper, which the page setup takes as typed, put the paper's left edge further
/// left than a position in the report file reaches.
TEST_F(ObjectCommands, PastedObjectsStayWhereTheReportFileCanHoldThem)
{
    section.aMargins = {1, 999'999, 1, 999'999};
    section.CalcBandPosition();
    Add(header, {10, 10, 40, 20});
    Designer().Menu_SelectAll();
    Designer().Menu_CopySelectedObjects();
    ClickAt({200, 100});
    Designer().Menu_PasteObjects();

    // Searches all four bands, as it does not matter here which of them received the copies, just
    // that both arrived.
    std::vector<const tsRectangle*> objects;
    for (const tsBand* band : {&header, &body, &footer, &last}) {
        for (const auto& object : band->aObjList)
            objects.push_back(object.get());
    }
    ASSERT_EQ(objects.size(), 2u);
    // The position is held at -9,999 or more, and the report can then be written without an error.
    for (const tsRectangle* object : objects)
        EXPECT_GE(object->AbsLeft(), -9'999);
    const ScratchDirectory folder;
    EXPECT_TRUE(report.WriteRpt2File(folder.Path("far.rpt"))) << Prompted().Shown().join('\n').toStdString();
}

TEST_F(ObjectCommands, CopiesOutliveTheirReportAndReadTheSectionThatTheyArePastedInto)
{
    {
        // This report is destroyed at the end of the block, before the paste, so the clipboard
        // must not depend on its sections, fields or variables.
        ReportDocument other;
        tsSection& source = AddSection(other, "ORDERS.DBF");
        AddVariable(source, "Name", "'theirs'");
        tsBand& band = Band(source, BandType::Body);
        AddField(band, "Name");
        auto& picture = AddObject<tsPicture>(band, {0, 0, 20, 20});
        picture.lExpression = true;
        picture.cSource = "Name";
        // At 2000 pixels this box is wider than the 816 of the paper, and the paste drops it.
        AddObject<tsRectangle>(band, {0, 0, 2000, 20});
        ASSERT_TRUE(other.Connect2Source());
        SetClipBoard(ObjectsOf(band), EditActionCode::Copy);
    }
    // The variable has the same name as the one in the report that is gone. The copies have to
    // look it up in the section they join, or they would show the old value.
    AddVariable(section, "Name", "'ours'");
    section.SetVariableValue("Name", "ours");
    ClickAt({0, 100});
    Designer().Menu_PasteObjects();

    ASSERT_EQ(body.aObjList.size(), 2U) << "what is wider than the paper is left out";
    EXPECT_EQ(dynamic_cast<tsField&>(*body.aObjList[0]).ExpBlk().AsText(), "ours");
    EXPECT_EQ(dynamic_cast<tsPicture&>(*body.aObjList[1]).bSourceExp().AsText(), "ours");
}

TEST_F(ObjectCommands, AFrameIsNotCutButIsDeletedWithItsSection)
{
    tsRectangle* embedded = AddEmbeddedSection(body, {}, {0, 0, 192, 48}).Frame();
    Add(body, {300, 80, 40, 20});
    Designer().Menu_SelectAll();
    Designer().Menu_CutSelectedObjects();
    // The cut takes the plain box alone. The frame stays in the band and remains selected, so that
    // the next commands apply to it.
    EXPECT_EQ(GetClipBoard().size(), 1U);
    EXPECT_THAT(ObjectsOf(body), ElementsAre(embedded));
    EXPECT_EQ(Designer().Selected().Primary(), embedded);

    Designer().Menu_CopySelectedObjects();
    // With nothing but a frame selected there is nothing to copy, and what the cut had put on the
    // clipboard is no longer offered either.
    EXPECT_FALSE(pasteEnabled);
    Designer().Menu_DeleteSelectedObjects();
    // Deleting the frame removes the embedded section too, which leaves the report with its first
    // one.
    EXPECT_EQ(report.SectionCount(), 1);
    EXPECT_FALSE(Designer().Allows(Command::Delete));
    EXPECT_EQ(changes, 2);
}

TEST_F(ObjectCommands, SendingBackReversesTheOrderAndBringingForwardKeepsIt)
{
    // Neighbours overlap by 10 columns, and the clicks at 50 and 110 fall where b and d lie alone.
    const auto [a, b, c, d] = std::array{&Add(body, {0, 80, 40, 40}), &Add(body, {30, 80, 40, 40}),
                                         &Add(body, {60, 80, 40, 40}), &Add(body, {90, 80, 40, 40})};
    ClickAt({50, 90});
    ClickAt({110, 90}, Qt::ShiftModifier);
    Designer().Menu_Send2Back();
    // The selected objects go to the back one after the other, b first and then d behind it, so
    // the two change places. Bringing them forward puts them behind a and c in the list as they
    // are, d before b.
    EXPECT_THAT(ObjectsOf(body), ElementsAre(d, b, a, c));
    Designer().Menu_Send2Front();
    EXPECT_THAT(ObjectsOf(body), ElementsAre(a, c, d, b));
    EXPECT_TRUE(ScreenIsFresh());
}

TEST_F(ObjectCommands, TheLastTextsFontIsOfferedAndGoesToAllTexts)
{
    Add(header, {0, 0, 40, 20});
    Designer().Menu_SelectAll();
    // A rectangle has no font, so no dialog may open here; none is driven, and the single change
    // counted at the end is that of the second call.
    Designer().Menu_SetFont();

    const tsField& field = Add<tsField>(header, {100, 0, 40, 20});
    tsText& text = Add<tsText>(body, {100, 80, 40, 20});
    text.FontHeight = 21;
    text.FontColor = {200, 0, 0};
    Designer().Menu_SelectAll();
    // Just the bold button is pressed, so the height of 21 and the colour that the field ends up
    // with must come from the text whose font the dialog was opened with.
    const auto user = Drive<tsFontDlg>([](tsFontDlg& dialog) {
        Click(dialog, "BoldBtn");
        Click(dialog, "OkBtn");
    });
    Designer().Menu_SetFont();

    EXPECT_TRUE(field.FontBold && text.FontBold);
    EXPECT_EQ(field.FontHeight, 21);
    EXPECT_EQ(field.FontColor, text.FontColor);
    EXPECT_EQ(changes, 1);
}

TEST_F(ObjectCommands, DataCommandsNeedADataSource)
{
    const auto allowed = [&] {
        return std::ranges::count_if(std::array{Command::Order, Command::Group, Command::Filter,
                                                Command::Variables, Command::FieldWizard},
                                     [&](Command command) { return Designer().Allows(command); });
    };
    // The fixture's own section has a data source and allows all five; the section added next is
    // given none.
    EXPECT_EQ(allowed(), 5);
    report.SetSectionNo(AddSection(report).SectionNo());
    EXPECT_EQ(allowed(), 0);
}

// Goes through the entries that can be chosen and expects each to have a mnemonic that none before
// it has used. Separators and disabled entries are passed over, so a disabled entry may share a
// key. Failures do not stop the loop, so one run names every clash.
void ExpectAnAccessKeyOfItsOwnForEachEntry(const QMenu& menu)
{
    QStringList keys;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        const QString key = QKeySequence::mnemonic(action->text()).toString().toUpper();
        EXPECT_FALSE(key.isEmpty()) << qPrintable(action->text());
        EXPECT_FALSE(keys.contains(key)) << qPrintable(action->text());
        keys << key;
    }
}

/// Selected together, objects offer what they share, with the edit and placement entries or without them.
TEST_F(ObjectCommands, EachEntryOfAMenuOfSeveralObjectsHasAnAccessKeyOfItsOwn)
{
    using enum DrawObjectType;
    // Pairs types that share differing sets of entries. The fixed field comes first in its pair,
    // and the menu is opened on the other object while both are selected.
    for (const auto& [first, last] : {std::pair{Rectangle, Text},
                                      {Text, Field},
                                      {Picture, Graph},
                                      {FixedField, Field},
                                      {Ellipse, Line}}) {
        SCOPED_TRACE(static_cast<int>(first) * 100 + static_cast<int>(last));
        body.aObjList.clear();
        for (const auto& [type, left] : {std::pair{first, 100}, {last, 200}})
            body.AddDrawObject(CreateTsDrawObject(type, {left, 80}, {60, 20}));
        ClickAt({110, 90});
        // Shift adds the second object to the selection instead of replacing the first.
        ClickAt({210, 90}, Qt::ShiftModifier);
        int entries = 0;
        const MenuDriver reading([&](QMenu& menu) {
            entries = static_cast<int>(menu.actions().size());
            ExpectAnAccessKeyOfItsOwnForEachEntry(menu);
        });
        RightClickAt({210, 90});
        // Also proves that the menu was opened at all, since the checks inside the driver would
        // otherwise not have run.
        EXPECT_GT(entries, 3);
    }
}

TEST_F(ObjectCommands, EachEntryOfAnObjectsMenuHasAnAccessKeyOfItsOwn)
{
    tsField& field = Add<tsField>(body, {100, 80, 60, 20});
    const auto keysOf = ExpectAnAccessKeyOfItsOwnForEachEntry;
    QString fontKey;
    const MenuDriver reading([&](QMenu& menu) {
        keysOf(menu);
        for (const QAction* action : menu.actions()) {
            if (action->text().remove(u'&') == "Font")
                fontKey = QKeySequence::mnemonic(action->text()).toString();
        }
    });
    RightClickAt({110, 90});
    // An empty key has to stop the test here, because the last character is taken from it further
    // down.
    ASSERT_FALSE(fontKey.isEmpty());

    // The key chooses its entry.
    const auto user = Drive<tsFontDlg>([](tsFontDlg& dialog) {
        Click(dialog, "BoldBtn");
        Click(dialog, "OkBtn");
    });
    // The mnemonic reads like Alt+F, so its last character is the key itself. An open menu takes
    // it without Alt.
    const MenuDriver choosing([&](QMenu& menu) { QTest::keyClick(&menu, fontKey.back().toLatin1()); });
    RightClickAt({110, 90});
    EXPECT_TRUE(field.FontBold);
}

TEST_F(BandMenu, OffersWhatTheKindOfBandCanDo)
{
    // Reads the captions by right-clicking the band's strip and joins them with bars, a single
    // dash marking a separator. The entry for the size is taken out, so the lists below do not
    // tell which bands offer it.
    const auto itemsOf = [&](const tsBand& band) {
        QStringList items;
        const MenuDriver user([&](QMenu& menu) { items = ItemsOf(menu); });
        RightClickAt({50, band.nPosition});
        return items.join(u'|').remove("|Set Size...");
    };
    const QString options = "Print When...|-|Fixed Size|Skip Band if Empty|";
    const QString ejects = "Force Page Eject|Force Eject When...|";
    // The header gets no entries for ejecting the page. The body has them, and a group header can
    // also be printed on every page.
    EXPECT_EQ(itemsOf(header), options + "-|Select All");
    EXPECT_EQ(itemsOf(body), ejects + options + "-|Select All");

    AddGroup(section, "All", "1");
    EXPECT_EQ(itemsOf(Band(section, GroupHeaderType(0))),
              ejects + options + "Print on Every Page|-|Select All");

    tsSection& summary = AddSummarySection(report);
    report.SetSectionNo(summary.SectionNo());
    EXPECT_EQ(itemsOf(*summary.aBands.front()), "Select All");
}

TEST_F(BandMenu, CommandsChangeTheBand)
{
    const auto choose = [&](const QString& caption) {
        const MenuDriver user([&](QMenu& menu) { ChooseItem(menu, caption); });
        RightClickAt({50, body.nPosition});
    };
    choose("Force Page Eject");
    choose("Fixed Size");
    choose("Skip Band if Empty");
    choose("Fixed Size");
    // Each choice flips its flag, so the entry for the fixed size, chosen twice, is off again.
    EXPECT_TRUE(body.lForceEject && body.lSkipIfEmpty && !body.lFixedSize);

    // The answers are used up in order: a condition for printing, one for ejecting, and an empty
    // one that removes the latter.
    Prompted().expressions = {"1 > 2", ".T.", ""};
    choose("Print When...");
    EXPECT_FALSE(body.OK2Print());
    choose("Force Eject When...");
    EXPECT_TRUE(body.bEjectWhenBlk);
    choose("Force Eject When...");
    EXPECT_FALSE(body.bEjectWhenBlk);
    choose("Print When...");
    // The list of answers was used up, so this prompt got none and the condition stayed. That
    // differs from an empty answer, which clears it.
    EXPECT_EQ(body.cPrintWhen, "1 > 2");
    // Four flips and three answered prompts; the unanswered one does not count.
    EXPECT_EQ(changes, 7);

    Add(header, {0, 0, 40, 20});
    Add(body, {0, 80, 40, 20});
    Add(body, {100, 80, 40, 20});
    Designer().Menu_SelectAll();
    // Everything was selected before. The band's own entry narrows that to the body's two objects
    // and makes the first of them the primary one.
    choose("Select All");
    EXPECT_EQ(Designer().SelectedObjects(), ObjectsOf(body));
    EXPECT_EQ(Designer().Selected().Primary(), ObjectsOf(body).front());
}

/// F1 while the menu is open closes it, runs none of its commands, and opens the part of the bands' page
/// about the menu, rather than the help index that the key opens elsewhere in the window.
TEST_F(BandMenu, F1OpensItsPartOfTheHelp)
{
    // Static, so that the viewer's lambda can reach it without a capture. It would keep its
    // entries if the test ran again in the same process, so it is cleared first.
    static QStringList asked;
    asked.clear();
    const HelpViewer outer = SetHelpViewer([](QWidget* window, const QString& context) {
        asked << HelpPageName(context) + '#' + HelpPart(window ? window->objectName() : QString());
    });
    // Claims F1 for the whole window. If the menu let the key through, the word index would turn
    // up among the requests.
    QAction index;
    index.setShortcut(Qt::Key_F1);
    index.setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(&index, &QAction::triggered, [] { asked << "index"; });
    canvas->window()->addAction(&index);
    bool closed = false;
    const MenuDriver user([&](QMenu& menu) {
        QObject::connect(&menu, &QMenu::aboutToHide, [&] { closed = true; });
        // Moves to the first entry, so that a command is highlighted when F1 arrives and could be
        // run by mistake.
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_F1);
    });
    RightClickAt({50, body.nPosition});
    // Puts the earlier viewer back before the checks, so that a failing one cannot leave this
    // test's viewer in place.
    SetHelpViewer(outer);

    EXPECT_TRUE(closed);
    EXPECT_THAT(asked, ElementsAre("configuring-bands.html#band-menu"));
    // The request names a part of the page, so the page itself must contain a heading with that
    // id.
    EXPECT_THAT(ReadFile(SourcePath("docs/help/configuring-bands.html")).toStdString(),
                testing::HasSubstr(R"(<h2 id="band-menu">)"));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(body.lForceEject);
}

} // namespace
} // namespace tessaly::test
