#pragma once

#include "engine/datasources/data_source.h"
#include "engine/graphs/graph.h"
#include "engine/support/language.h"
#include "engine/support/texts/graphs.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace tessaly::test {

/// A graph in the body of the section, with a column for each of the expressions.
inline tsGraph& AddGraph(tsSection& section, const QString& label, const QStringList& values)
{
    auto& graph = AddObject<tsGraph>(FixedBand(section, BandType::Body, 250), {0, 0, 400, 240});
    graph.oAxisX->cGetLabel = label;
    for (const QString& value : values)
        graph.AddColumn({"Column " + QString::number(graph.Columns().size() + 1), {{value}}});
    return graph;
}

inline tsGraph& GraphOf(const ReportDocument& report)
{
    return dynamic_cast<tsGraph&>(*Band(*report.Sections().at(0), BandType::Body).aObjList.at(0));
}

/// Gives the graph data of its own, whose table is not open yet; saving and loading the report mends that.
inline tsDataSource& GiveOwnTable(tsGraph& graph, tsSection& holder, const QString& table)
{
    auto section = std::make_unique<tsBaseSection>(holder.oTsReport, &holder);
    UseTable(*section, table);
    graph.SetSection(std::move(section));
    return *graph.Section()->DataSource();
}

} // namespace tessaly::test
