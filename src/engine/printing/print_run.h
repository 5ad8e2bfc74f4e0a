#pragma once

#include "engine/printing/document_run.h"

#include <QString>

#include <memory>

namespace tessaly {

class PrintJob;

/// Sends the report to the device's printer, or to a PDF file.
class PrintRun : public DocumentRun {
public:
    PrintRun(PtrDevice& device, RunState& state, const PrintOptions& options);
    ~PrintRun() override;

    /// The whole run, behind the progress box of the prompts in force.
    void StartPrint();

private:
    bool Prepare() override;
    bool Collect() override;
    void StartDoc() override;
    void EndPage() override;
    void EndDoc() override;
    void AbortDoc() override;
    QString Explain(const Error& cause) const override;
    void Delivered() override;

    const bool toFile_;
    const int copies_;
    const bool collate_;
    QString printFile_;
    bool asked_ = false; ///< for the print file
    std::unique_ptr<PrintJob> job_;
};

} // namespace tessaly
