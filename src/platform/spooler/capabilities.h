#pragma once

#include "platform/spooler/printers.h"

#include <QString>

namespace tessaly {

class PrintServer;

/// Every common paper, any size of the user's own, and one bin.
PrinterCapabilities BuiltInCapabilities(const QString& name);

/// What the queue says about itself. Where it says nothing, it is taken to be like the built-in printer.
PrinterCapabilities QueueCapabilities(PrintServer& server, const QString& queue);

} // namespace tessaly
