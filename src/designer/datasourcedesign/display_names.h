#pragma once

#include <QString>

namespace tessaly {

class ReportContext;

/// The letters, digits, underscores and points of a text, in proper case; "T" when it has none.
QString TsCreateValidAbsName(const QString& text);

/// Enters a display name in the report and answers it: `base`, numbered from 1 for as long as a name of the
/// report equals it or begins with it.
QString ClaimDisplayName(ReportContext& report, const QString& base);

} // namespace tessaly
