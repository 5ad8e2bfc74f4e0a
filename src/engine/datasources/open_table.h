#pragma once

#include <QString>

class QWidget;

namespace tessaly {

/// Whether a file that does not open is reported to the user.
enum class OpenFailure { Quiet, Shown };

/// Tells the user that a table or index file cannot be opened and, in a line of its own, any reason.
void ShowOpenFailure(QWidget* owner, const QString& file, const QString& reason = {});

/// "_XY" and the lowest number that makes it an alias no work area has.
QString GetUniqueAlias();

/// Opens a table, shared and read-only, in the given work area or else a free one. Answers the area's number,
/// or 0 when that fails; nothing is shown.
int TsDbUseArea(const QString& driver, const QString& file, const QString& alias, int area = 0);

/// Opens a table in the given work area, with the driver "DBFCDX" unless one is named, and on success makes
/// that area current.
bool OpenDatabase(const QString& driver, const QString& file, const QString& alias, int area,
                  OpenFailure failure);

/// Whether the file opens as a table. While it does not, the user is offered other drivers; `driver` takes
/// the last one chosen.
bool OpenDbfValid(QWidget* owner, const QString& file, QString& driver);

/// Whether the index file is the one that the driver opens together with the table.
bool IsProduction(const QString& driver, const QString& tableFile, const QString& indexFile);

} // namespace tessaly
