/*
 * Holds the choice of the section that feeds the graph, and puts it into the graph at the end. A
 * newly defined section is owned here and goes before the graph's own one until `Finish` hands it
 * over or destroys it. The graph is marked as being in design while this object lives.
 */
#include "designer/graphwizard/edited_graph.h"

#include "designer/datasourcedesign/select_source.h"
#include "engine/graphs/graph.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"

#include <QScopeGuard>

#include <utility>

namespace tessaly {

EditedGraph::EditedGraph(tsSection& current, tsGraph& graph)
    : oSample(graph), oCurrentSection(current), lUseCurrent(!graph.Section())
{
    oSample.lInDesign = true;
}

EditedGraph::~EditedGraph()
{
    oSample.lInDesign = false;
}

tsBaseSection* EditedGraph::DefinedSection() const
{
    return newSection_ ? newSection_.get() : oSample.Section();
}

tsBaseSection& EditedGraph::ActiveSection() const
{
    // There is a defined section whenever the flag is off: it starts off only if the graph has
    // one, and `UseDefined` clears it only after one exists.
    return lUseCurrent ? oCurrentSection : *DefinedSection();
}

void EditedGraph::UseDefined(QWidget* owner)
{
    if (!DefinedSection()) {
        auto section = std::make_unique<tsBaseSection>(oCurrentSection.oTsReport, &oCurrentSection);
        if (!SelectSource(*section, owner))
            return;
        newSection_ = std::move(section);
    }
    lUseCurrent = false;
}

void EditedGraph::Resample()
{
    tsBaseSection& section = ActiveSection();
    if (!lUseCurrent) {
        section.PrepareData(true);
        section.InitExpressions();
    }
    oSample.SampleFrom(section);
}

void EditedGraph::Finish(bool accepted)
{
    // If neither case applies, the graph keeps the section it had.
    if (accepted && lUseCurrent)
        oSample.SetSection(nullptr);
    else if (accepted && newSection_)
        oSample.SetSection(std::move(newSection_));
    newSection_.reset();

    // The blocks may belong to a section that is gone now. The pages have told what does not compile.
    const auto restore =
        qScopeGuard([before = SetTessalyErrorSuppression(true)] { SetTessalyErrorSuppression(before); });
    Protected([this] { return oSample.InitExpressions(oCurrentSection); });
}

} // namespace tessaly
