#pragma once

class QIODevice;

namespace tessaly {

class ReportDocument;
class tsSection;
struct ReadContext;

/// Reads a report file of any version into a report without sections, stacks all bands and makes the first
/// section current. False when the designer's user does not know the password; every other failure is raised.
bool ReadReportFile(ReportDocument& report, QIODevice& file);

/// Reads a count and that many sections into the report, below `parent` or else at the top level.
void ReadSections(const ReadContext& context, ReportDocument& report, tsSection* parent);

} // namespace tessaly
