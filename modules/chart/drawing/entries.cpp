/*
 * Offers C callers a date conversion and two operations on a chart, which is found by its handle
 * through WithNode.
 */
#include "drawing/chart.h"
#include "objects/node.h"
#include "platform/runtime/date.h"

// What the chart library exports.

using namespace tessaly;
using namespace tessaly::chart;

extern "C" {

ChartEntry::DateTime2Value bDateTime2Value;
ChartEntry::Move bMove;
ChartEntry::Stabilize bStabilize;

double bDateTime2Value(const QString& text)
{
    const Date date = SToD(text);
    if (date.IsEmpty())
        return 0;
    const auto part = [&](int start) { return text.mid(start, 2).toInt(); };
    // Two digits each from positions 8, 10 and 12 give the time: 18, 30 and 00 add 18.5 / 24,
    // about 0.77, and missing digits add nothing.
    return date.JulianDay() + (part(8) + (part(10) + part(12) / 60.0) / 60) / 24;
}

void bMove(ChartHandle graph)
{
    WithNode(graph, [](Node& node) {
        if (const auto goTop = node.Get<ChartCallback::Notify>(Id::GraphGoTop))
            goTop(node.Handle());
    });
}

void bStabilize(ChartHandle graph)
{
    WithNode(graph, DrawChart);
}

} // extern "C"
