#pragma once

#include "engine/datasources/table_swap.h"
#include "engine/model/file/file_format.h"

namespace tessaly {

class RecordReader;
class tsDataSource;
struct DataSourceOptions;

/// Reads the tables of a version-1 file, a flat list in which each names its parent, and makes them the data
/// source's tree. Raises an error unless they are all DBF tables or all those of an SQL query.
void ReadVersion1Tables(RecordReader& file, FileVersion version, const DataSourceOptions& options,
                        const TableSwapList& swaps, tsDataSource& source);

} // namespace tessaly
