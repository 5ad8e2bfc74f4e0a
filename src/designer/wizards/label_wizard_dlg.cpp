/*
 * Builds a label report, with the chosen fields as lines in the body band. LayOut writes the
 * column settings into the section first, because the paper, the font and the distance between
 * lines all depend on them. FittingFont then settles the font for the closest possible lines, and
 * LinePitch spreads the lines over the height that is there.
 */
#include "designer/wizards/label_wizard_dlg.h"

#include "designer/sectiondialogs/label_formats.h"
#include "designer/structure/section_setup.h"
#include "designer/wizards/placed_objects.h"
#include "engine/drawobjects/field.h"
#include "engine/model/band.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/texts/wizards.h"
#include "platform/spooler/paper.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace tessaly {
namespace {

/// This wizard has no page setup, and labels only line up on the paper that they come on.
void TakePaperOf(const LabelFormatDims& format, tsSection& section)
{
    // Allows for rounding between the two units: 8.51 inches matches 8.5, but 8.53 does not.
    const auto same = [](int tenths, double inches) {
        return std::abs(tenths / tenthsPerInch - inches) < 0.02;
    };
    // If the printer has no matching paper, the section keeps the paper it had.
    for (const PaperRow& paper : section.oTsReport.oPrinter->GetPaperSizes()) {
        if (same(paper.width, format.paperWidth) && same(paper.length, format.paperLength)) {
            section.nPaperSize = paper.number;
            section.nPaperWidth = paper.width / tenthsPerInch;
            section.nPaperLength = paper.length / tenthsPerInch;
            section.lLandscape = false;
            return;
        }
    }
}

/// From the top of one line to the next. Lines move closer together, as far as their letters allow, rather
/// than leave the label.
int LinePitch(const tsField& line, int lines, const tsSection& section)
{
    const int labelHeight = section.oTsReport.VPixels(section.nColHeight);
    // A single line has no distance to the next, and the division below would be by zero. Without
    // a label height there is nothing to fit into.
    if (lines < 2 || labelHeight <= 0)
        return line.AbsHeight();
    // For a label of 100 pixels and lines of 20 with a character cell of 16, six lines get (100 -
    // 20) / 5 = 16, and the last ends exactly at 100. Three lines would get 40, which is cut to
    // 20, so they follow each other without gaps.
    return std::clamp((labelHeight - line.AbsHeight()) / (lines - 1), line.CharacterCell().height(),
                      line.AbsHeight());
}

/// The chosen font, or a smaller one when even the closest pitch would put the last lines below the label.
FontSettings FittingFont(FontSettings font, int lines, const tsSection& section)
{
    constexpr int smallestHeight = 8;
    const int labelHeight = section.oTsReport.VPixels(section.nColHeight);
    // Ends at the smallest height even if the lines still do not fit.
    while (lines > 1 && labelHeight > 0 && font.FontHeight > smallestHeight) {
        // A trial field that belongs to no band. It needs its one-letter text before AutoSize,
        // which measures it.
        tsField line(QPoint(), QSize(1, 1));
        line.SetFont(font);
        line.Expression = "'X'";
        line.ExpBlk = [] { return QString(u'X'); };
        line.AutoSize();
        // The last line counts with its full height, those before it with the closest pitch: six
        // lines with a cell of 16 and a height of 20 need 5 * 16 + 20 = 100.
        if ((lines - 1) * line.CharacterCell().height() + line.AbsHeight() <= labelHeight)
            break;
        --font.FontHeight;
    }
    return font;
}

void AddFieldsToLabel(tsSection& section, std::span<const ChosenField> fields, const FontSettings& chosenFont)
{
    tsBand& body = *section.GetForegroundBandFromType(BandType::Body);
    const FontSettings font = FittingFont(chosenFont, static_cast<int>(fields.size()), section);
    int top = body.nCanvasTop;
    for (const ChosenField& chosen : fields) {
        tsField& line = PlaceField(body, *chosen.field, font, {0, top});
        KeepWithin(line, RowWidth(section));
        top += LinePitch(line, static_cast<int>(fields.size()), section);
    }
    // With a label height, the band is no taller than the label even if its contents are; without
    // one, it takes the height of its contents.
    body.nCanvasHeight = section.TotalLabelHeight() > 0
                             ? std::min(section.TotalLabelHeight(), section.TallestBand(body))
                             : ContentHeight(body);
    // Has to follow the change of the body's height.
    section.CalcBandPosition();
}

} // namespace

tsLabelWizardDlg::tsLabelWizardDlg(ReportWindow& window)
    : ListingWizardDlg(window, Text::LabelWizardCaption, false), oSFColSetupDlg(this)
{
    AddPage(Text::WizardLabelsTab, oSFColSetupDlg);
    AddListingPages();
}

void tsLabelWizardDlg::DataSourceChanged(tsSection& section)
{
    ListingWizardDlg::DataSourceChanged(section);
    oSFColSetupDlg.SetSection(section);
    oSFColSetupDlg.StartOnALabel();
}

void tsLabelWizardDlg::LayOut(tsSection& section, const tsRWFieldsDlg& fields)
{
    ExtractColumnSettings(section, oSFColSetupDlg);
    if (section.FixedLabelSection())
        TakePaperOf(oSFColSetupDlg.ChosenFormat().dims, section);
    AddFieldsToLabel(section, fields.Output(), fields.ChosenFont());
}

} // namespace tessaly
