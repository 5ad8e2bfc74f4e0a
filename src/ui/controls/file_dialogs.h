#pragma once

#include "engine/support/messages.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Choosing a file. `fileName` is where to start: a directory that ends in a separator, a file, or nothing.
// `filterNames` describe the `filters`, which are patterns such as "*.DBF" or "*.JPG;*.JPEG" and match
// without regard to case; a filter for all files is added. The answer is a full path, or empty after a
// cancel.

namespace tessaly {

/// Whether a chosen file will do. When not, it tells the user why, and the dialog stays open.
using FileCheck = std::function<bool(const QString& path)>;

/// Takes only a file that exists.
QString OpenFileName32(QWidget* owner, const Phrase& caption, const QString& fileName,
                       const QStringList& filterNames, const QStringList& filters,
                       const FileCheck& check = {});

/// Asks before it takes a file that exists, once the check has taken it. A name typed without an extension
/// gets that of the chosen filter.
QString SaveFileName32(QWidget* owner, const Phrase& caption, const QString& fileName,
                       const QStringList& filterNames, const QStringList& filters,
                       const FileCheck& check = {});

/// The check for a file that output is to go to: a file that is read, a table or a report, is refused in a
/// box of that caption before the question whether to replace it, which would have no good answer.
FileCheck OutputFileCheck(const Phrase& caption);

} // namespace tessaly
