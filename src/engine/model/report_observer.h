#pragma once

namespace tessaly {

class tsSection;

/// What the designer hears from the report that it shows. In run mode there is no observer.
class ReportObserver {
public:
    /// The current section is about to be left.
    virtual void SectionLeft(tsSection&) {}
    /// A section has been made current, perhaps the same one again, and its bands are stacked.
    virtual void SectionEntered(tsSection&) {}

    /// A section has joined the list or left it. This may come in the middle of a read or from a destructor,
    /// so the observer only arranges for later what it has to do.
    virtual void SectionListChanged() {}

    /// The bands of a section have new rows. It need not be the current section, nor even in the list.
    virtual void BandsStacked(tsSection&) {}

    /// `RptUpdated` has been written, with either value.
    virtual void ReportUpdated() {}

    /// Saving has begun or ended.
    virtual void SavingChanged(bool /*saving*/) {}

    /// A print, preview or export run has begun or ended. An end may come without a beginning.
    virtual void RunningChanged(bool /*running*/) {}

protected:
    ~ReportObserver() = default;
};

} // namespace tessaly
