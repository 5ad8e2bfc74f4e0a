#pragma once

#include <QString>

class QIODevice;

namespace tessaly {

class ReportDocument;
class tsSection;
struct ReadContext;

/// Reads a report file of any version into a report without sections, stacks all bands and makes the first
/// section current. False when the designer's user does not know the password; every other failure is raised,
/// naming the file by `name` or else by the device's own.
bool ReadReportFile(ReportDocument& report, QIODevice& file, const QString& name = {});

/// Reads a count and that many sections into the report, below `parent` or else at the top level.
void ReadSections(const ReadContext& context, ReportDocument& report, tsSection* parent);

} // namespace tessaly
