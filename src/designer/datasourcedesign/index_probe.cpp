/*
 * Tries out index files on a work area and reads their orders. `OpenNtxValid` runs the trial under
 * `Protected`, so that a runtime error counts as a bad file. `IndexProbe` does this on `twin_`, a
 * second opening of the same table, and `Orders` should follow a successful `Test` of the same
 * file.
 */
#include "designer/datasourcedesign/index_probe.h"

#include "engine/support/errors.h"
#include "engine/support/messages.h"
#include "engine/support/settings.h"
#include "engine/support/texts/source_design.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/os/paths.h"
#include "ui/controls/file_dialogs.h"

namespace tessaly {
namespace {

bool TryIndex(WorkArea& area, const QString& file)
{
    // Indexes opened earlier must go first, or one of them could be controlling and be tested in
    // place of the new file.
    area.ClearIndexes();
    area.AddIndex(file);
    if (area.ControllingOrder() == 0)
        return false;

    // The key expression is evaluated on the last record and then sought from the top. Whether the
    // seek finds a record is not looked at; what counts is that the steps run without an error.
    area.GoBottom();
    const Value key = area.Evaluate(area.Compile(area.OrderKey(area.ControllingOrder())));
    area.GoTop();
    area.Seek(key);
    return true;
}

} // namespace

bool OpenNtxValid(QWidget* owner, int area, const QString& file)
{
    // An error leaves no value, which is treated like a file that yields no controlling order.
    if (Protected([&] { return TryIndex(Area(area), file); }).value_or(false))
        return true;
    if (WorkArea* open = FindArea(area))
        open->ClearIndexes();
    ErrorMsg(owner, Text::InvalidIndexCaption, Text::InvalidIndex);
    return false;
}

bool HasTags(const QString& driverOrFile)
{
    // Takes driver names and file names alike: "DBFCDX" and "names.cdx" both end in "CDX".
    const QString ending = driverOrFile.trimmed().right(3).toUpper();
    return ending == u"CDX" || ending == u"MDX";
}

IndexProbe::IndexProbe(const tsRDDTable& table) : twin_(nullptr, table.cDriver)
{
    // If the table itself is not open, the twin stays closed too and `tableFolder_` stays empty,
    // so the file dialog starts in the report path.
    if (const WorkArea* area = FindArea(table.nArea)) {
        twin_.Use(DriverName(area->Driver()), area->FileName(), OpenFailure::Quiet);
        tableFolder_ = DirectoryOf(area->FileName());
    }
}

QString IndexProbe::AskForFile(QWidget* owner, const QString& caption, const QString& kindName)
{
    const QString filterName = kindName + u' ' + tsLangString(Text::IndexFiles);
    // The complaint belongs over the file dialog, which is the active window by then.
    const QString folder = tableFolder_.isEmpty() ? WithSeparator(DefaultReportPath()) : tableFolder_;
    return OpenFileName32(owner, caption, folder, {filterName}, {"*." + Extension()},
                          [this](const QString& file) { return Test(nullptr, file); });
}

std::vector<OrderInfo> IndexProbe::Orders(const QString& file) const
{
    return Area(twin_.nArea).Orders(file);
}

QString IndexProbe::DefaultIndex()
{
    twin_.SetDfltIndex();
    return twin_.cNtx;
}

} // namespace tessaly
