#pragma once

#include "drawing/chart_data.h"
#include "drawing/easel.h"
#include "objects/node.h"

namespace tessaly::chart {

/// One drawing of a graph: what all parts of the picture need to know.
struct Chart {
    Chart(Node& graphNode, DeviceContext& context, const Edges& box);

    Node& graph;
    const GraphType type;
    const bool solid; ///< In 3-D.
    const bool filled;
    const bool showsValues;
    /// The size of ordinary text, of which all distances are multiples.
    const double em;
    const ChartData data;
    Easel easel;

    bool IsHorizontal() const
    {
        return type == GraphType::BarHorizontal || type == GraphType::BarStockHorizontal;
    }
    bool IsStacked() const { return type == GraphType::Stacked || type == GraphType::StackedPercent; }
    /// The distance between a text and what it names.
    double Gap() const { return 0.45 * em; }

    /// The direction of the depth in radians, and its size as a part of the usual; 0 when flat.
    double DepthAngle() const;
    double DepthRatio() const;

    /// The faces of a mark. Without the filled effect they are white, and only the outline has colour.
    SolidFinish FinishOf(const MarkStyle& style) const;
};

/// Draws the graph into the context and box that have been assigned to it.
void DrawChart(Node& graph);

} // namespace tessaly::chart
