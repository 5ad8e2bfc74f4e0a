#pragma once

#include "platform/os/guarded.h"

namespace tessaly {

class PtrDevice;

/// The groups of a section, as expressions may ask about them.
class PrintedGroups : public Guarded {
public:
    /// The members so far of the group of that number, counted from 1; 0 when there is no such group.
    virtual int GroupMembers(int group) const = 0;

protected:
    ~PrintedGroups() = default;
};

/// What the page engine tells expressions about the section that it is printing. There is one for the whole
/// library, and it keeps its values when a run ends.
struct ReportState {
    int PrintPageNo = 0;
    int PrintPageCount = 0;
    bool PrintReportEOF = false;
    bool PrintSectionEOF = false;
    GuardedPtr<const PrintedGroups> PrintGroups;
    GuardedPtr<const PtrDevice> PrintDevice;
};

ReportState& CurrentReportState();

/// Registers PgNo, PgCount, TsEOF, TsSectionEOF, GroupMembers, InPrint, InPreview and InExport, which read
/// the report state. Without a device the last three all answer true.
void RegisterReportStateFunctions();

} // namespace tessaly
