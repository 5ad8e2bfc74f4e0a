#pragma once

#include <QString>

// Names that the user sees in the current language, and that the model also compares. Each falls back on the
// English word of the report file, so that they stay apart when no language module is loaded.

namespace tessaly {

/// The reset points of a variable that are not groups.
QString RESET_AT_REPORT();
QString RESET_AT_SECTION();
QString RESET_AT_PAGE();

/// The two column layouts that are not label formats: none at all, and one entered by hand.
QString STANDARD_REPORT();
QString USERDEFINED_REPORT();

/// Between a reset point and the word that a report file has for it. A group's name stays as it is.
QString StoredResetWord(const QString& reset);
QString ResetFromStored(const QString& word);

/// The layout that a report file names. A label format's name stays as it is.
QString LayoutFromStored(const QString& name);

} // namespace tessaly
