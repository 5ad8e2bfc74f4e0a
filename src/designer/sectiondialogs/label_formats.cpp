/*
 * Puts together the list of label formats that the dialogs offer: the standard entry if wanted,
 * the table's records, and the user-defined entry. Records are gathered in a vector of their own
 * and appended only after the whole table was read, so a failure leaves the fixed entries and
 * nothing half-read.
 */
#include "designer/sectiondialogs/label_formats.h"

#include "engine/datasources/open_table.h"
#include "engine/model/fixed_names.h"
#include "engine/support/errors.h"
#include "engine/support/settings.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/os/paths.h"
#include "platform/runtime/text_rules.h"

#include <QScopeGuard>

namespace tessaly {
namespace {

LabelFormat StandardEntry()
{
    // Keeps the default margins and paper; zero columns and sizes mark the layout without columns.
    LabelFormatDims dims = InitializedColInfo();
    dims.width = dims.height = dims.hGap = dims.vGap = 0;
    dims.columns = 0;
    return {STANDARD_REPORT(), dims};
}

LabelFormat FormatInRecord(WorkArea& table)
{
    const auto inches = [&](const char* field) { return table.FieldGet(field).AsDouble(); };
    return {TrimBlanks(table.FieldGet("NAME").AsText()).toString(),
            {.margins = {inches("TOPMARGIN"), inches("LEFTMARGIN"), inches("BOTMARGIN"), inches("RGTMARGIN")},
             .width = inches("WIDTH"),
             .height = inches("HEIGHT"),
             .hGap = inches("HGAP"),
             .vGap = inches("VGAP"),
             .columns = table.FieldGet("COLS").AsInt(),
             .paperWidth = inches("PAPERWIDTH"),
             .paperLength = inches("PAPERLENG")}};
}

std::vector<LabelFormat> ReadFormats(const QString& file)
{
    WorkArea& table = OpenTable(DriverName(DbfDriver::Cdx), file, GetUniqueAlias());
    // Closes the table however the function is left, including by an exception while a record is
    // read.
    const auto closing = qScopeGuard([area = table.Number()] { CloseArea(area); });
    std::vector<LabelFormat> formats;
    for (; !table.EoF(); table.Skip())
        formats.push_back(FormatInRecord(table));
    return formats;
}

bool AppendTableFormats(std::vector<LabelFormat>& formats)
{
    const QString file = BundledPath(WorkingDirectory(), "Labels.Sys");
    const auto stored = Protected([&] { return ReadFormats(file); });
    if (stored)
        formats.insert(formats.end(), stored->begin(), stored->end());
    else
        ShowOpenFailure(nullptr, file);
    return stored.has_value();
}

} // namespace

bool LoadLabelList(std::vector<LabelFormat>& formats, LabelListContents contents)
{
    if (contents.standardEntry)
        formats.push_back(StandardEntry());
    // False also when the table was not asked for, so the answer alone does not prove a failure.
    const bool tableRead = contents.tableFormats && AppendTableFormats(formats);
    // Must stay last, since `tsColSetupDlg` recognises this entry by its position.
    formats.push_back({USERDEFINED_REPORT(), InitializedColInfo()});
    return tableRead;
}

} // namespace tessaly
