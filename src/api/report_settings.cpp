// What a host may change in a section before it prints the report.

#include "api/report.h"
#include "engine/printing/printer_settings.h"
#include "engine/support/errors.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

namespace tessaly {
namespace {

/// The answer of a section's method, or an empty one when there is no section or the method fails.
template <class Method, class... Arguments>
auto Ask(tsSection* section, Method method, const Arguments&... arguments)
{
    using Result = std::invoke_result_t<Method, tsSection&, const Arguments&...>;
    // Tested before the call, which dereferences the section. `Result{}` gives false, 0 or an
    // empty text, depending on what the method returns.
    if (!section)
        return Result{};
    // A method that fails gives the same answer as a missing section, so a caller cannot tell the
    // two apart by the result.
    return Contained([&] { return std::invoke(method, *section, arguments...); }).value_or(Result{});
}

// The one field changes, and nothing else: the sections that this one triggers and that print on its page
// take that page when they print. Only the background band follows, as it covers the printable page, so
// that the file reads back as it is saved.

template <class T>
bool Store(tsSection* section, T tsSection::*field, T value)
{
    if (!section)
        return false;
    // The value is stored as given, so true tells only that the section exists. `T` is deduced
    // from both the field and the value, which must therefore agree exactly: a double field does
    // not take an int here.
    section->*field = value;
    // Has to follow the assignment, since the band is fitted to the page as it now is.
    section->FitBackgroundToPage();
    return true;
}

bool StoreMargin(tsSection* section, PrinterSettings::Margin side, double inches)
{
    if (!section)
        return false;
    // The side is the index into the section's margins; the other three keep their values.
    section->aMargins[side] = inches;
    section->FitBackgroundToPage();
    return true;
}

} // namespace

// With a title as section 1, a section inside its frames as 2 and the first body section as 3, the
// default 0 turns the page of section 3. To reach the title, the host must pass 1.
bool TsReport::SetLandscape(bool landscape, int section)
{
    return Store(_GetSection(section), &tsSection::lLandscape, landscape);
}

// In a report of three sections, a call for section 5 finds none, changes nothing and answers
// false.
bool TsReport::SetPaperSize(int paper, int section)
{
    return Store(_GetSection(section), &tsSection::nPaperSize, paper);
}

bool TsReport::SetPaperBin(int bin, int section)
{
    return Store(_GetSection(section), &tsSection::nPaperBin, bin);
}

// The parameter is a double, so a host's `11` is converted before it reaches `Store` and matches
// the type of the field.
bool TsReport::SetPaperLength(double inches, int section)
{
    return Store(_GetSection(section), &tsSection::nPaperLength, inches);
}

bool TsReport::SetPaperWidth(double inches, int section)
{
    return Store(_GetSection(section), &tsSection::nPaperWidth, inches);
}

bool TsReport::SetTopMargin(double inches, int section)
{
    return StoreMargin(_GetSection(section), PrinterSettings::Top, inches);
}

bool TsReport::SetLeftMargin(double inches, int section)
{
    return StoreMargin(_GetSection(section), PrinterSettings::Left, inches);
}

bool TsReport::SetBottomMargin(double inches, int section)
{
    return StoreMargin(_GetSection(section), PrinterSettings::Bottom, inches);
}

bool TsReport::SetRightMargin(double inches, int section)
{
    return StoreMargin(_GetSection(section), PrinterSettings::Right, inches);
}

QString TsReport::GetFilterExpression(int section) const
{
    return Ask(_GetSection(section), &tsSection::FilterExpression);
}

// False may mean that there is no such section, that it has no data source, or that the call
// failed with an error, which has then been shown.
bool TsReport::SetFilterExpression(const QString& filter, int section)
{
    return Ask(_GetSection(section), &tsSection::SetFilterExpression, filter);
}

QString TsReport::GetSeekExpression(int section) const
{
    return Ask(_GetSection(section), &tsSection::SeekExpression);
}

bool TsReport::SetSeekExpression(const QString& seek, int section)
{
    return Ask(_GetSection(section), &tsSection::SetSeekExpression, seek);
}

QString TsReport::GetWhileExpression(int section) const
{
    return Ask(_GetSection(section), &tsSection::WhileExpression);
}

bool TsReport::SetWhileExpression(const QString& condition, int section)
{
    return Ask(_GetSection(section), &tsSection::SetWhileExpression, condition);
}

// A missing section gives 0 too, so 0 alone does not prove that the section was asked.
int TsReport::GetStartRec(int section) const
{
    return Ask(_GetSection(section), &tsSection::StartRecord);
}

bool TsReport::SetStartRec(int record, int section)
{
    return Ask(_GetSection(section), &tsSection::SetStartRecord, record);
}

bool TsReport::SetSortOrder(const QString& order, bool unique, int section)
{
    // The section's method takes the text and the flag in this order; the section number is used
    // up by the lookup and not passed on.
    return Ask(_GetSection(section), &tsSection::SetSortOrder, order, unique);
}

QString TsReport::GetSortOrderText(int section) const
{
    return Ask(_GetSection(section), &tsSection::SortOrderText);
}

bool TsReport::GetSortOrderUnique(int section) const
{
    return Ask(_GetSection(section), &tsSection::SortOrderUnique);
}

bool TsReport::SetIndex(const QString& indexFile, const QString& tag, int section)
{
    return Ask(_GetSection(section), &tsSection::SetIndex, indexFile, tag);
}

int TsReport::GetVariableCount(int section) const
{
    return Ask(_GetSection(section), &tsSection::VariableCount);
}

// Unlike in the other methods the section comes first and has no default: `GetVariableName(0, 1)`
// asks for the first variable of the first section that is not a title, while `GetVariableName(1,
// 0)` asks section 1 for position 0.
QString TsReport::GetVariableName(int section, int position) const
{
    return Ask(_GetSection(section), &tsSection::GetVariableName, position);
}

Value TsReport::GetVariableValue(const QString& name, int section) const
{
    return Ask(_GetSection(section), &tsSection::GetVariableValue, name);
}

bool TsReport::SetVariableValue(const QString& name, const Value& value, int section)
{
    return Ask(_GetSection(section), &tsSection::SetVariableValue, name, value);
}

QString TsReport::GetVarInitExpression(const QString& name, int section) const
{
    return Ask(_GetSection(section), &tsSection::GetVarInitExpression, name);
}

QString TsReport::GetVarUpdateExpression(const QString& name, int section) const
{
    return Ask(_GetSection(section), &tsSection::GetVarUpdateExpression, name);
}

bool TsReport::SetVarInitExpression(const QString& name, const Value& expression, int section)
{
    // The Value goes on unchanged, and the section's method tells a text from a block.
    return Ask(_GetSection(section), &tsSection::SetVarInitExpression, name, expression);
}

bool TsReport::SetVarUpdateExpression(const QString& name, const Value& expression, int section)
{
    return Ask(_GetSection(section), &tsSection::SetVarUpdateExpression, name, expression);
}

QString TsReport::ExpressionBuilder(QWidget* owner, const QString& caption, const QString& expression,
                                    const ExpressionBuilderOptions& options, int section)
{
    tsSection* const scope = _GetSection(section);
    // `Ask` would answer an empty text here. A host that assigns the answer back to its own
    // variable would then lose the expression, so it is returned as it came.
    if (!scope)
        return expression;
    // An error while editing also falls back to the expression passed in.
    return Contained([&] { return scope->ExpressionBuilder(owner, caption, expression, options); })
        .value_or(expression);
}

bool TsReport::SetTableAttributes(const QString& tableName, const TableAttributes& attributes)
{
    // `any_of` stops at the first section that answers true. If sections 2 and 3 both use the
    // table, 2 is redirected and 3 is not asked. An error in one section counts as false, so the
    // search goes on with the next; a report without sections answers false.
    return std::ranges::any_of(Sections(), [&](tsSection* section) {
        return Ask(section, &tsSection::SetTableAttributes, tableName, attributes);
    });
}

bool TsReport::SetSQLConnection(std::shared_ptr<SQLConnection> connection)
{
    // Refused before the list is touched, so no empty entry gets into it.
    if (!connection)
        return false;
    // The pointer is moved from here, so `connection` must not be used after this line.
    aSQLConnections.AddHostConnection(std::move(connection));
    return true;
}

} // namespace tessaly
