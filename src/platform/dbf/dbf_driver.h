#pragma once

#include <QString>

namespace tessaly {

/// The drivers differ in their index files. Each reads every kind of table and memo file.
enum class DbfDriver { Ntx, Cdx, Mdx };

/// The driver called "DBFNTX", "DBFCDX" or "DBFMDX", in any case. Raises an error for another name.
DbfDriver DbfDriverNamed(const QString& name);
QString DriverName(DbfDriver driver);

/// ".NTX", ".CDX" or ".MDX".
QString IndexExtension(DbfDriver driver);

} // namespace tessaly
