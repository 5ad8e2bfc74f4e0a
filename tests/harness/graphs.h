#pragma once

#include "engine/graphs/graph.h"
#include "platform/graphics/recorded_page.h"

#include <QSize>
#include <QStringList>

#include <vector>

namespace tessaly::test {

/// Rows for a graph, without tables or expressions.
struct GraphRows {
    QStringList columns;
    QStringList labels;
    /// For each row the values of all columns, `depth` for each.
    std::vector<std::vector<double>> values;
    int depth = 1;
};

/// Gives the graph these columns and rows in place of those it has.
void Fill(tsGraph& graph, const GraphRows& rows);

/// What the graph draws into a box of that size at the page's corner.
RecordedPage Displayed(const tsGraph& graph, QSize size = {360, 240});

} // namespace tessaly::test
