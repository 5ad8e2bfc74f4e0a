#pragma once

class QWidget;

namespace tessaly {

class tsGraph;
class tsSection;

/// Lets the user edit a graph that stands, or is about to stand, in `section`. True after OK, when the caller
/// is to mark the report changed; false after Cancel, and at once without the charting component.
///
/// The graph itself is edited, and Cancel takes back only the choice of a data source. Either way the graph
/// ends up compiled, with one row to show.
bool GraphWizard(QWidget* owner, tsSection& section, tsGraph& graph);

/// Registers this folder's forms.
void RegisterGraphWizard();

} // namespace tessaly
