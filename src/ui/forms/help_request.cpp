/*
 * Holds one viewer for the whole program; swapping it hands back the former, which a caller can
 * reinstate.
 */
#include "ui/forms/help_request.h"

#include <utility>

namespace tessaly {
namespace {

HelpViewer helpViewer = nullptr;

} // namespace

HelpViewer SetHelpViewer(HelpViewer viewer)
{
    return std::exchange(helpViewer, viewer);
}

void HelpRequest(QWidget* window, const QString& context)
{
    if (helpViewer)
        helpViewer(window, context);
}

} // namespace tessaly
