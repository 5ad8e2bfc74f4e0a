#pragma once

#include "engine/datasources/table_swap.h"
#include "engine/expressions/expression_scope.h"
#include "platform/odbc/sql_catalog.h"
#include "platform/os/guarded.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tessaly {

class RecordReader;
class RecordWriter;
class tsSQLQuery;

// The join types of a FROM table. Any other is an inner join too, but is never written as a list of tables.
inline constexpr QLatin1String innerJoin{"1"};
inline constexpr QLatin1String fullOuterJoin{"2"};
inline constexpr QLatin1String rightOuterJoin{"3"};
inline constexpr QLatin1String leftOuterJoin{"4"};

/// A table in the FROM tree of a query, with the tables that are joined to it.
class tsSQLTable : public ExpressionTable, public Guarded {
public:
    static constexpr QLatin1String className{"tsSQLTable"};
    using Children = std::vector<std::unique_ptr<tsSQLTable>>;

    explicit tsSQLTable(tsSQLQuery* query = nullptr, tsSQLTable* parent = nullptr);
    tsSQLTable(const tsSQLTable&) = delete;
    tsSQLTable& operator=(const tsSQLTable&) = delete;

    tsSQLQuery* oSQLQuery;
    QString cTable; ///< as the database knows it, perhaps with catalogue and owner
    QString cAlias;
    QString cParentName; ///< links the tables given to `AssignSQLTables`; not stored
    tsSQLTable* oParent;
    Children aChildTables;
    QString cJoinType;
    /// The join's conditions, as three lists with commas: own columns, the parent's columns, operators.
    QString cRelationExp;
    QString cParentExp;
    QString cRelOp;

    const QString& AbstractName() const { return cAbsName; }

    /// Appends a new `tsSQLField` for each column in the database's catalogue. A failure is shown.
    bool AddFields2List(FieldList& fields) override;
    /// These append what the whole subtree has, parents before children. Names are in upper case.
    void AllAddFields2List(FieldList& fields);
    void AllAddName2List(QStringList& names) const;
    void AllAddTables2List(std::vector<ExpressionTable*>& tables);

    /// Proposes an inner join on the first column that the parent has too, else on the first of each.
    void AutoSelectRelation();

    /// Redirects the table of the subtree whose display name in upper case is `name`, or its whole query to
    /// another data source. False when there is none. Callers go through the query, which renews its texts.
    bool SetTableAttributes(const QString& name, const TableAttributes& attributes);
    /// Does the same for each table of the subtree that a row names.
    void ApplySwaps(const TableSwapList& swaps);

    /// Takes the subtree's names out of the report and drops the children.
    void Close();

    void ExportCfg(RecordWriter& file) const;
    /// Reads a subtree, beginning with its class name.
    static std::unique_ptr<tsSQLTable> Import(RecordReader& file, tsSQLQuery* query, tsSQLTable* parent);

private:
    void ImportCfg(RecordReader& file);
    void Redirect(const TableAttributes& attributes);
};

/// Takes "catalogue.owner.table" apart, given how the data source writes its catalogues.
SQLTableName SplitTableName(const QString& table, const QString& qualifierSeparator, bool qualifierAtEnd);

} // namespace tessaly
