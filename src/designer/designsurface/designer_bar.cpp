/*
 * Works out the tick marks of a scale and holds what the bars around the canvas have in common.
 * ScaleTicks depends on its arguments alone. DesignerBar reads the report through the window at
 * each call, and its event handler is the single place where errors from the handlers beneath it
 * are caught.
 */
#include "designer/designsurface/designer_bar.h"

#include "designer/context/designer_context.h"
#include "engine/model/report_document.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/screen.h"
#include "engine/support/texts/report_window.h"

#include <algorithm>

namespace tessaly {

// With 38 pixels per unit and an extent of 30, the ticks fall at 0, 10, 19 and 29; the next one,
// at 38, ends the loop. An extent of zero or less gives no ticks.
std::vector<ScaleTick> ScaleTicks(int pixelsPerUnit, int extent)
{
    constexpr int lengths[] = {8, 4, 6, 4};
    std::vector<ScaleTick> ticks;
    // The loop ends only because the offset grows, hence the floor of one pixel per unit.
    for (int quarter = 0;; ++quarter) {
        // Each is rounded on its own, so the whole units never drift.
        const int offset = (quarter * std::max(pixelsPerUnit, 1) + 2) / 4;
        if (offset >= extent)
            return ticks;
        ticks.push_back({offset, lengths[quarter % 4], quarter % 4 == 0 ? quarter / 4 : -1});
    }
}

DesignerBar::DesignerBar(DesignerContext& window, QWidget* parent) : QWidget(parent), window_(window)
{
    // Qt no longer clears the background first, so a derived bar has to paint its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The sub-window would take a click that it gets to hear of for one on its own frame.
    setAttribute(Qt::WA_NoMousePropagation);
    // Right clicks reach the bar as plain mouse events and are not passed to the parent as menu
    // requests.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFont(GetTSFont());
}

ReportDocument& DesignerBar::Report() const
{
    return window_.Report();
}

std::vector<PopUpItem> DesignerBar::UnitItems() const
{
    const auto item = [this](bool metric, TextId caption, TextId description) {
        return PopUpItem{.caption = tsLangString(caption),
                         .command = [this, metric] { window_.SetMetric(metric); },
                         .checked = Report().lMetric == metric,
                         .description = tsLangString(description)};
    };
    return {item(true, Text::UnitCentimetres, Text::UnitCentimetresHint),
            item(false, Text::UnitInches, Text::UnitInchesHint)};
}

bool DesignerBar::event(QEvent* event)
{
    // An event whose handler raised an error counts as handled.
    return Contained([&] { return QWidget::event(event); }).value_or(true);
}

} // namespace tessaly
