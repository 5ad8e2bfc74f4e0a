/*
 * Fills a graph by giving it code blocks that look up the row being fetched, then fetching until
 * every row is in; a graph can also be drawn onto a recorded page.
 */
#include "harness/graphs.h"

#include "platform/graphics/device_context.h"

#include <memory>

namespace tessaly::test {

void Fill(tsGraph& graph, const GraphRows& rows)
{
    while (!graph.Columns().empty())
        graph.DeleteColumn(1);

    // Each block gives the value of the row that is being fetched.
    const auto shared = std::make_shared<const GraphRows>(rows);
    // Asked anew at each fetch. The blocks share a copy of the rows, but refer to the graph
    // itself.
    const auto row = [&graph] { return static_cast<std::size_t>(graph.LastRec()); };
    std::size_t place = 0;
    for (const QString& title : rows.columns) {
        ColInfo info{title};
        // With a depth of 2, the second column reads places 2 and 3 of each row.
        for (int value = 0; value < rows.depth; ++value, ++place)
            info.values.push_back({"0", [shared, row, place] { return shared->values.at(row()).at(place); }});
        graph.AddColumn(info);
    }
    graph.oAxisX->SetAxisInfo({"''", [shared, row] { return shared->labels.value(row()); }});

    graph.Zap();
    while (row() < rows.values.size())
        graph.Fetch();
}

RecordedPage Displayed(const tsGraph& graph, QSize size)
{
    RecordedPage page;
    DeviceContext context(page);
    graph.Display(context, {0, 0, size.width(), size.height()});
    return page;
}

} // namespace tessaly::test
