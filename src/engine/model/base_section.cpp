/*
 * Holds a section's data source and variables, and turns expression texts into blocks that can
 * name both. ExpBlk rewrites a text with the list from Names, compiles it for the primary table's
 * work area, notes the fields it names and runs it once. Replacing, connecting or preparing the
 * data source drops that list, since it is built from the source's fields. Fields and tables are
 * also looked up in the parent sections, variables are not. Connect the data first, then call
 * InitExpressions, then ExecuteExpressions.
 */
#include "engine/model/base_section.h"

#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/sql_table.h"
#include "engine/model/name_rewriter.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/datasources.h"
#include "engine/support/texts/model.h"
#include "platform/dbf/area_resolver.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/references.h"
#include "platform/runtime/text_rules.h"

#include <QScopeGuard>

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessaly {
namespace {

std::optional<TableOrigin> OriginOf(const ExpressionTable& table)
{
    if (const auto* node = dynamic_cast<const tsRDDTable*>(&table))
        return TableOrigin{node->cTable, node->cDriver, nullptr};
    // A joined table takes its connection and column delimiter from its query, so without a query
    // it has no origin.
    if (const auto* joined = dynamic_cast<const tsSQLTable*>(&table); joined && joined->oSQLQuery)
        return TableOrigin{
            joined->cTable, {}, joined->oSQLQuery->oConnection, joined->oSQLQuery->cSQLColDelim};
    return std::nullopt;
}

/// Bare field names, `RecNo` and `Deleted` refer to the work area, whichever is current while the block runs.
Block CompileInArea(const QString& text, int area)
{
    const AreaResolver resolver(area);
    const Block block = Compile("{ || " + text + " }", resolver);
    // The block that runs within the area is given the names of the inner one, because
    // NoteNamedFields reads them from the result.
    return area == 0 ? block : resolver.Within(block).Naming(block.Names());
}

/// Notes the fields that the block names, in whichever area it names them.
void NoteNamedFields(const References& names, int ownArea, NamedFields& named)
{
    for (const FieldReference& field : names.fields) {
        // A field without an area belongs to the section's own: with ownArea 3, a bare field is
        // noted in area 3, one with the number 5 in area 5, and an alias is looked up. A result of
        // 0 or less is skipped.
        const int area = field.area.IsNil()      ? ownArea
                         : field.area.IsNumber() ? field.area.AsInt()
                                                 : AreaNumber(field.area.AsText().trimmed());
        if (area > 0)
            named.Note(area, field.name);
    }
    for (const CallReference& call : names.calls) {
        // Only a call whose two arguments are known numbers can be noted: tsFieldGet(2, 7) notes
        // field 7 of area 2.
        if (call.name == u"tsFieldGet" && call.arguments.size() == 2 && call.arguments[0] &&
            call.arguments[1] && call.arguments[0]->IsNumber() && call.arguments[1]->IsNumber())
            named.Note(call.arguments[0]->AsInt(), call.arguments[1]->AsInt());
    }
}

} // namespace

tsBaseSection::tsBaseSection(ReportDocument& report, tsSection* parent)
    : oTsReport(report), oParSection(parent), nID(RegisterObject(*this))
{
}

tsBaseSection::~tsBaseSection()
{
    // An error that left a destructor would end the program, so the closing runs inside Contained.
    Contained([this] { SetDataSource(nullptr); });
}

QString tsBaseSection::AbstractName() const
{
    return tsLangString(Text::DataSourceTitle);
}

void tsBaseSection::SetDataSource(std::unique_ptr<tsDataSource> source)
{
    if (oDataSource)
        oDataSource->Close();
    oDataSource = std::move(source);
    nDSID = oDataSource ? RegisterObject(*oDataSource) : 0;
    // The list holds the old source's fields and was made with a pointer to its primary table, so
    // it must not outlive the change.
    names_.reset();
}

bool tsBaseSection::Connect2Source(const ConnectRequest& request)
{
    if (!oDataSource)
        return true;
    SetTessalyState(Text::ConnectingData);
    // Dropped before the call, so that a connection that fails leaves no old list behind either.
    names_.reset();
    return oDataSource->Connect2Source(request);
}

void tsBaseSection::RequireConnected() const
{
    if (oDataSource && oDataSource->oPrimary)
        oDataSource->oPrimary->RequireConnected();
}

bool tsBaseSection::PrepareData(bool quick)
{
    if (!oDataSource)
        return true;
    SetTessalyState(Text::PreparingData);
    names_.reset();
    return oDataSource->PrepareData(quick);
}

bool tsBaseSection::SetTableAttributes(const QString& name, const TableAttributes& attributes)
{
    // Unlike connecting and preparing, this answers false when there is no data source.
    return oDataSource && oDataSource->SetTableAttributes(name, attributes);
}

std::optional<TableOrigin> tsBaseSection::TableType(const QString& name) const
{
    if (oDataSource) {
        const auto& tables = oDataSource->Tables();
        // A table found here ends the search, even when OriginOf knows no origin for it; a
        // parent's table of the same name is not tried.
        if (const auto found = std::ranges::find(tables, name, &ExpressionTable::cAbsName);
            found != tables.end())
            return OriginOf(**found);
    }
    return oParSection ? oParSection->TableType(name) : std::nullopt;
}

FieldList tsBaseSection::Fields()
{
    FieldList fields;
    AddOwnFields(*this, fields);
    // The parent adds its own ancestors in the same way, so the nearest section's fields come
    // first.
    if (oParSection)
        std::ranges::move(oParSection->Fields(), std::back_inserter(fields));
    return fields;
}

std::vector<ExpressionTable*> tsBaseSection::Tables()
{
    std::vector<ExpressionTable*> tables;
    AddOwnTables(*this, tables);
    if (oParSection)
        std::ranges::copy(oParSection->Tables(), std::back_inserter(tables));
    return tables;
}

std::vector<ExpressionVariable*> tsBaseSection::Variables()
{
    std::vector<ExpressionVariable*> variables;
    AddOwnVariables(*this, variables);
    return variables;
}

void tsBaseSection::AddOwnFields(const tsBaseSection& section, FieldList& fields)
{
    if (section.oDataSource)
        std::ranges::copy(section.oDataSource->Fields(), std::back_inserter(fields));
}

void tsBaseSection::AddOwnTables(const tsBaseSection& section, std::vector<ExpressionTable*>& tables)
{
    if (section.oDataSource)
        std::ranges::copy(section.oDataSource->Tables(), std::back_inserter(tables));
}

void tsBaseSection::AddOwnVariables(tsBaseSection& section, std::vector<ExpressionVariable*>& variables)
{
    // The pointers lead into aVars itself, and hold only until that list changes.
    for (tsVariable& variable : section.aVars)
        variables.push_back(&variable);
}

std::shared_ptr<const KnownNames> tsBaseSection::Names()
{
    const int pass = oTsReport.ValidationPass();
    // Pass 0 builds a new list at every call. Otherwise the list serves one pass: two calls in
    // pass 3 share it, and the first in pass 4 makes another.
    if (pass == 0 || !names_ || namesPass_ != pass) {
        names_ = std::make_shared<const KnownNames>(Fields(), Variables(),
                                                    oDataSource ? oDataSource->oPrimary.get() : nullptr);
        namesPass_ = pass;
    }
    return names_;
}

std::shared_ptr<ExpressionField> tsBaseSection::FieldNamed(const QString& displayName)
{
    return Names()->SharedField(displayName);
}

Block tsBaseSection::ExpBlk(const QString& text)
{
    // A blank text is no error and gives an empty block.
    if (IsBlankText(text))
        return {};
    const std::shared_ptr<const KnownNames> names = Names();
    const auto compileAndTry = [&] {
        Block block = CompileInArea(RewriteNames(text, *names), PrimaryArea());
        // This comes before the trial run, so the fields are noted even when that run fails.
        NoteNamedFields(block.Names(), PrimaryArea(), oTsReport.namedFields);
        try {
            block();
        } catch (const Error& error) {
            // A file that can't be read says nothing of the expression; the run reports the file.
            if (error.FileName.isEmpty())
                throw;
        }
        return block;
    };
    // An error that leaves the lambda also yields an empty block, so the result alone doesn't tell
    // a faulty text from a blank one.
    return Protected(compileAndTry).value_or(Block());
}

/// The work area of the primary table; 0 when the section has none.
int tsBaseSection::PrimaryArea() const
{
    return oDataSource && oDataSource->oPrimary ? oDataSource->oPrimary->nArea : 0;
}

void tsBaseSection::InitExpressions()
{
    // Variables may name the data source's fields, and its filter may name variables. The second pass
    // compiles the tables' expressions again and meets the same faults, so only it tells the user of them.
    {
        // The guard puts the former state back at the end of this scope, even after an error, so
        // the variables compile under the setting that the caller had.
        const bool suppressed = SetTessalyErrorSuppression(true);
        const auto restore = qScopeGuard([suppressed] { SetTessalyErrorSuppression(suppressed); });
        CompileDataExpressions(false);
    }
    VariablesInitExpressions(aVars, *this);
    CompileDataExpressions(true);
}

void tsBaseSection::CompileDataExpressions(bool withFilter)
{
    if (!oDataSource)
        return;
    SetTessalyState(Text::CompilingDataExpressions);
    oDataSource->InitExpressions(*this, withFilter);
}

void tsBaseSection::ExecuteExpressions()
{
    // The same order as in compiling: the source's expressions first, then the variables, which
    // may name its fields.
    if (oDataSource)
        oDataSource->ExecuteExpressions();
    VariablesExecuteExpressions(aVars);
}

tsVariable& tsBaseSection::AddVariable(const QString& name)
{
    // Appending may move the whole list in memory, which ends earlier references and the pointers
    // from Variables.
    tsVariable& variable = aVars.emplace_back(nID);
    variable.cName = name;
    // Positions count from 1, and the size already includes the new variable: the third one gets
    // 3.
    variable.nIniPos = static_cast<int>(aVars.size());
    return variable;
}

void tsBaseSection::RenumberVariables()
{
    // Closes the gaps that a change leaves: when the second of three variables is removed,
    // positions 1 and 3 become 1 and 2.
    int position = 0;
    for (tsVariable& variable : aVars)
        variable.nIniPos = ++position;
}

} // namespace tessaly
