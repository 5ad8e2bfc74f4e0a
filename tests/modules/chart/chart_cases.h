#pragma once

#include "harness/graphs.h"

#include <functional>
#include <vector>

namespace tessaly::test {

struct NamedKind {
    const char* name;
    GraphType type;
};

inline constexpr NamedKind allKinds[] = {
    {"Bars", GraphType::Bar},
    {"Stock bars", GraphType::BarStock},
    {"Lines", GraphType::Line},
    {"Stacked", GraphType::Stacked},
    {"Percentages", GraphType::StackedPercent},
    {"Pies", GraphType::Pie},
    {"Horizontal bars", GraphType::BarHorizontal},
    {"Horizontal stock bars", GraphType::BarStockHorizontal},
};

struct NamedRows {
    const char* name;
    GraphRows rows;
};

struct NamedSetting {
    const char* name;
    std::function<void(tsGraph&)> apply;
};

/// Three regions in four quarters.
GraphRows Quarters();
/// A week's opening, high, low and closing prices.
GraphRows Prices();
/// Whichever of the two suits the kind.
GraphRows UsualRows(GraphType type);

/// Data that a chart must survive: none, too much, all alike, below zero, out of all proportion.
std::vector<NamedRows> AwkwardRows();

/// Each changes the look of a straight bar graph of `Quarters`.
std::vector<NamedSetting> Variations();

/// Sets the kind, with the rows as its categories.
void MakeStraight(tsGraph& graph, GraphType type);

} // namespace tessaly::test
