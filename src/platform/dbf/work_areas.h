#pragma once

#include "platform/dbf/field_info.h"

#include <QString>

#include <cstdint>
#include <vector>

// The numbered work areas of the process. Each is free or holds one open table, and one is current:
// the one in which an expression looks up bare field names. Numbers count from 1; aliases ignore case.

namespace tessaly {

class WorkArea;

/// Makes an area current, open or not; 0 means the lowest free one. Answers its number.
int SelectArea(int number);
int CurrentAreaNumber();
int FreeAreaNumber();
/// Counts the areas freed so far, so that a search for a free name can tell when it must start over.
std::uint64_t AreaClosings();

/// The number of the area with that alias, or 0.
int AreaNumber(const QString& alias);
/// The alias of an area; empty when it is free.
QString AreaAlias(int number);

/// The open area of that number, or null. It lives until it is closed, so keep numbers, not pointers.
WorkArea* FindArea(int number);
/// As FindArea(), but a free area is an error.
WorkArea& Area(int number);
WorkArea& Area(const QString& alias);
WorkArea& CurrentArea();

/// Opens a table, with its memo file and, for DBFCDX and DBFMDX, its production index, and stands on its
/// first record in natural order. The files are found without regard to case or kind of separator, ".DBF"
/// being the default extension, and are always opened shared and read-only. An empty alias is the file's
/// base name. The table goes into area `number`, replacing what was there, or for 0 into the lowest free
/// one; which area is current doesn't change. Raises an error that names the file at fault.
WorkArea& OpenTable(const QString& driver, const QString& file, const QString& alias = {}, int number = 0);

/// Creates an empty work table and opens it in the lowest free area. It is the only kind of table that can
/// be written. It takes any number of fields of any length, keeps any text and number unchanged, and is
/// gone when it is closed. `file` is never created: it names the table in messages, and what doesn't fit
/// into memory goes into nameless files in its folder.
WorkArea& CreateTable(const QString& driver, const QString& file, std::vector<FieldInfo> fields,
                      const QString& alias = {});

/// Frees an area and ends the relations that lead to it. Does nothing to one that is free.
void CloseArea(int number);
void CloseAllAreas();

/// Makes an area current for its own lifetime. For 0 that is a free one.
class AreaSelection {
public:
    explicit AreaSelection(int number) : previous_(CurrentAreaNumber()) { SelectArea(number); }
    AreaSelection(const AreaSelection&) = delete;
    AreaSelection& operator=(const AreaSelection&) = delete;
    ~AreaSelection() { SelectArea(previous_); }

private:
    int previous_;
};

} // namespace tessaly
