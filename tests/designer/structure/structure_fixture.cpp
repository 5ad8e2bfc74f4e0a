/*
 * Carries out the gestures that the structure tests share: right-clicking a tab, choosing from its
 * popup, answering dialogs and drawing on the canvas. Helpers that open a menu or dialog set up
 * its driver first and then make the click, since the click returns only after the popup or dialog
 * has closed. Expressions to be entered are queued in the shared recorder, whose messages and
 * errors the destructor checks.
 */
#include "structure_fixture.h"

#include "designer/datasourcedesign/database_dlg.h"
#include "designer/designsurface/section_designer.h"
#include "designer/designsurface/tab_bar.h"
#include "designer/sectiondialogs/band_size_dlg.h"
#include "designer/sectiondialogs/section_type_dlg.h"
#include "engine/model/fixed_names.h"

#include <QMenu>
#include <QTest>

namespace tessaly::test {

// A test that expects an error or a plain message has to clear it before it ends; only yes-or-no
// questions may remain.
Designing::~Designing()
{
    EXPECT_THAT(user.errors, testing::IsEmpty());
    for (const RecordingPrompts::Message& message : user.messages)
        EXPECT_EQ(message.kind, MessageKind::YesNo) << message.text;
}

tsSection& Designing::Named(const QString& name, tsSection& section)
{
    section.cColLabelName = name;
    return section;
}

QString Designing::Outline() const
{
    const auto nameOf = [](const tsSection* section) {
        // A section that still carries the standard label is shown as "new"; one called C under
        // the parent B reads "C<B".
        return section->cColLabelName == STANDARD_REPORT() ? "new" : section->cColLabelName;
    };
    QStringList names;
    for (const tsSection* section : report->Sections())
        names.append(nameOf(section) +
                     (section->oParSection ? "<" + nameOf(section->oParSection) : QString()));
    return names.join(u' ');
}

void Designing::RightClickTab(int section)
{
    report->SetSectionNo(section);
    tsTabBar& bar = Window().TabBar();
    // The tab has to be in view before its rectangle is used for the click. Section numbers start
    // at one, the list of tabs at zero.
    bar.RevealCurrentTab();
    QTest::mouseClick(&bar, Qt::RightButton, {}, bar.Tabs().at(section - 1).center());
}

QStringList Designing::TabItems(int section)
{
    QStringList items;
    const MenuDriver reading([&](QMenu& menu) { items = ItemsOf(menu); });
    RightClickTab(section);
    return items;
}

void Designing::ChooseOnTab(int section, const QString& item)
{
    const MenuDriver choosing([&](QMenu& menu) { ChooseItem(menu, item); });
    RightClickTab(section);
}

DialogDriver Designing::PickTable(const QString& table)
{
    // The name is copied into the script, because the script runs after this function has
    // returned.
    return Drive<tsDatabaseDlg>([table](DialogWindow& dialog) {
        if (table.isEmpty())
            return;
        Choose(dialog, "DBaseBox", table);
        Click(dialog, "OkBtn");
    });
}

void Designing::Add(int from, const QString& kind, const QString& table, const QString& trigger)
{
    const auto choosingKind = Drive<tsSectionTypeDlg>([&](DialogWindow& dialog) {
        Choose(dialog, "SectionListBox", kind);
        if (!trigger.isEmpty()) {
            Click(dialog, "TriggeredCheckBox");
            // The trigger is queued before OK is clicked, so that it is ready when the expression
            // is asked for.
            user.expressions = {trigger};
        }
        Click(dialog, "OkBtn");
    });
    if (table.isEmpty())
        return ChooseOnTab(from, "Add Section...");
    const auto choosingTable = PickTable(table);
    ChooseOnTab(from, "Add Section...");
}

void Designing::SetHeight(BandType band, const QString& inches)
{
    const MenuDriver choosing([](QMenu& menu) { ChooseItem(menu, "Set Size..."); });
    // The number is read in the report's unit, so with metric units on it does not mean inches.
    const auto typing =
        Drive<tsBandSizeDlg>([&](DialogWindow& dialog) { Type(dialog, "BandSizeEdit", inches + u'\n'); });
    Window().CurrentEditor()->DisplayBandMenu(Band(*report->Section(), band), {});
}

void Designing::Draw(Command tool, BandType band, int left)
{
    RunCommand(Window(), tool);
    DesignCanvas& canvas = Window().Canvas();
    // Starting one unit inside the band's corner keeps the first point of the drag within this
    // band.
    const QPoint from =
        canvas.Current()->XlateObjPoint2CV({left + 1, Band(*report->Section(), band).nCanvasTop + 1});
    DragMouse(canvas, from, from + QPoint(80, 16));
}

void Designing::DrawField(BandType band, const QString& expression, int left)
{
    user.expressions = {expression};
    Draw(Command::ToolField, band, left);
    // An expression left in the queue means that nothing asked for it.
    EXPECT_THAT(user.expressions, testing::IsEmpty()) << "no field was drawn";
}

} // namespace tessaly::test
