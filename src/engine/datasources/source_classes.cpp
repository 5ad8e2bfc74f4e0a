/*
 * Keeps factories by class name, so that data sources and table nodes can be made from names read
 * at run time. `RegisterDataSources` fills the maps with the library's own classes and has to run
 * before those can be created. Names are put in upper case both when stored and when looked up,
 * which makes any spelling match.
 */
#include "engine/datasources/source_classes.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/field_access.h"
#include "engine/datasources/rdd_table.h"
#include "engine/datasources/sql/column_values.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/table_tree.h"
#include "engine/support/errors.h"

#include <map>
#include <utility>

namespace tessaly {
namespace {

/// By class name in upper case.
template <class Factory>
std::map<QString, Factory>& Factories()
{
    // There is one map for each factory type, made on first use, so registering does not depend on
    // the order in which static objects are set up.
    static std::map<QString, Factory> factories;
    return factories;
}

template <class Factory>
Factory FindFactory(const QString& className)
{
    const auto found = Factories<Factory>().find(className.toUpper());
    // An empty function stands for an unknown class. Looking up with `find` adds no entry for it.
    return found == Factories<Factory>().end() ? Factory{} : found->second;
}

template <class Node>
void RegisterNodeClass()
{
    RegisterTableClass(Node::className,
                       [](auto... arguments) { return std::make_unique<Node>(arguments...); });
}

} // namespace

void RegisterDataSourceClass(const QString& className, DataSourceFactory factory)
{
    // Registering a name again replaces its factory.
    Factories<DataSourceFactory>()[className.toUpper()] = std::move(factory);
}

void RegisterTableClass(const QString& className, TableFactory factory)
{
    Factories<TableFactory>()[className.toUpper()] = std::move(factory);
}

std::unique_ptr<tsDataSource> CreateDataSource(const QString& className, ExpressionScope& section,
                                               ReportContext& report)
{
    const auto factory = FindFactory<DataSourceFactory>(className);
    return factory ? factory(section, report) : nullptr;
}

std::unique_ptr<tsRDDTable> CreateTableNode(const QString& className, tsDataSource* dataSource,
                                            const QString& driver, const QString& file, tsRDDTable* parent)
{
    std::unique_ptr<tsRDDTable> node;
    // A factory that fails leaves `node` null, and so ends in the same error as an unknown name.
    // Callers thus never receive null, unlike those of `CreateDataSource`.
    if (const auto factory = FindFactory<TableFactory>(className))
        Protected([&] { node = factory(dataSource, driver, file, parent); });
    if (!node)
        RaiseUnknownTableClass(className);
    return node;
}

void RegisterDataSources()
{
    RegisterDataSourceClass(tsDataSource::className, [](ExpressionScope& section, ReportContext& report) {
        return std::make_unique<tsDataSource>(section, report);
    });
    RegisterNodeClass<tsRDDTable>();
    RegisterNodeClass<tsSQLQuery>();
    RegisterFieldAccessFunctions();
    RegisterColumnConverters();
}

} // namespace tessaly
