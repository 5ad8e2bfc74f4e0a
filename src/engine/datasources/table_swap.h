#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace tessaly {

/// Where a table is to be read from instead. What is left out stays as it is.
struct TableAttributes {
    std::optional<QString> driver; ///< for SQL, the ODBC data source
    std::optional<QString> file;   ///< for SQL, the table's name in the database
    std::optional<QString> index;
    std::optional<QString> tag;
};

/// A host's redirection of one table, applied while the report is read.
struct TableSwap {
    QString name; ///< the display name, in any case
    std::optional<QString> file;
    std::optional<QString> index;
    std::optional<QString> tag;
    std::optional<QString> driver;
    /// The number or alias of a work area that the host has opened. The report reads it instead of opening
    /// anything, and leaves it as it found it.
    std::variant<std::monostate, int, QString> area;

    /// The parts that are given and not blank.
    TableAttributes Attributes() const;
    /// The number of the work area; 0 when none is given or it is not open.
    int OpenArea() const;
};

using TableSwapList = std::vector<TableSwap>;

/// The first row for a display name, or null.
const TableSwap* FindSwap(const TableSwapList& swaps, const QString& displayName);

} // namespace tessaly
