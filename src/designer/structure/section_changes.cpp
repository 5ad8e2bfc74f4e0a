/*
 * Brackets changes to a section's bands: typing ends before bands are moved out, the current
 * section is entered anew if destroying them changed it, and a repaint with the changed mark
 * closes the command.
 */
#include "designer/structure/section_changes.h"

#include "designer/context/designer_context.h"
#include "designer/context/section_editor.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"

#include <utility>

namespace tessaly {

void EndTextEdit(const ReportDocument& report)
{
    const DesignerContext* designer = DesignerOf(report);
    if (SectionEditor* editor = designer ? designer->CurrentEditor() : nullptr)
        editor->EndTextEdit();
}

BandList TakeBands(tsSection& section, bool (*leaves)(BandType type))
{
    EndTextEdit(section.oTsReport);
    BandList taken;
    for (auto& band : section.aBands) {
        if (leaves(band->nBandType))
            taken.push_back(std::move(band));
    }
    // Moving the bands out left null pointers behind; the remaining bands keep their order.
    std::erase(section.aBands, nullptr);
    return taken;
}

void DestroyBands(ReportDocument& report, BandList bands)
{
    const tsSection* current = report.Section();
    bands.clear();
    // The old pointer is only compared, never followed, as its section may be gone by now.
    if (report.Section() != current)
        report.SetSectionNo(report.SectionNo());
}

bool NoteChanged(ReportDocument& report)
{
    if (DesignerContext* designer = DesignerOf(report))
        designer->Repaint();
    report.SetRptUpdated(true);
    return true;
}

} // namespace tessaly
