#pragma once

#include <QString>

#include <functional>
#include <memory>

// Report files and designer source sets name the classes of data sources and table nodes, in any case.

namespace tessaly {

class ExpressionScope;
class ReportContext;
class tsDataSource;
class tsRDDTable;

using DataSourceFactory = std::function<std::unique_ptr<tsDataSource>(ExpressionScope&, ReportContext&)>;
using TableFactory = std::function<std::unique_ptr<tsRDDTable>(tsDataSource*, const QString& driver,
                                                               const QString& file, tsRDDTable* parent)>;

void RegisterDataSourceClass(const QString& className, DataSourceFactory factory);
void RegisterTableClass(const QString& className, TableFactory factory);

/// Null when there is no such class.
std::unique_ptr<tsDataSource> CreateDataSource(const QString& className, ExpressionScope& section,
                                               ReportContext& report);

/// Raises an error that names the class when there is none, or the node cannot be made.
std::unique_ptr<tsRDDTable> CreateTableNode(const QString& className, tsDataSource* dataSource,
                                            const QString& driver, const QString& file, tsRDDTable* parent);

/// Registers the library's own classes, and the functions that compiled expressions read their fields with.
void RegisterDataSources();

} // namespace tessaly
