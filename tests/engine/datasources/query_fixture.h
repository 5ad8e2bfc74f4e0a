#pragma once

#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/trading_tables.h"
#include "harness/sql_databases.h"

#include <memory>

namespace tessaly::test {

/// Queries on a database of customers and their sales, beside the DBF tables.
class QueryFixture : public TradingTables {
protected:
    static void Fill(const SqlDatabase& database)
    {
        database.Execute({
            "CREATE TABLE people (code VARCHAR(2), name VARCHAR(10), born DATE, vip BIT, story TEXT)",
            "INSERT INTO people VALUES ('C1', 'Łódź 東京', '1990-02-03', '1', '" + longStory +
                "'),"
                " ('C2', 'Bell', NULL, '0', 'b'), ('C3', NULL, '2001-12-31', NULL, NULL)",
            "CREATE TABLE sales (id INTEGER, code TEXT, amount DOUBLE PRECISION, serial BIGINT, at "
            "TIMESTAMP)",
            "INSERT INTO sales VALUES (1, 'C1', 10.5, 9007199254740993, '2024-01-02 03:04:05'),"
            " (2, 'C2', -7, -9223372036854775807, NULL), (3, 'C1', NULL, 9007199254740992, '2023-06-07 "
            "00:00:01'),"
            " (4, 'C1', 2.25, 10, '2024-01-01 23:59:59')",
        });
    }

    /// Adds a query on one table, with the database's login; its display name is the table's.
    tsSQLQuery& AddQuery(const SqlDatabase& database, const QString& table, tsRDDTable* parent = nullptr)
    {
        auto query = std::make_unique<tsSQLQuery>(&source, database.DataSource(), QString(), parent);
        query->SetStoredLogin({database.UserID(), database.Password()});
        query->cSQLColDelim = "\"";
        query->oPrimary = std::make_unique<tsSQLTable>(query.get());
        query->oPrimary->cTable = query->oPrimary->cAbsName = query->cSQLFrom = table;
        return static_cast<tsSQLQuery&>(Attach(std::move(query)));
    }

    static tsSQLTable& JoinSales(tsSQLQuery& query, const QString& joinType)
    {
        auto& sales = *query.oPrimary->aChildTables.emplace_back(
            std::make_unique<tsSQLTable>(&query, query.oPrimary.get()));
        sales.cTable = sales.cAbsName = "sales";
        sales.cRelationExp = sales.cParentExp = "code";
        sales.cRelOp = "=";
        sales.cJoinType = joinType;
        query.cSQLFrom = CreateFromClause(query.oPrimary.get(), query.cSQLColDelim);
        query.cSQLWhere = CreateTableWhereClause(query.oPrimary.get(), query.cSQLColDelim);
        return sales;
    }

    static inline const QString longStory = QString("é€東").repeated(4000);
};

} // namespace tessaly::test
