#pragma once

#include <memory>

class QWidget;

namespace tessaly {

class tsBaseSection;
class tsGraph;
class tsSection;

/// What the wizard's pages share: the graph, and the choice of the section that gives it its rows.
/// A section that is defined here reaches the graph only with `Finish`.
class EditedGraph {
public:
    EditedGraph(tsSection& current, tsGraph& graph);
    ~EditedGraph();

    tsGraph& oSample;
    tsSection& oCurrentSection; ///< The one that the graph stands in.

    bool UsesCurrent() const { return lUseCurrent; }
    /// The section in which expressions are compiled, and which gives the sample its row.
    tsBaseSection& ActiveSection() const;

    /// A defined section is kept until the end, in case the user goes back to it.
    void UseCurrent() { lUseCurrent = true; }
    /// Asks for a table when there is no defined section yet. After a cancel nothing has changed.
    void UseDefined(QWidget* owner);

    /// Compiles the graph in the active section, shows what fails, and fetches a row.
    void Resample();

    /// Puts the choice into force or drops it, and destroys a section that the graph is left without.
    void Finish(bool accepted);

private:
    tsBaseSection* DefinedSection() const;

    std::unique_ptr<tsBaseSection> newSection_;
    bool lUseCurrent;
};

} // namespace tessaly
