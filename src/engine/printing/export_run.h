#pragma once

#include "engine/printing/document_run.h"

#include <memory>

namespace tessaly {

class ExportLibrary;
class ExportObject;

/// Replays the report's pages into the device's export object, and lets go of that at the end.
class ExportRun : public DocumentRun {
public:
    ExportRun(PtrDevice& device, RunState& state, const PrintOptions& options);
    ~ExportRun() override;

    /// The whole run, behind the library's progress box.
    void StartExport(ExportLibrary& library);

private:
    bool Prepare() override;
    bool Collect() override;
    void StartDoc() override;
    void StartPage() override;
    void EndPage() override;
    void EndDoc() override;
    void AbortDoc() override;
    QString Explain(const Error& cause) const override;

    const std::shared_ptr<ExportObject> target_;
};

} // namespace tessaly
