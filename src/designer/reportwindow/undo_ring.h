#pragma once

#include <QString>

#include <cstddef>
#include <deque>

namespace tessaly {

class ReportDocument;

/// The states of a report that Undo can go back to, each a report file in the private temporary directory.
/// The files have no password, or every Undo would ask for it, and only their owner can read them.
class UndoRing {
public:
    /// The present state and ten before it.
    static constexpr std::size_t capacity = 11;

    explicit UndoRing(ReportDocument& report) : report_(report) {}
    UndoRing(const UndoRing&) = delete;
    UndoRing& operator=(const UndoRing&) = delete;
    ~UndoRing() { Clear(); }

    /// Records the report as it is now. When that fails the user is told, and the ring stays as it was.
    void TakeSnapshot();
    /// Records the report as it is now in place of the latest state, for a change that is kept and yet is
    /// no step of its own, so that going back to it later keeps the change too.
    void RetakeLatest();

    bool CanUndo() const { return aUndo.size() > 1; }

    /// Replaces all sections and settings with those of the state before, and keeps the current section's
    /// number. After a false answer the report is in its present state again. No run may be using it.
    bool Undo();

    /// Deletes all snapshots.
    void Clear();

    /// The files, the oldest first.
    const std::deque<QString>& Snapshots() const { return aUndo; }

private:
    void Write(const QString& fileName);
    bool Restore(const QString& fileName);

    ReportDocument& report_;
    std::deque<QString> aUndo;
};

/// Destroys a report's sections and ends its own connections, but keeps those that the host has given it.
void DiscardSections(ReportDocument& report);

} // namespace tessaly
