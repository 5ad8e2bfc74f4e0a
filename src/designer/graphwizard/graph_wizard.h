#pragma once

class QWidget;

namespace tessaly {

class tsGraph;
class tsSection;

/// How the wizard ended. After `Changed` the caller is to mark the report changed.
enum class GraphWizardOutcome {
    Cancelled, ///< also at once without the charting component
    Unchanged, ///< OK, and the graph would be saved as it was
    Changed,   ///< OK, and the graph would be saved otherwise
};

/// Lets the user edit a graph that stands, or is about to stand, in `section`.
///
/// The graph itself is edited, and Cancel takes back only the choice of a data source. Either way the graph
/// ends up compiled, with one row to show.
GraphWizardOutcome GraphWizard(QWidget* owner, tsSection& section, tsGraph& graph);

/// Registers this folder's forms.
void RegisterGraphWizard();

} // namespace tessaly
