/*
 * Connects the engine to the charting component, whose functions are looked up by name at run
 * time. `BindChartComponent` loads the chart library and has `LLoRegister` bind the object library
 * and make the root; then the wrappers forward through the shared table of entries. `LLUnregister`
 * undoes it all, after which the wrappers do nothing again.
 */
#include "engine/graphs/chart_binding.h"

#include "engine/graphs/graph_callbacks.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/texts/graphs.h"
#include "platform/os/module.h"

#include <cstdlib>
#include <type_traits>
#include <utility>

namespace tessaly {
namespace {

constexpr QLatin1String objectLibraryName{"LLO32.DLL"};

/// Has no destructor, so that a host's graph may outlive the binding.
struct Entries {
    ChartEntry::New* oNew;
    ChartEntry::Del* oDel;
    ChartEntry::Copy* oCopy;
    ChartEntry::Access* oAccess;
    ChartEntry::Assign* oAssign;
    ChartEntry::Walk* oWalk;
    ChartEntry::DateTime2Value* bDateTime2Value;
    ChartEntry::Move* bMove;
    ChartEntry::Stabilize* bStabilize;
};

// `objectModule` can be set while `chartModule` is not, since a host may call `LLoRegister` by
// itself. The date and drawing entries are then still null.
Module chartModule;
Module objectModule;
Entries entries{};
ChartHandle rootObject = ChartHandle::None;

// The function type is deduced from the table's field, so that declaration alone decides how the
// address is called.
template <class Function>
void Resolve(Function*& entry, const Module& module, const char* name)
{
    entry = module.Entry<Function>(name);
}

// An entry that is null gives a default result: a null handle, an empty list or 0.
// `type_identity_t` keeps the arguments out of the deduction, so they convert to the entry's
// parameter types as in a direct call.
template <class Result, class... Parameters>
Result Call(Result (*entry)(Parameters...), std::type_identity_t<Parameters>... arguments)
{
    return entry ? entry(arguments...) : Result();
}

void ShowMissing(const QString& module)
{
    ShowError(Error(tsLangString(Text::ChartModuleMissing) + module), Suppression::NotOffered);
}

} // namespace

bool BindChartComponent(const QString& chartLibrary)
{
    if (chartModule)
        return true;

    SetTessalyState(Text::LoadingChartModule);
    // The module stays local until all is bound, so that after a failure `chartModule` is still
    // empty and the next call starts over. Loading must precede `LLoRegister`, which looks only
    // among the modules already in the process.
    Module module = Module::Load(chartLibrary);
    if (!module) {
        ShowMissing(chartLibrary);
        return false;
    }
    if (!LLoRegister())
        return false;

    Resolve(entries.bDateTime2Value, module, "bDateTime2Value");
    Resolve(entries.bMove, module, "bMove");
    Resolve(entries.bStabilize, module, "bStabilize");
    chartModule = std::move(module);
    return true;
}

bool ChartLibraryLoaded()
{
    return static_cast<bool>(chartModule);
}

bool LLoRegister()
{
    if (objectModule)
        return true;
    objectModule = Module::FindLoaded(objectLibraryName);
    if (!objectModule) {
        ShowMissing(objectLibraryName);
        return false;
    }

    Resolve(entries.oNew, objectModule, "oNew");
    Resolve(entries.oDel, objectModule, "oDel");
    Resolve(entries.oCopy, objectModule, "oCopy");
    Resolve(entries.oAccess, objectModule, "oAccess");
    Resolve(entries.oAssign, objectModule, "oAssign");
    Resolve(entries.oWalk, objectModule, "oWalk");
    // The root goes through the wrappers, so it must come after the lookups; with a null `oNew` it
    // would stay `None`.
    rootObject = oNew(ChartClass::Root, ChartHandle::None);
    oAssign(rootObject, ChartPropertyId::ErrorCallback, &LLoCallBackError);

    // Registered after the module was loaded, this runs before the module's own destructors.
    std::atexit(LLUnregister);
    return true;
}

bool LLiRegister()
{
    SetTessalyState(Text::LoadingChartModule);
    return LLoRegister();
}

void LLUnregister()
{
    // The order matters: the root is deleted while `oDel` can still be called, and the entries are
    // cleared before the modules go, so that a late call meets a null and not an address in
    // unloaded code. A second run finds nothing left to do.
    oDel(std::exchange(rootObject, ChartHandle::None));
    entries = {};
    chartModule = {};
    objectModule = {};
}

ChartHandle ChartRoot()
{
    return rootObject;
}

ChartHandle oNew(ChartClass kind, ChartHandle parent)
{
    return Call(entries.oNew, kind, parent);
}

void oDel(ChartHandle object)
{
    Call(entries.oDel, object);
}

ChartHandle oCopy(ChartHandle root, ChartHandle source, ChartCopy mode)
{
    return Call(entries.oCopy, root, source, mode);
}

ChartValue oAccess(ChartHandle object, ChartPropertyId property, int index)
{
    return Call(entries.oAccess, object, property, index);
}

void oAssign(ChartHandle object, ChartPropertyId property, const ChartValue& value, int index)
{
    Call(entries.oAssign, object, property, value, index);
}

std::vector<ChartHandle> oWalk(ChartHandle parent)
{
    return Call(entries.oWalk, parent);
}

double bDateTime2Value(const QString& text)
{
    return Call(entries.bDateTime2Value, text);
}

void bMove(ChartHandle graph)
{
    Call(entries.bMove, graph);
}

void bStabilize(ChartHandle graph)
{
    Call(entries.bStabilize, graph);
}

void LLB_RegisterOwnerObject(ChartHandle object, ChartOwner& owner)
{
    oAssign(object, ChartPropertyId::Owner, &owner);
}

void LLB_UnregisterOwnerObject(ChartHandle object)
{
    // The cast picks the pointer type that `LLB_GetOwnerObject` asks for; it answers null
    // afterwards, as for an object that never had an owner.
    oAssign(object, ChartPropertyId::Owner, static_cast<ChartOwner*>(nullptr));
}

ChartOwner* LLB_GetOwnerObject(ChartHandle object)
{
    return ChartProperty<ChartOwner*>(object, ChartPropertyId::Owner);
}

} // namespace tessaly
