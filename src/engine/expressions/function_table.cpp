/*
 * Keeps the list of function signatures that expressions may use, and the libraries that add to
 * it. `InittsFunctionLibraries` starts from the built-in list and then loads each library named in
 * the settings, which appends its own signatures. The list and the loaded libraries are shared by
 * the whole process, and `AxittsFunctionLibraries` lets the libraries go again.
 */
#include "engine/expressions/function_table.h"

#include "engine/support/errors.h"
#include "engine/support/settings.h"
#include "platform/os/module.h"
#include "platform/runtime/functions.h"

#include <iterator>
#include <memory>
#include <vector>

namespace tessaly {

namespace {

// The letters in brackets are the usual xBase type letters: c for text, n for a number, d for a
// date, l for a logical value, x for any type. Several together allow a choice, as in
// "Max(nd,nd)". The array only lists the functions; an entry added here does not define one.
constexpr const char* builtInSignatures[] = {"Abs(n)",
                                             "AddressBlk(c,c,c,c,c,c)",
                                             "Alltrim(c)",
                                             "Asc(c)",
                                             "At(c,c)",
                                             "AtNoCase(c,c)",
                                             "AtLineNum(c,c)",
                                             "AtLineNoCase(c,c)",
                                             "CDOW(d)",
                                             "Ceiling(n)",
                                             "Chr(n)",
                                             "CMonth(d)",
                                             "Cosine(n)",
                                             "Cotangent(n)",
                                             "CTOD(c)",
                                             "Day(d)",
                                             "Descend(c)",
                                             "DOW(d)",
                                             "DTOC(d)",
                                             "DTOS(d)",
                                             "ElapsedTime(c,c)",
                                             "Empty(x)",
                                             "GroupMembers(n)",
                                             "HardCR(c)",
                                             "HoursBetween(d,c,d,c)",
                                             "iif(l,x,x)",
                                             "InExport()",
                                             "InPreview()",
                                             "InPrint()",
                                             "Integer(n)",
                                             "IsAlpha(c)",
                                             "IsBetween(n,n,n)",
                                             "IsDigit(c)",
                                             "IsLower(c)",
                                             "IsUpper(c)",
                                             "Left(c,n)",
                                             "Len(c)",
                                             "Log(n)",
                                             "Lower(c)",
                                             "LTrim(c)",
                                             "Max(nd,nd)",
                                             "MakeDate(n,n,n)",
                                             "MakeTime(n,n,n)",
                                             "MemoLine(c,n,n,n,l)",
                                             "MemoTran(c,c,c)",
                                             "Min(nd,nd)",
                                             "MLCount(c,n,n,l)",
                                             "Modulus(n,n)",
                                             "MinutesBetween(d,c,d,c)",
                                             "Month(d)",
                                             "Num2CDOW(n)",
                                             "Num2CMonth(n)",
                                             "NumTrim(n)",
                                             "OccursIn(c,c)",
                                             "Pad(cdn,n,c)",
                                             "Padc(cdn,n,c)",
                                             "Padl(cdn,n,c)",
                                             "Padr(cdn,n,c)",
                                             "Power(n,n)",
                                             "PgCount()",
                                             "PgNo()",
                                             "Properize(c)",
                                             "Rand(n)",
                                             "RAt(c,c)",
                                             "Replicate(c,n)",
                                             "Right(c,n)",
                                             "Round(n,n)",
                                             "TsEOF()",
                                             "TsSectionEOF()",
                                             "TsSQLCol(n)",
                                             "Sec2Days(n)",
                                             "Sine(n)",
                                             "Space(n)",
                                             "SqRt(n)",
                                             "SQLTimeStamp2Date(cTimeStamp)",
                                             "Str(n,n,n)",
                                             "StrTran(c,c,c,n,n)",
                                             "Stuff(c,n,n,c)",
                                             "SubStr(c,n,n)",
                                             "Tangent(n)",
                                             "Time()",
                                             "Today()",
                                             "Trim(c)",
                                             "Upper(c)",
                                             "Val(c)",
                                             "ValType(x)",
                                             "Year(d)"};

/// The functions are withdrawn before their module is unloaded.
struct FunctionLibrary {
    // Members are destroyed in reverse order, so the module must stay above `functions`. The other
    // way round, its code would be gone while its functions were still registered.
    Module module;
    std::unique_ptr<FunctionGroup> functions;
};

QStringList& Signatures()
{
    // Created on first use, so it is ready even for code that runs during static initialisation.
    static QStringList signatures;
    return signatures;
}

std::vector<FunctionLibrary>& aFunctionLibs()
{
    // Owns the libraries: removing an element withdraws its functions and unloads its module.
    // Those still here at exit go with the other statics, after `main` has ended.
    static std::vector<FunctionLibrary> libraries;
    return libraries;
}

void LoadFunctionLibrary(const QString& name)
{
    // Until it is moved into the shared list, the library belongs to this local variable, so each
    // early return unloads it again.
    FunctionLibrary library{Module::Load(name, WorkingDirectory())};
    // The name must match the library's export exactly. The type comes from the declared
    // prototype, so a change to that declaration also changes how the export is called here.
    const auto list = library.module.Entry<decltype(tsFunctionList)>("tsFunctionList");
    if (!list)
        return;

    QStringList signatures;
    // This runs the library's own code, and an error raised there ends here, so one bad library
    // does not keep the others from loading.
    Protected([&] {
        // The group must have called the function by the time it is constructed, since the check
        // below relies on `signatures` being filled.
        library.functions = std::make_unique<FunctionGroup>([&] {
            // A null pointer ends the list, and a null list counts as empty. The texts are copied,
            // so the table does not depend on the module's memory.
            for (const char* const* signature = list(); signature && *signature; ++signature)
                signatures.append(QString::fromUtf8(*signature));
        });
    });
    // A library that names no functions is not kept.
    if (signatures.isEmpty())
        return;
    // Built-in functions come first, then those of the libraries in the order of the settings.
    // Equal signatures are not merged.
    Signatures().append(signatures);
    aFunctionLibs().push_back(std::move(library));
}

} // namespace

const QStringList& aFunctionTable()
{
    // This is the live list, not a copy: its content changes when the libraries are initialised
    // again, and it is empty before the first time.
    return Signatures();
}

void _InittsFunctionArray()
{
    // Replaces the whole list, including what libraries have added, so it has to run before they
    // are loaded.
    Signatures() = QStringList(std::begin(builtInSignatures), std::end(builtInSignatures));
}

int InittsFunctionLibraries()
{
    // Letting go of the old libraries and resetting the list first allows a repeated call: it
    // starts afresh instead of listing functions twice.
    AxittsFunctionLibraries();
    _InittsFunctionArray();
    for (const tsIniFileSpec::Entry& entry : Settings().GetSection(QStringLiteral("FunctionLibs")))
        LoadFunctionLibrary(entry.value);
    // Counts the libraries kept, not the settings' entries: of three entries, one without
    // `tsFunctionList` leaves 2.
    return static_cast<int>(aFunctionLibs().size());
}

void AxittsFunctionLibraries()
{
    // Touches only the libraries. Their signatures stay in the table until `_InittsFunctionArray`
    // resets it.
    aFunctionLibs().clear();
}

} // namespace tessaly
