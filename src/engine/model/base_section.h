#pragma once

#include "engine/expressions/expression_scope.h"
#include "engine/expressions/object_registry.h"
#include "engine/model/variable.h"
#include "platform/os/guarded.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class KnownNames;
class RecordWriter;
class ReportDocument;
class tsDataSource;
class tsSection;
struct ConnectRequest;
struct ReadContext;
struct TableAttributes;

/// A data source, variables, and the compiler for the expressions that name them: all of a section but its
/// layout. On its own it serves a graph that has data of its own. The report and the parent must outlive it.
class tsBaseSection : public ExpressionScope, public Registrable, public Guarded {
public:
    explicit tsBaseSection(ReportDocument& report, tsSection* parent = nullptr);
    /// Closes the data source.
    ~tsBaseSection() override;

    ReportDocument& oTsReport;
    /// The section that triggers this one or holds its frame or graph; null at the top level.
    tsSection* const oParSection;
    /// The number by which compiled expressions reach the variables.
    const int nID;
    /// After changing the list, call `RenumberVariables` and compile the report again.
    std::vector<tsVariable> aVars;

    /// The title that the designer shows.
    virtual QString AbstractName() const;

    // Data. Without a data source there is nothing to connect or prepare, which counts as success.

    tsDataSource* DataSource() const { return oDataSource.get(); }
    /// Closes the present data source and takes another, which may be null.
    void SetDataSource(std::unique_ptr<tsDataSource> source);
    /// The number by which compiled expressions reach the data source; 0 when there is none.
    int DataSourceId() const { return nDSID; }

    bool Connect2Source(const ConnectRequest& request);
    /// Raises an error that names the first table that is not open.
    void RequireConnected() const;
    virtual bool PrepareData(bool quick);
    bool SetTableAttributes(const QString& name, const TableAttributes& attributes);
    /// Looks for the table of exactly that display name, here and then in the ancestors.
    std::optional<TableOrigin> TableType(const QString& name) const override;

    // Expressions

    /// The section's own, followed by those of its ancestors.
    FieldList Fields() override;
    std::vector<ExpressionTable*> Tables() override;
    /// The section's own. A parent's are out of sight.
    std::vector<ExpressionVariable*> Variables() override;

    std::shared_ptr<ExpressionField> FieldNamed(const QString& displayName) override;
    Block ExpBlk(const QString& text) override;

    /// Compiles every expression of the section and reports each that fails. The data must be connected.
    virtual void InitExpressions();
    /// Evaluates each once and drops the value.
    virtual void ExecuteExpressions();

    /// Appends a variable without expressions. The reference holds until the list changes.
    tsVariable& AddVariable(const QString& name);
    void RenumberVariables();

    // The report file: here, whether there is a data source, and its records.

    virtual void ExportCfg(RecordWriter& file) const;
    virtual void ImportCfg(const ReadContext& context);

protected:
    /// For a section whose names depend on more than the pass, as a cross-tab's on what is compiling.
    void ForgetNames() { names_.reset(); }

    /// These append what belongs to `section` itself.
    static void AddOwnFields(const tsBaseSection& section, FieldList& fields);
    static void AddOwnTables(const tsBaseSection& section, std::vector<ExpressionTable*>& tables);
    static void AddOwnVariables(tsBaseSection& section, std::vector<ExpressionVariable*>& variables);

private:
    void CompileDataExpressions(bool withFilter);
    int PrimaryArea() const;
    /// What expressions may name. While the report compiles all sections the list is made once.
    std::shared_ptr<const KnownNames> Names();

    std::shared_ptr<const KnownNames> names_;
    int namesPass_ = 0;

    std::unique_ptr<tsDataSource> oDataSource;
    int nDSID = 0;
};

} // namespace tessaly
