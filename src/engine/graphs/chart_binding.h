#pragma once

#include "engine/graphs/chart_contract.h"

#include <QString>

#include <variant>
#include <vector>

// The only way to the charting component. While it is not bound, and for the handle `None`, the wrappers do
// nothing and answer empty values.

namespace tessaly {

/// Loads the component unless that has been done. False after telling the user which module is missing; the
/// next call tries again.
bool BindChartComponent(const QString& chartLibrary = "LLB32.DLL");
bool ChartLibraryLoaded();

/// Binds the object library, which must be in the process already, and makes the root object.
bool LLoRegister();
/// The same for hosts, with the state that an error dialog names.
bool LLiRegister();
/// Deletes all objects and unloads the component. It runs by itself when the library is unloaded.
void LLUnregister();

/// The parent of all graphs and streams.
ChartHandle ChartRoot();

/// A new graph or empty stream below the root, or a new last column of a graph.
ChartHandle oNew(ChartClass kind, ChartHandle parent);
/// Deletes what `oNew` or `oCopy` has made, with all below it.
void oDel(ChartHandle object);
/// A new stream or graph; `None` when that fails. A stream that is empty or not the component's own gives a
/// graph with default settings.
ChartHandle oCopy(ChartHandle root, ChartHandle source, ChartCopy mode);
/// The index, from 0, is that of a column or of a stream's block.
ChartValue oAccess(ChartHandle object, ChartPropertyId property, int index = 0);
void oAssign(ChartHandle object, ChartPropertyId property, const ChartValue& value, int index = 0);
/// What has been made below the object: the root's graphs and streams, or a graph's columns.
std::vector<ChartHandle> oWalk(ChartHandle parent);

/// The days that stand for a moment, written YYYYMMDDhhmmss, on an axis; 0 for the empty date.
double bDateTime2Value(const QString& text);
/// Takes the graph to its first row.
void bMove(ChartHandle graph);
/// Draws the graph into the device context and the box that have been assigned to it.
void bStabilize(ChartHandle graph);

/// `oAccess` for a property whose type is known.
template <class Type>
Type ChartProperty(ChartHandle object, ChartPropertyId property, int index = 0)
{
    const ChartValue value = oAccess(object, property, index);
    const Type* content = std::get_if<Type>(&value);
    return content ? *content : Type{};
}

void LLB_RegisterOwnerObject(ChartHandle object, ChartOwner& owner);
void LLB_UnregisterOwnerObject(ChartHandle object);
ChartOwner* LLB_GetOwnerObject(ChartHandle object);

} // namespace tessaly
