/*
 * Lets expressions read the single `ReportState` of the process through registered functions. Each
 * function looks the state up when it is called, so registering needs no run or device, and an
 * answer follows whatever was last stored there.
 */
#include "engine/printing/report_state.h"

#include "engine/printing/ptr_device.h"
#include "platform/runtime/functions.h"

namespace tessaly {
namespace {

template <typename Field>
void RegisterField(const char* name, Field ReportState::*field)
{
    RegisterFunction(name, 0, 0, [field](Arguments) { return Value(CurrentReportState().*field); });
}

void RegisterRunFlag(const char* name, bool (PtrDevice::*flag)() const)
{
    RegisterFunction(name, 0, 0, [flag](Arguments) {
        const PtrDevice* device = CurrentReportState().PrintDevice;
        return Value(!device || (device->*flag)());
    });
}

} // namespace

ReportState& CurrentReportState()
{
    // Built on the first call, so it exists however early a caller asks.
    static ReportState state;
    return state;
}

void RegisterReportStateFunctions()
{
    RegisterField("PgNo", &ReportState::PrintPageNo);
    RegisterField("PgCount", &ReportState::PrintPageCount);
    RegisterField("TsEOF", &ReportState::PrintReportEOF);
    RegisterField("TsSectionEOF", &ReportState::PrintSectionEOF);
    RegisterFunction("GroupMembers", 1, 1, [](Arguments arguments) {
        const PrintedGroups* groups = CurrentReportState().PrintGroups;
        // Without groups the answer is 0, the same as for a group that does not exist.
        return Value(groups ? groups->GroupMembers(arguments.IntOr(0, 0)) : 0);
    });
    RegisterRunFlag("InPrint", &PtrDevice::InPrint);
    RegisterRunFlag("InPreview", &PtrDevice::InPreview);
    RegisterRunFlag("InExport", &PtrDevice::InExport);
}

} // namespace tessaly
