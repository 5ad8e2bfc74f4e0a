// Finding, opening and closing a table and its index.

#include "engine/datasources/host_area.h"
#include "engine/datasources/open_table.h"
#include "engine/datasources/rdd_table.h"
#include "engine/datasources/report_context.h"
#include "engine/expressions/report_functions.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/messages.h"
#include "engine/support/prompts.h"
#include "engine/support/texts/datasources.h"
#include "platform/dbf/file_names.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/os/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <functional>

namespace tessaly {
namespace {

/// Tries a file in the data path, where it was stored, and beside the report. Only the last failure is shown.
bool OpenAnywhere(const QString& stored, const QString& dataPath, const QString& reportPath,
                  const std::function<bool(const QString&, OpenFailure)>& open)
{
    // Only the bare name is joined to the data path and the report folder; the stored path is
    // tried unchanged. With the data path D:\data, a stored C:\old\cust.dbf is tried as
    // D:\data\cust.dbf, then as stored, then as cust.dbf beside the report. The first success ends
    // the search.
    const QString name = FileNameOf(stored);
    return (!dataPath.isEmpty() && open(WithSeparator(dataPath) + name, OpenFailure::Quiet)) ||
           open(stored, OpenFailure::Quiet) || open(WithSeparator(reportPath) + name, OpenFailure::Shown);
}

/// The index file that the driver opened together with the table; empty when there is none.
QString ProductionIndexOf(const WorkArea& area)
{
    if (area.Driver() == DbfDriver::Ntx)
        return {};
    // A file of the right name is not enough: the area must hold orders from it, so an index that
    // merely lies beside the table does not count.
    const auto file = FindFile(WithExtension(area.FileName(), IndexExtension(area.Driver())));
    return file && !area.Orders(*file).empty() ? *file : QString();
}

/// The folder that a file name points into, as the user would look for it.
QString FolderOf(const QString& file)
{
    return QDir::toNativeSeparators(QFileInfo(ResolvePath(file)).absolutePath());
}

} // namespace

// A table that is already connected is not searched for again, but its index is opened anew. The
// result is false when the table, its index or a child table fails, and the children are connected
// even then.
bool tsRDDTable::Connect2Source(const ConnectRequest& request)
{
    bool complete = true;
    if (hostArea_) {
        // The host may have moved since it lent the area; later on, the moves are the report's.
        if (!hasConnected_)
            hostArea_->SaveTableEnv();
        SetIndexTag();
    } else {
        // Taken first, because opening overwrites the table, index and tag names with those
        // actually found.
        StoredNames before = Names();
        bool opened =
            Connected() || FindAndUse(cTable, {request.owner, request.dataPath, request.reportPath, true},
                                      [&](const QString& file) {
                                          return Use(cDriver, file, OpenFailure::Quiet, request.owner);
                                      });
        if (!opened && AskForTable(request)) {
            // The file that the user points to is the report's from now on.
            opened = true;
            before.table = cTable;
        }
        complete = opened;
        openFailureShown_ = !opened;
        if (opened) {
            // Copied before OpenIndex, which may replace or clear both names, so that the refusal
            // names the order that was wanted.
            const QString index = cNtx;
            const QString tag = cNtxTag;
            complete = OpenIndex(request.dataPath, request.reportPath);
            // The rows would print in another order than the report's, as if they were in its own.
            if (!complete)
                orderRefusal_.Set(tsLangString(Text::OrderNotSet) + cAbsName + " (" +
                                      (tag.isEmpty() ? index : index + ", " + tag) + u')',
                                  false);
        }
        NoteOpening(before);
    }
    hasConnected_ = true;
    return ConnectChildren(request) && complete;
}

// Remembers the names before and after opening, for SavedNames. When a stored A was opened as B
// and a reconnection turns B into C, the pair becomes A and C, so A is not lost. If the names were
// changed in between, a new pair starts.
void tsRDDTable::NoteOpening(const StoredNames& before)
{
    const StoredNames after = Names();
    if (after == before)
        return;
    if (namesBeforeOpening_ && namesBeforeOpening_->second == before)
        namesBeforeOpening_->second = after;
    else
        namesBeforeOpening_.emplace(before, after);
}

// Each name is judged by itself: one that still is what opening made of it goes back to its
// earlier form, one that was changed since is kept. A table stored as cust.dbf and opened as
// D:\data\cust.dbf is saved as cust.dbf, even if another tag has been chosen meanwhile.
tsRDDTable::StoredNames tsRDDTable::SavedNames() const
{
    StoredNames saved = Names();
    if (!namesBeforeOpening_)
        return saved;
    const auto& [before, after] = *namesBeforeOpening_;
    for (auto name : {&StoredNames::table, &StoredNames::index, &StoredNames::tag}) {
        if (saved.*name == after.*name)
            saved.*name = before.*name;
    }
    return saved;
}

// Walks the same places in the same order as opening does, but only looks for the files. A file
// that is found nowhere adds nothing, and a connected table adds only what its children still
// need.
void tsRDDTable::AddFilesToRead(const ConnectRequest& request, QStringList& files) const
{
    const auto add = [&](const QString& stored, const QStringList& companions) {
        OpenAnywhere(stored, request.dataPath, request.reportPath, [&](const QString& file, OpenFailure) {
            const auto found = FindFile(file);
            if (!found)
                return false;
            files += *found;
            for (const QString& companion : companions)
                files += FindCompanion(*found, companion);
            return true;
        });
    };
    if (!Connected()) {
        // Which memo file and production index the table has is in its header, and each is read with it.
        add(cTable, {".DBT", ".FPT", ".CDX", ".MDX"});
        if (!cNtx.isEmpty())
            add(cNtx, {});
    }
    for (const auto& child : aChildTables)
        child->AddFilesToRead(request, files);
}

bool tsRDDTable::ConnectChildren(const ConnectRequest& request)
{
    bool complete = true;
    // The call stands before the && so that a failed child does not keep its later siblings from
    // being connected.
    for (const auto& child : aChildTables)
        complete = child->Connect2Source(request) && complete;
    return complete;
}

bool tsRDDTable::FindAndUse(const QString& stored, const Search& search,
                            const std::function<bool(const QString&)>& use)
{
    // A file that is found and refused is named as it is; a missing one by the folders that were searched.
    QString refused;
    QStringList searched;
    const bool opened =
        OpenAnywhere(stored, search.dataPath, search.reportPath, [&](const QString& file, OpenFailure) {
            searched += FolderOf(file);
            if (use(file))
                return true;
            if (refused.isEmpty() && !whyRefused_.isEmpty())
                refused = file;
            return false;
        });
    if (!opened && !refused.isEmpty()) {
        ShowOpenFailure(search.owner, refused, whyRefused_);
    } else if (!opened) {
        const bool noDataFolder =
            search.namesDataFolder && !search.dataPath.isEmpty() && !QFileInfo(search.dataPath).isDir();
        // The places may share a folder, for instance when the table is stored beside the report.
        searched.removeDuplicates();
        ShowOpenFailure(search.owner, FileNameOf(stored),
                        noDataFolder ? tsLangString(Text::DataFolderMissing).arg(search.dataPath)
                                     : tsLangString(Text::TableLookedFor).arg(searched.join(", ")));
    }
    // A reason left here would make a file that is merely missing in the next search look refused.
    whyRefused_.clear();
    return opened;
}

// Use collects the fields whose type cannot be read, and the user hears only of those that the
// report names. CheckForRun calls this, so a table with unread fields that nobody uses stays
// silent.
void tsRDDTable::TellOfUnreadFields() const
{
    QStringList named;
    for (const UnreadField& field : unreadFields_) {
        if (Report().namedFields.Names(nArea, field.name, field.position))
            named.append(QString("%1 (%2)").arg(field.name, QChar(field.type)));
    }
    if (!named.isEmpty())
        InfoMsg(nullptr, Text::FileErrorCaption,
                tsLangString(Text::UnreadFields) + FileNameOf(cTable) + ": " + named.join(", "));
}

bool tsRDDTable::AskForTable(const ConnectRequest& request)
{
    const QString name = FileNameOf(cTable);
    const QString title = tsLangString(Text::LocateTable) + ": " + name;
    const QString proposal = WithSeparator(request.dataPath) + name;
    // A copy, so that cDriver changes only once Use has opened the file.
    QString driver = cDriver;
    const auto opens = [&](const QString& file) { return OpenDbfValid(request.owner, file, driver); };

    // A file that fails to open is reported and the question is put again; the loop ends with a
    // success or when the prompt returns no file.
    while (const auto file = CurrentPrompts().AskForTable(request.owner, title, proposal, opens)) {
        if (Use(driver, *file, OpenFailure::Shown, request.owner))
            return true;
    }
    return false;
}

bool tsRDDTable::TryToOpen(const QString& file, OpenFailure failure, QWidget* owner,
                           const std::function<void()>& open)
{
    // The failure that is shown is that of the last place tried, where the file may merely be missing. What
    // stands there in its place, such as a folder, is named.
    const bool opened = Protected(open, [&](const Error& error) {
        if (AnythingAt(file))
            whyRefused_ = error.Message();
    });
    if (!opened && failure == OpenFailure::Shown)
        ShowOpenFailure(owner, file, whyRefused_);
    // After a quiet failure the reason stays in whyRefused_, where FindAndUse picks it up for its
    // message.
    if (opened || failure == OpenFailure::Shown)
        whyRefused_.clear();
    return opened;
}

// The new area is opened before the old one is released, so a failure to open leaves the table
// with its area and names as they were.
bool tsRDDTable::Use(const QString& driver, const QString& file, OpenFailure failure, QWidget* owner)
{
    return TryToOpen(file, failure, owner, [&] {
        const WorkArea& opened = OpenTable(driver, file, GetUniqueAlias());
        const int area = opened.Number();
        // This must come before nArea is set, since it closes the area that nArea still names and
        // then zeroes it.
        ReleaseArea();
        nArea = area;
        cDriver = driver;
        cTable = file;
        unreadFields_.clear();
        int position = 0;
        for (const FieldInfo& field : opened.Fields()) {
            // Counts from 1 and includes the readable fields, so it is the field's place in the
            // table: if only the third field is unreadable, it is stored with 3.
            ++position;
            // The system field of nullable columns is read by the table itself.
            if (!IsReadType(field.type) &&
                field.name.trimmed().compare(u"_NullFlags", Qt::CaseInsensitive) != 0)
                unreadFields_.push_back({position, field.name.trimmed(), static_cast<char>(field.type)});
        }
    });
}

// Returns true when no index was asked for, or when the one asked for was opened and its tag set.
// Otherwise the table falls back on its production index, if it has one, and the result is still
// false.
bool tsRDDTable::OpenIndex(const QString& dataPath, const QString& reportPath)
{
    TableArea().ClearIndexes();
    // Read now, because SetDfltIndex overwrites cNtx.
    const bool wanted = !cNtx.isEmpty();
    const bool found =
        wanted && FindAndUse(cNtx, {nullptr, dataPath, reportPath, false},
                             [this](const QString& file) { return UseIndex(file, OpenFailure::Quiet); });
    if (!found)
        SetDfltIndex();
    if (cNtx.isEmpty() || SetIndexTag())
        return found || !wanted;

    TableArea().SetOrder(0);
    // The production index stays with the table, so only the tag is given up; another index file
    // is dropped and the default takes its place.
    if (IsProduction(cDriver, cTable, cNtx)) {
        cNtxTag.clear();
    } else {
        TableArea().ClearIndexes();
        SetDfltIndex();
    }
    return false;
}

bool tsRDDTable::UseIndex(const QString& file, OpenFailure failure)
{
    return TryToOpen(file, failure, nullptr, [&] {
        if (file.isEmpty()) {
            TableArea().ClearIndexes();
            SetDfltIndex();
        } else {
            TableArea().AddIndex(file);
            // Set after AddIndex, so that a file that fails to open does not become the table's
            // index name.
            cNtx = file;
        }
    });
}

// An empty tag selects record order and leaves cNtxTag and cNtx alone. A failure returns false and
// leaves them alone too, as they are set after the order.
bool tsRDDTable::SetIndexTag(const QString& tag, const QString& file)
{
    return Protected([&] {
        if (tag.isEmpty())
            return TableArea().SetOrder(0);
        TableArea().SetOrder(tag, file);
        // Choosing an order of the temporary index must not replace the names of the report's own
        // index.
        if (cTempNtx.isEmpty() || file.trimmed().compare(cTempNtx, Qt::CaseInsensitive) != 0) {
            cNtxTag = tag;
            cNtx = file;
        }
    });
}

// Returns true only when there is no production index, in which case the tag is cleared too.
bool tsRDDTable::SetDfltIndex()
{
    WorkArea* area = FindArea(nArea);
    cNtx = area ? ProductionIndexOf(*area) : QString();
    if (cNtx.isEmpty()) {
        cNtxTag.clear();
        return true;
    }
    if (!SetIndexTag()) {
        // An order 1 exists here, since ProductionIndexOf names only a file with orders in the
        // area.
        area->SetOrder(1);
        cNtxTag = Properize(area->OrderName(1));
    }
    return false;
}

void tsRDDTable::ReleaseArea()
{
    // Goes first, as it needs nArea to take the temporary index out of the area.
    DeleteTempNtx();
    // An area lent by the host is given back in its saved state, not closed.
    if (hostArea_)
        hostArea_->RestTableEnv();
    else if (nArea > 0)
        CloseArea(nArea);
    hostArea_.reset();
    areaFilter_ = {};
    nArea = 0;
}

void tsRDDTable::Close()
{
    ReleaseArea();
    // Done only while a data source is set, and that is cleared below, so closing twice does not
    // take away the same name of another table.
    if (oDataSource)
        Report().aNames.removeOne(cAbsName.toUpper());
    for (const auto& child : aChildTables)
        child->Close();
    aChildTables.clear();
    oDataSource = nullptr;
    oParent = nullptr;
    bSeekBlk = bWhileBlk = bParentBlk = bRelationBlk = ownKey_ = {};
}

} // namespace tessaly
