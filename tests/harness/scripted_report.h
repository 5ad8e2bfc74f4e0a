#pragma once

#include "engine/printing/report_owner_protocol.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaly::test {

/// A report owner whose pages say "Page 1", "Page 2" and so on, with " of 3" when the device has counted
/// them. It seeks as a real report does, by drawing the pages on the way.
class ScriptedReport : public ReportOwnerProtocol {
public:
    explicit ScriptedReport(int pageCount) : pageCount(pageCount) {}

    int pageCount;

    /// The callbacks so far: "Start", "Seek 3", "Body 3", "End". Pages that were passed on a seek are left
    /// out.
    QStringList calls;

    /// Called before each page is drawn, on seeks too. It may raise an error or poll the device.
    std::function<void(PtrDevice&, int page)> beforePage;
    /// Called when the report has got ready for a page, which is where a real one changes the paper.
    std::function<void(PtrDevice&, int page)> preparePage;
    /// Called as the report starts, where a real one opens its tables. It may raise an error.
    std::function<void(PtrDevice&)> beforeStart;
    PrintAnswer startAnswer = PrintGoOn;

    PrintAnswer PrintStart(PtrDevice& device) override;
    int PrintSetPage(PtrDevice& device, int page) override;
    PrintAnswer PrintPageBody(PtrDevice& device, bool draw) override;
    void PrintEnd(PtrDevice& device) override;

private:
    PrintAnswer DrawNextPage(PtrDevice& device);

    int next_ = 1;
};

/// Writes a line in the top left corner of the page, or lower down.
void WriteLine(PtrDevice& device, const QString& text, int line = 0);

} // namespace tessaly::test
