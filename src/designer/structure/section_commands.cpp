/*
 * Carries out the commands that act on a section or band. Most follow one pattern: a dialog opens
 * on the section's present values, a cancel returns false before anything is written, and
 * otherwise the values are stored and NoteChanged repaints and marks the report changed. Commands
 * that alter band heights or the set of bands have the band positions calculated before that
 * repaint.
 */
#include "designer/structure/section_commands.h"

#include "designer/context/designer_context.h"
#include "designer/objectdialogs/edit_expression.h"
#include "designer/sectiondialogs/band_size_dlg.h"
#include "designer/sectiondialogs/col_setup_dlg.h"
#include "designer/sectiondialogs/group_dlg.h"
#include "designer/sectiondialogs/page_setup_dlg.h"
#include "designer/sectiondialogs/variables_dlg.h"
#include "designer/structure/section_changes.h"
#include "designer/structure/section_setup.h"
#include "engine/model/conditions.h"
#include "engine/model/crosstab/cross_tab_section.h"
#include "engine/model/report_document.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/structure.h"

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

bool IsPageBand(BandType type)
{
    return type == BandType::PageHeader || type == BandType::PageFooter;
}

void AddPageBands(tsSection& section)
{
    section.AddBand(BandType::PageHeader, section.DefaultBandHeight());
    section.AddBand(BandType::PageFooter, section.DefaultBandHeight());
    // The flag must change together with the bands: the popup's check mark and the taking over of
    // margins from the column dialog go by the flag, not by aBands.
    section.lHdrFtrBands = true;
}

void RemovePageBands(tsSection& section, QWidget* owner)
{
    const auto wouldLoseObjects = [](const auto& band) {
        return IsPageBand(band->nBandType) && !band->aObjList.empty();
    };
    // The question is asked only if a page header or footer holds objects; empty ones go without
    // it.
    if (std::ranges::any_of(section.aBands, wouldLoseObjects) &&
        !YesNo(owner, Text::RemovePageBandsCaption, Text::AskRemovePageBands))
        return;

    DestroyBands(section.oTsReport, TakeBands(section, IsPageBand));
    // Without page bands of its own a section follows its parent's page. A top-level section has
    // no parent to follow and keeps its settings.
    if (section.oParSection)
        section.InheritPageSetUp(*section.oParSection);
    section.lHdrFtrBands = false;
}

} // namespace

bool Menu_PageSetup(tsSection& section, CommandWindow& window)
{
    tsPageSetupDlg dialog(window.Widget(), &section);
    if (!dialog.Show())
        return false;
    ExtractPageSettings(section, dialog);
    return NoteChanged(section.oTsReport);
}

bool Menu_ColSetup(tsSection& section, CommandWindow& window)
{
    tsColSetupDlg dialog(window.Widget(), &section);
    if (!dialog.Show())
        return false;
    ExtractColumnSettings(section, dialog);
    return NoteChanged(section.oTsReport);
}

bool Menu_HdrFtrBands(tsSection& section, CommandWindow& window)
{
    if (section.lHdrFtrBands)
        RemovePageBands(section, window.Widget());
    else
        AddPageBands(section);
    section.CalcBandPosition();

    ReportDocument& report = section.oTsReport;
    DesignerContext* designer = DesignerOf(report);
    // Only the current section concerns the designer's mode; from the section tree this command
    // can also reach another one.
    if (designer && report.Section() == &section)
        designer->SetBackGroundMode(false);
    return NoteChanged(report);
}

bool Menu_SelectGrouping(tsSection& section, CommandWindow& window)
{
    tsGroupDlg dialog(window.Widget(), &section);
    if (!dialog.Show())
        return false;
    ConfigureGrouping(section, dialog.Group());
    return NoteChanged(section.oTsReport);
}

bool Menu_SetTrigger(tsSection& section, CommandWindow& window)
{
    // A cancelled dialog ends the expression early, so the report is not marked changed.
    return AskForTrigger(section, window.Widget()) && NoteChanged(section.oTsReport);
}

bool Menu_PrintWhen(tsSection& section, CommandWindow& window)
{
    const auto condition = EditCondition(window.Widget(), section, Text::PrintWhen, section.cPrintWhen);
    if (!condition)
        return false;
    section.cPrintWhen = condition->text;
    // The text is stored as entered, but a block that is no condition is replaced by one that is
    // always true, so the section then prints unconditionally.
    section.bPrintWhen = IsCondition(condition->block) ? condition->block : AlwaysTrue();
    return NoteChanged(section.oTsReport);
}

bool Menu_SpecifyVariables(tsSection& section, CommandWindow& window)
{
    if (!tsVariablesDlg(window.Widget(), section).Show())
        return false;
    // Expressions may use the variables just edited, so they are validated again before the change
    // is noted.
    section.oTsReport.ValidateExpressions();
    return NoteChanged(section.oTsReport);
}

bool Menu_ConfigureCrossTab(tsCrossTabSection& section, CommandWindow& window)
{
    return DefineCrossTab(section, window.Widget()) && NoteChanged(section.oTsReport);
}

bool SetSize(tsBand& band, CommandWindow& window)
{
    ReportDocument& report = band.oOwner.oTsReport;
    const double pixelsPerUnit = report.VPixelsPerUnit();
    // A band that is already taller, as read from a file, may keep its height.
    const int tallest = std::max(band.oOwner.TallestBand(band), band.nCanvasHeight);
    // The limit is cut, not rounded, to thousandths, so the dialog never offers more than fits.
    // With 500 pixels and 96 per unit, 5.2083 becomes 5.208, and on the way back 5.208 * 96 =
    // 499.968 rounds to 500 again, so cutting loses no pixel here.
    tsBandSizeDlg dialog(window.Widget(), band.cCaption,
                         report.lMetric ? Text::BandHeightInCentimetres : Text::BandHeightInInches,
                         band.nCanvasHeight / pixelsPerUnit,
                         std::floor(1000 * tallest / pixelsPerUnit) / 1000);
    if (!dialog.Show())
        return false;
    band.nCanvasHeight = qRound(dialog.BandSize() * pixelsPerUnit);
    band.oOwner.CalcBandPosition();
    return NoteChanged(report);
}

} // namespace tessaly
