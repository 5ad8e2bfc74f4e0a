/*
 * Keeps a report's earlier states as files, the newest being the present state, so that going back
 * means reading the last but one and dropping the last. Restoring first discards the sections, so
 * a failed read has to be repaired from the newest file. The ring owns its files and deletes each
 * one that leaves it.
 */
#include "designer/reportwindow/undo_ring.h"

#include "engine/model/file/report_writer.h"
#include "engine/model/report_document.h"
#include "engine/support/errors.h"
#include "engine/support/messages.h"
#include "engine/support/temp_files.h"
#include "engine/support/texts/report_window.h"

#include <QFile>
#include <QScopedValueRollback>

#include <vector>

namespace tessaly {

void UndoRing::RetakeLatest()
{
    if (aUndo.empty())
        return;
    // Taken out first, so that a full ring goes from 11 to 10 and back without losing its oldest
    // state. TakeSnapshot reports failure only by not growing the ring; the old entry then
    // returns.
    const QString latest = aUndo.back();
    aUndo.pop_back();
    const std::size_t before = aUndo.size();
    TakeSnapshot();
    if (aUndo.size() > before)
        QFile::remove(latest);
    else
        aUndo.push_back(latest);
}

void UndoRing::TakeSnapshot()
{
    // Declared outside the lambda so that giveUp can delete a half-written file. It is still empty
    // if no name was found.
    QString fileName;
    const auto write = [&] {
        fileName = TempFile("UND");
        Write(fileName);
    };
    const auto giveUp = [&](const Error& error) {
        if (!fileName.isEmpty())
            QFile::remove(fileName);
        ErrorMsg(report_.oWindow, Text::UndoCaption,
                 tsLangString(Text::CannotKeepSnapshot) + '\r' + error.Message());
    };
    if (!Protected(write, giveUp))
        return;

    aUndo.push_back(fileName);
    if (aUndo.size() > capacity) {
        QFile::remove(aUndo.front());
        aUndo.pop_front();
    }
}

// A snapshot replaces no file and need not survive a crash, so it is spared the wait for the disk that saving
// has.
void UndoRing::Write(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw Error(file.errorString());
    // The password comes back on leaving the scope, also when writing throws.
    const QScopedValueRollback withoutPassword(report_.cReportPassword, QByteArray());
    WriteReportFile(report_, file);
    if (!file.flush())
        throw Error(file.errorString());
}

bool UndoRing::Undo()
{
    if (!CanUndo())
        return false;
    // With states A, B and C, C is the present one and B is restored. If B's file is missing, only
    // B is dropped, and the next Undo goes to A.
    const auto previous = aUndo.end() - 2;
    if (!QFile::exists(*previous)) {
        aUndo.erase(previous);
        return false;
    }

    const int sectionNo = report_.SectionNo();
    const bool undone = Restore(*previous);
    if (undone) {
        QFile::remove(aUndo.back());
        aUndo.pop_back();
    } else {
        Restore(aUndo.back());
    }
    report_.SetSectionNo(sectionNo);
    return undone;
}

bool UndoRing::Restore(const QString& fileName)
{
    DiscardSections(report_);
    // Snapshots carry no password, so reading one would otherwise lose the report's own.
    const QScopedValueRollback keepPassword(report_.cReportPassword);
    return report_.ReadReportFrom(fileName);
}

void UndoRing::Clear()
{
    for (const QString& fileName : aUndo)
        QFile::remove(fileName);
    aUndo.clear();
}

void DiscardSections(ReportDocument& report)
{
    // Copied before the sections are destroyed, because that ends the connections.
    const std::vector<SharedConnections::Entry> connections = report.aSQLConnections.Entries();
    report.DestroySections();
    for (const SharedConnections::Entry& entry : connections) {
        if (!entry.owned)
            report.aSQLConnections.AddHostConnection(entry.connection);
    }
}

} // namespace tessaly
