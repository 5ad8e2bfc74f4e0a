/*
 * Registers the owner before the error callback, which looks owners up by handle.
 */
#include "engine/graphs/chart_object.h"

#include "engine/graphs/graph_callbacks.h"

namespace tessaly {

void ChartObject::Own(ChartOwner& owner)
{
    LLB_RegisterOwnerObject(handle_, owner);
    Set(ErrorCallback, &LLoCallBackError);
}

} // namespace tessaly
