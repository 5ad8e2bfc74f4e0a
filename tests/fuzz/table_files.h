#pragma once

#include <QByteArray>

// The sample table "people" of each DBF driver, read whole with one of its files replaced.

namespace tessaly::fuzz {

enum class TableFile { Table, Memo, Index };

/// Reads every record, field and order of the table of each driver, with `bytes` in place of that file.
void ReadPeopleWith(TableFile replaced, const QByteArray& bytes);

} // namespace tessaly::fuzz
