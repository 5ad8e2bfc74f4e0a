/*
 * Builds a band's popup entries and carries out their commands. Each entry holds a callback that
 * makes a new BandDesigner and calls one member function on it. The print options write straight
 * into the band's fields and mark the report changed, while selecting and sizing are handed on to
 * the section designer and the size dialog.
 */
#include "designer/context/designer_context.h"
#include "designer/designsurface/band_designer.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "designer/objectdialogs/edit_expression.h"
#include "designer/sectiondialogs/band_size_dlg.h"
#include "designer/structure/section_commands.h"
#include "engine/model/report_document.h"
#include "engine/model/summary_section.h"
#include "engine/support/language.h"
#include "engine/support/texts/canvas.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/runtime/text_rules.h"

#include <QApplication>

#include <utility>

// A band's popup, and the commands behind it.

namespace tessaly {

std::vector<PopUpItem> BandDesigner::MenuItems() const
{
    const bool sizable = band_.oOwner.CanSizeBand(band_);
    const bool inSummary = dynamic_cast<const tsSummarySection*>(&band_.oOwner) != nullptr;

    std::vector<PopUpItem> items;
    // A summary band can be sized but gets no print options. A band that cannot be sized is left
    // with the select entry alone.
    if (sizable && !inSummary)
        items = PrintOptionItems();
    items.push_back(Item(Text::BandSelectAll, Text::BandSelectAllHelp, &BandDesigner::SelectAll));
    if (sizable)
        items.push_back(Item(Text::BandSetSize, Text::BandSetSizeHelp, &BandDesigner::SetSize));
    return items;
}

std::vector<PopUpItem> BandDesigner::PrintOptionItems() const
{
    std::vector<PopUpItem> items;
    const auto add = [&](TextId caption, TextId description, void (BandDesigner::*command)(), bool checked) {
        items.push_back(Item(caption, description, command, checked));
    };

    // Page headers and footers get no eject entries. The check marks show the band's state at the
    // time the list is built.
    if (band_.nBandType != BandType::PageHeader && band_.nBandType != BandType::PageFooter) {
        add(Text::BandEject, Text::BandEjectHelp, &BandDesigner::ForcePageEject, band_.lForceEject);
        add(Text::BandEjectWhen, Text::BandEjectWhenHelp, &BandDesigner::ForceEjectWhen,
            !IsBlankText(band_.cEjectWhen));
    }
    add(Text::BandPrintWhen, Text::BandPrintWhenHelp, &BandDesigner::PrintWhen,
        !IsBlankText(band_.cPrintWhen));
    items.emplace_back();

    add(Text::BandFixedSize, Text::BandFixedSizeHelp, &BandDesigner::FixedSize, band_.lFixedSize);
    add(Text::BandSkipIfEmpty, Text::BandSkipIfEmptyHelp, &BandDesigner::SkipBandifEmpty, band_.lSkipIfEmpty);
    if (band_.IsGroupHeaderType()) {
        add(Text::BandOnEveryPage, Text::BandOnEveryPageHelp, &BandDesigner::PrintOnEveryPage,
            band_.lPrintEveryPage);
    }
    items.emplace_back();
    return items;
}

PopUpItem BandDesigner::Item(TextId caption, TextId description, void (BandDesigner::*command)(),
                             bool checked) const
{
    // The callback must not capture this, since a BandDesigner may be gone before the entry is
    // chosen. A band destroyed meanwhile makes the guarded pointer null and the command does
    // nothing. The section designer is held by a plain pointer and has to outlive the entry.
    const auto run = [designer = &designer_, band = GuardedPtr<tsBand>(&band_), command] {
        if (band)
            (BandDesigner(*designer, *band).*command)();
    };
    return {.caption = tsLangString(caption),
            .command = run,
            .checked = checked,
            .description = tsLangString(description)};
}

QWidget* BandDesigner::Owner() const
{
    // A modal window blocks input to the windows behind it, so a popup or dialog opened from there
    // needs it as owner.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : &designer_.Canvas();
}

void BandDesigner::DisplayMenu(std::vector<PopUpItem> leadingItems) const
{
    // The band's own entries follow those of the caller.
    for (PopUpItem& item : MenuItems())
        leadingItems.push_back(std::move(item));
    tsPopUpMenu(Owner(), std::move(leadingItems), {tsBandSizeDialog.helpContext, "tsBandMenu"}).Show();
}

void BandDesigner::ForcePageEject()
{
    Toggle(band_.lForceEject);
}

void BandDesigner::ForceEjectWhen()
{
    ChangeCondition(Text::EjectWhenCaption, band_.cEjectWhen, band_.bEjectWhenBlk);
}

void BandDesigner::PrintWhen()
{
    ChangeCondition(Text::PrintWhen, band_.cPrintWhen, band_.bPrintWhenBlk);
}

void BandDesigner::FixedSize()
{
    Toggle(band_.lFixedSize);
}

void BandDesigner::SkipBandifEmpty()
{
    Toggle(band_.lSkipIfEmpty);
}

void BandDesigner::PrintOnEveryPage()
{
    Toggle(band_.lPrintEveryPage);
}

void BandDesigner::SelectAll()
{
    // The key state is read when the command runs, as the callback receives no event.
    if (!QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier))
        designer_.DeselectAllObjects();
    designer_.SelectBand(band_);
}

void BandDesigner::SetSize()
{
    PlainCommandWindow window(Owner());
    // The qualified name is needed: inside the class, plain SetSize would find the member, which
    // takes no arguments.
    tessaly::SetSize(band_, window);
}

void BandDesigner::Toggle(bool& option)
{
    // The reference leads into the band itself, so flipping it is the whole change.
    option = !option;
    designer_.Report().SetRptUpdated(true);
}

void BandDesigner::ChangeCondition(TextId caption, QString& text, Block& block)
{
    // Without a result the band and the report's changed mark stay as they were. Text and block
    // are replaced together, so that the block always belongs to the text beside it.
    if (const auto condition = EditCondition(Owner(), band_.oOwner, caption, text)) {
        text = condition->text;
        block = condition->block;
        designer_.Report().SetRptUpdated(true);
    }
}

} // namespace tessaly
