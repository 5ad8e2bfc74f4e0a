/*
 * Turns short test instructions into mouse clicks on a real report window. Start must come first,
 * because it sets the report that the other methods reach through Window and Designer. Edit builds
 * on UseMenu, which builds on ClickAt, and the drivers are created before the click that opens
 * what they operate.
 */
#include "editing_fixture.h"

#include "engine/printing/ptr_device.h"
#include "platform/spooler/printers.h"

#include <QMenu>
#include <QTest>

namespace tessaly::test {

namespace {

QPoint MiddleOf(const tsRectangle& object)
{
    // The middle also lies on a slanting line, where a corner of its rectangle might miss it.
    return object.oBoundingBox.WinRect().center();
}

} // namespace

void EditingTest::Start(const std::function<void(tsBand&)>& build)
{
    report = &frame.Build([&](ReportDocument& document) {
        build(FixedBand(AddSection(document, "ORDERS.DBF"), BandType::PageHeader, 150));
    });
    Window().showMaximized();
    QCoreApplication::processEvents();
}

void EditingTest::ClickAt(QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(&Window().Canvas(), button, modifiers, Designer().XlateObjPoint2CV(point));
}

void EditingTest::Select(std::initializer_list<std::size_t> indexes)
{
    Designer().DeselectAllObjects();
    for (const std::size_t index : indexes)
        ClickAt(MiddleOf(InHeader(index)), Qt::LeftButton, Qt::ShiftModifier);
    // Fewer objects than clicks means that a click missed or hit an object twice.
    ASSERT_EQ(Designer().SelectedObjects().size(), indexes.size());
}

void EditingTest::UseMenu(const std::function<void(QMenu&)>& script)
{
    const std::vector<tsRectangle*> selected = Designer().SelectedObjects();
    const MenuDriver user(script);
    ClickAt(selected.empty() ? QPoint(500, 140) : MiddleOf(*selected.back()), Qt::RightButton);
}

QString EditingTest::MenuItems()
{
    QStringList items;
    UseMenu([&](QMenu& menu) { items = ItemsOf(menu); });
    return items.join(u'|');
}

void EditingTest::Edit(const QString& item, const Script& script)
{
    const auto user = Drive(script);
    UseMenu([&](QMenu& menu) { ChooseItem(menu, item); });
}

Pdf EditingTest::Printed() const
{
    const QString file = frame.files.Path("printed.pdf");
    report->oPrinter->SetPrinterByName(BuiltInPrinter().name);
    report->oPrinter->PromptForFile = false;
    // The qualified name calls the base class's Print directly, even if TsReport overrides it.
    report->ReportDocument::Print({.printFile = file});
    return Pdf(file);
}

} // namespace tessaly::test
