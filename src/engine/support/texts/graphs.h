/*
 * Numbers the errors and states of graphs and of the chart module that draws them.
 */
#pragma once

namespace tessaly::Text {

enum GraphText {
    BadGraphLabel = 4148,
    BadGraphValue = 4149,
    ChartModuleMissing = 4155,
    GraphNeedsChartModule = 4162,
    GraphRecordDamaged = 4163,

    // States
    CompilingGraph = 4150,
    // 4151, which neither the errors nor the states use, is NumericResult of the expressions.
    LoadingChartModule = 4152,
    UsingChartModule = 4153,
    DrawingGraph = 4154,
    ReadingGraph = 4161,

    NoSuchGraphColumn = 6950,

    // The charting component's own
    NoSuchChartProperty = 6951,
    WrongChartValue = 6952,
    ChartStreamDamaged = 6953,
};

} // namespace tessaly::Text
