#pragma once

#include "engine/printing/device_run.h"
#include "engine/support/text_id.h"

#include <QString>

#include <optional>

namespace tessaly {

class Error;
class ProgressBox;

/// The words for a failure to write output to `file`, where the cause is that it is an input; nothing when it
/// is none.
std::optional<QString> OverwrittenInput(const QString& file);

/// A run that makes a whole document while a progress box stands: a print job or an export. When it follows a
/// preview, the report is not started again.
class DocumentRun : public DeviceRun {
public:
    /// Returns when the run is over, the owner has been told so, and the outcome is known.
    void Run(ProgressBox& box);

protected:
    DocumentRun(RunKind kind, PtrDevice& device, RunState& state, const PrintOptions& options);

    enum class Pages { All, InRange };

    /// Goes through the report once. False when the document is not to be delivered.
    bool CollectPages(Pages pages);

    /// `Prepare` called the run off after telling the user why, which makes it a failure.
    bool refused_ = false;

    /// Whether the output would go over a file that is read, such as the report file or a table. The
    /// user is told so, and the run is refused.
    bool RefusesOutputOver(const QString& file);

    /// Tells the user something worth knowing of a run that went well.
    void Note(const QString& words);

private:
    /// The last chance to call the run off before the owner hears of it.
    virtual bool Prepare() { return true; }
    virtual bool Collect() = 0;

    // What happens to the document. These fail by raising an error, which `Explain` words for the user.
    virtual void StartDoc() = 0;
    virtual void StartPage() {}
    virtual void EndPage() = 0;
    virtual void EndDoc() = 0;
    virtual void AbortDoc() = 0;
    virtual QString Explain(const Error& cause) const = 0;
    /// Follows the delivery of the document.
    virtual void Delivered() {}

    bool MayAddPage() const override;

    void Perform();
    /// What the user is told the run was doing when it fails.
    TextId Activity() const;
    bool StartReport(bool alreadyStarted);
    bool MakeDocument();
    bool SeekFirstPage(Pages pages);
    bool SeekRange(int page);
    bool GotoNextPage();
    void OpenPage();
    void ClosePage();
    void Tell(TextId message);

    const RunKind kind_;
    ProgressBox* box_ = nullptr;
    int pagesMade_ = 0;
    bool empty_ = false;
};

} // namespace tessaly
