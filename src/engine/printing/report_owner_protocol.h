#pragma once

namespace tessaly {

class PtrDevice;

/// What a print step answers. The codes are negative so that `PrintSetPage` can answer a page in their place.
enum PrintAnswer : int {
    PrintGoOn = -1,  ///< The step has done its work, or the page is full and more follow.
    PrintEnded = -2, ///< There is no more to print.
    PrintAbort = -3, ///< The user cancelled, or an error was reported.
};

/// The callbacks through which a device drives whoever lays out the pages. The device decides when runs and
/// pages begin and end; the owner decides what goes on a page and when the report is over.
///
/// An error that leaves a callback is reported and counts as `PrintAbort`. An owner that works long polls the
/// device's `Quit`. The device always passes true for `draw`.
class ReportOwnerProtocol {
public:
    virtual ~ReportOwnerProtocol() = default;

    /// Prepares a run. Only `PrintGoOn` lets it go on.
    virtual PrintAnswer PrintStart(PtrDevice&) { return PrintGoOn; }

    /// Sees to it that the next `PrintPageBody` produces `page`. Page 1, and any page not beyond the device's
    /// current one, starts the report again. Pages on the way are drawn and thrown away with `ClearDC`; in a
    /// print run, where that answers false, the run itself begins the wanted page afresh.
    /// Answers the page reached, which is the last one when the report ends sooner; `PrintEnded` when there
    /// is no page at all; or `PrintAbort`.
    virtual int PrintSetPage(PtrDevice&, int page) { return page; }

    /// Whether a run that asks for it gets a page of `PrintPreBody` before all others.
    virtual bool HasPrintPreBody() const { return false; }
    virtual PrintAnswer PrintPreBody(PtrDevice&, bool /*draw*/) { return PrintGoOn; }

    virtual PrintAnswer PrintPageHeader(PtrDevice&, bool /*draw*/) { return PrintGoOn; }
    /// Answers `PrintEnded` on the page on which the body ends.
    virtual PrintAnswer PrintPageBody(PtrDevice&, bool draw) = 0;
    /// Follows the end of the body in a run that asks for it. `PrintGoOn` asks for one more page.
    virtual PrintAnswer PrintPostBody(PtrDevice&, bool /*draw*/) { return PrintEnded; }
    virtual PrintAnswer PrintPageFooter(PtrDevice&, bool /*draw*/) { return PrintGoOn; }

    /// Sent once when a run ends, however it ends, and even when no `PrintStart` went before.
    virtual void PrintEnd(PtrDevice&) {}
    /// Sent in place of all the others for a print or an export that is refused or cancelled before it
    /// starts, such as one whose file the user was asked for and did not give.
    virtual void PrintRefused(PtrDevice&) {}
};

} // namespace tessaly
