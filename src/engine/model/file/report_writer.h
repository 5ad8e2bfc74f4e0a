#pragma once

class QIODevice;

namespace tessaly {

class ReportDocument;

/// Writes the whole report in the current version, scrambled if it has a password. Raises `WriteFailure`.
void WriteReportFile(const ReportDocument& report, QIODevice& file);

} // namespace tessaly
