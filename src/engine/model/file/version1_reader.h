#pragma once

#include "engine/model/file/file_format.h"

namespace tessaly {

class ReportDocument;
struct ReadContext;

/// Reads what follows the printer block in a file of version 01.000 to 01.004. Such a file describes a single
/// section, and the report gets that one, behind a title section if one of the bands is a title.
void ReadVersion1ReportFile(const ReadContext& context, FileVersion version, ReportDocument& report);

} // namespace tessaly
