/*
 * Writes what the user settles in dialogs into a section: its source, cross-tab definition,
 * trigger, label format, page and columns. The functions that open a dialog return false on a
 * cancel, while the two Extract functions expect one that has already been answered. Where the
 * layout is affected, the fields are set first, then the bands are fitted, and the band positions
 * are calculated last, because each step reads the results of the one before.
 */
#include "designer/structure/section_setup.h"

#include "designer/datasourcedesign/select_source.h"
#include "designer/sectiondialogs/col_setup_dlg.h"
#include "designer/sectiondialogs/cross_tab_dlg.h"
#include "designer/sectiondialogs/label_list_dlg.h"
#include "designer/sectiondialogs/page_setup_dlg.h"
#include "engine/expressions/expression_request.h"
#include "engine/model/conditions.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/structure.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>

namespace tessaly {
namespace {

void FitBandsToColumns(tsSection& section)
{
    // Without columns the bands keep the heights they have.
    if (section.nColCount <= 0)
        return;
    for (const auto& band : section.aBands) {
        if (band->nBandType == BandType::PageHeader || band->nBandType == BandType::PageFooter)
            band->nCanvasHeight = 0;
    }
    if (tsBand* body = section.GetForegroundBandFromType(BandType::Body)) {
        // The body is made as high as one label but never higher than the space allows: a label of
        // 300 with room for 250 gives 250, and a negative height gives 0.
        body->nCanvasHeight = std::clamp(section.TotalLabelHeight(), 0, section.TallestBand(*body));
        body->lFixedSize = true;
    }
}

} // namespace

bool SetUpSource(tsSection& section, QWidget* owner)
{
    // This choice comes first, as a cross-tab is defined on its data. If the cross-tab dialog is
    // then cancelled the result is also false, although a source has been selected by then, so
    // false does not mean that the section is untouched.
    if (!SelectSource(section, owner))
        return false;
    auto* crossTab = dynamic_cast<tsCrossTabSection*>(&section);
    if (!crossTab)
        return true;

    if (!DefineCrossTab(*crossTab, owner))
        return false;
    crossTab->PrepareData(true);
    if (crossTab->IsTopLevel())
        crossTab->_InitFixedObjects();
    return true;
}

bool DefineCrossTab(tsCrossTabSection& section, QWidget* owner)
{
    tsCrossTabDlg dialog(owner, &section);
    if (!dialog.Show())
        return false;
    section._SetValues(dialog.Values());
    return true;
}

bool AskForTrigger(tsSection& section, QWidget* owner)
{
    // A trigger is evaluated against the parent, so a top-level section cannot have one.
    if (!section.oParSection)
        return false;
    // Any type will do: it is a change of the value that fires, as with a customer's number.
    tsSection& parent = *section.oParSection;
    const auto text = CurrentPrompts().BuildExpression(owner, {.caption = tsLangString(Text::TriggerCaption),
                                                               .section = parent,
                                                               .expression = section.cTriggerExp,
                                                               .askIfInvalid = true});
    if (!text)
        return false;
    section.cTriggerExp = *text;
    // A blank text is not compiled but replaced by a block that is always true. Other text is
    // compiled by the parent, whose fields it refers to.
    section.bTriggerBlk = IsBlankText(*text) ? AlwaysTrue() : parent.ExpBlk(*text);
    return true;
}

bool SelectLabelType(tsSection& section, QWidget* owner)
{
    tsLabelListDlg dialog(owner);
    if (!dialog.Show())
        return false;

    const auto& [name, dims] = dialog.Chosen();
    section.cColLabelName = name;
    section.aMargins = dims.margins;
    section.nColCount = dims.columns;
    section.nColWidth = dims.width;
    section.nColHeight = dims.height;
    section.nColHGap = dims.hGap;
    section.nColVGap = dims.vGap;
    // Has to follow the assignments above, since the height of a label and the number of columns
    // come from them.
    FitBandsToColumns(section);
    section.CalcBandPosition();
    return true;
}

void ExtractPageSettings(tsSection& section, const tsPageSetupDlg& dialog)
{
    section.aMargins = {dialog.TopMargin(), dialog.LeftMargin(), dialog.BottomMargin(), dialog.RightMargin()};
    section.nPaperSize = dialog.PaperSize();
    section.nPaperBin = dialog.PaperBin();
    section.nPaperWidth = dialog.PaperWidth();
    section.nPaperLength = dialog.PaperLength();
    section.lLandscape = dialog.Landscape();
    // The children copy from this section, so all page fields must be set before the loop.
    for (const auto& child : section.aSections)
        child->InheritPageSetUp(section);
    section.CalcBandPosition();
}

void ExtractColumnSettings(tsSection& section, const tsColSetupDlg& dialog)
{
    section.cColLabelName = dialog.ColLabelName();
    // A negative count becomes 0, which FitBandsToColumns and the popup's check mark take as no
    // columns.
    section.nColCount = std::max(dialog.ColCount(), 0);
    section.nColWidth = dialog.ColWidth();
    section.nColHeight = dialog.ColHeight();
    section.nColHGap = dialog.ColHGap();
    section.nColVGap = dialog.ColVGap();
    section.lColPrintAcross = dialog.ColPrintAcross();
    section.nColsPerRec = dialog.ColsPerRec();
    // A section without page bands keeps its present margins, whatever the dialog shows.
    if (section.lHdrFtrBands)
        section.aMargins = dialog.Margins();
    FitBandsToColumns(section);
    section.CalcBandPosition();
}

} // namespace tessaly
