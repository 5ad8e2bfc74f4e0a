/*
 * Plays a report of pageCount pages for a print device. Seeking and printing share DrawNextPage,
 * which draws page next_ and moves it on.
 */
#include "harness/scripted_report.h"

#include "engine/printing/ptr_device.h"

namespace tessaly::test {

PrintAnswer ScriptedReport::PrintStart(PtrDevice& device)
{
    calls << "Start";
    if (beforeStart)
        beforeStart(device);
    return startAnswer;
}

int ScriptedReport::PrintSetPage(PtrDevice& device, int page)
{
    calls << QString("Seek %1").arg(page);
    if (pageCount == 0)
        return PrintEnded;
    // Going back means starting over. Going forward continues from next_: at 3, a seek to page 5
    // draws pages 3 and 4 and leaves page 5 prepared but undrawn.
    if (page == 1 || page <= device.CurrentPageNumber())
        next_ = 1;

    for (;;) {
        if (preparePage)
            preparePage(device, next_);
        device.ClearDC();
        if (next_ >= page)
            return page;
        const PrintAnswer answer = DrawNextPage(device);
        // A seek beyond the end stops at the last page: with three pages, a seek to 5 returns 3.
        // next_ is then 4, so PrintPageBody draws nothing more.
        if (answer != PrintGoOn)
            return answer == PrintEnded ? pageCount : PrintAbort;
    }
}

PrintAnswer ScriptedReport::PrintPageBody(PtrDevice& device, bool)
{
    calls << QString("Body %1").arg(device.CurrentPageNumber());
    return next_ > pageCount ? PrintEnded : DrawNextPage(device);
}

void ScriptedReport::PrintEnd(PtrDevice&)
{
    calls << "End";
}

PrintAnswer ScriptedReport::DrawNextPage(PtrDevice& device)
{
    if (beforePage)
        beforePage(device, next_);
    if (device.Quit())
        return PrintAbort;

    const int total = device.TotalPageCount();
    WriteLine(device, QString("Page %1").arg(next_) + (total ? QString(" of %1").arg(total) : QString()));
    return next_++ == pageCount ? PrintEnded : PrintGoOn;
}

void WriteLine(PtrDevice& device, const QString& text, int line)
{
    device.DeviceContext().TextOut(QPointF(0, 20 * line), text, {.across = TextAnchor::Top});
}

} // namespace tessaly::test
