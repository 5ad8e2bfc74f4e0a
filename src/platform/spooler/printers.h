#pragma once

#include "platform/spooler/dev_mode.h"
#include "platform/spooler/paper.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

struct BinRow {
    QString name;
    int number = 0;
    QByteArray keyword; ///< What the print server calls it; empty leaves the choice to the printer.
};

/// What a printer offers.
struct PrinterCapabilities {
    std::vector<PaperRow> papers;
    std::vector<BinRow> bins;
    Dimension smallestPaper = letterDimension;
    Dimension largestPaper = letterDimension;
    int dotsPerInchX = 600;
    int dotsPerInchY = 600;
    DevMode ownSettings; ///< How the printer is set up until somebody changes it.

    const PaperRow* FindPaper(int number) const;
    const PaperRow* FindForm(const QString& formName) const;
    const BinRow* FindBin(int number) const;
};

/// The printer that is always there. It writes a PDF file.
DevNames BuiltInPrinter();
bool IsBuiltInPrinter(const QString& name);

/// The queues of the print server, then the built-in printer. A server that cannot be reached at once has no
/// queues. This answer and the next two are remembered for a few seconds.
std::vector<DevNames> InstalledPrinters();
/// The user's or the server's default queue, else the built-in printer.
DevNames DefaultPrinter();
/// Null when no printer has that name.
std::shared_ptr<const PrinterCapabilities> CapabilitiesOf(const QString& name);

/// The installed printer of that name, whatever its case and the blanks around it.
std::optional<DevNames> FindPrinter(const QString& name);

/// Makes the next question go to the print server again.
void ForgetPrinters();

} // namespace tessaly
