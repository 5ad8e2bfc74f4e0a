#pragma once

#include <QString>

class QWidget;

namespace tessaly {

/// Opens the help at the topic of a context, or at its index for an empty one. The window that asks, a form
/// named for its table, may choose a part of that topic.
using HelpViewer = void (*)(QWidget* window, const QString& context);

/// Sets what answers requests for help, and answers what did so before.
HelpViewer SetHelpViewer(HelpViewer viewer);

/// What F1 does in a window. Nothing happens while there is no viewer.
void HelpRequest(QWidget* window, const QString& context);

} // namespace tessaly
