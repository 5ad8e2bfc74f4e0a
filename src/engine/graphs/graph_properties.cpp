/*
 * Switches the 3-D effect of the graph and its walls together, replacing any angle and depth set
 * before.
 */
#include "engine/graphs/graph_properties.h"

namespace tessaly {

void GraphProperties::SetEffect3d(bool on)
{
    constexpr int usualAngle = 38;
    constexpr int usualDepth = 38;

    Set(GraphEffect3d, on);
    SetAngleZToX(on ? usualAngle : 0);
    SetRatioZToX(on ? usualDepth : 0);
    SetSideXYEffect3d(on);
    SetSideZYEffect3d(on);
    SetSideZXEffect3d(on);
}

} // namespace tessaly
