/*
 * Draws a tab for each section, the background button and, if the tabs do not fit, two scroll
 * arrows, and turns mouse presses on them into commands. Places are worked out anew from the
 * sections and the bar's width whenever they are needed, so painting and hit testing agree. What
 * is stored is the number of scroll steps and the pressed button. The stored steps are read
 * through `Steps`, which cuts them to what the present width calls for.
 */
#include "designer/designsurface/tab_bar.h"

#include "designer/context/designer_context.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/section_designer.h"
#include "designer/structure/section_menu.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/language.h"
#include "engine/support/screen.h"
#include "engine/support/texts/report_window.h"
#include "ui/forms/artwork.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace tessaly {
namespace {

constexpr int tabsLeft = 20;
constexpr int titleMargin = 10;
constexpr int slant = 8;
constexpr int buttonSize = 16;
constexpr int scrollStep = 25;

/// Always measured in bold, so that the tabs stay in their places when another becomes current.
int TabWidth(const tsSection& section)
{
    // A title 60 pixels wide gives a tab of 60 + 20 + 1 = 81.
    return QFontMetrics(GetTSFont(true)).horizontalAdvance(section.AbstractName()) + 2 * titleMargin + 1;
}

// Builds a triangle from four columns, 1, 3, 5 and 7 pixels high, going away from the tip.
// Direction 1 points to the right, -1 to the left.
void PaintArrow(QPainter& painter, QPoint tip, int direction, const QColor& color)
{
    for (int column = 0; column < 4; ++column)
        painter.fillRect(tip.x() - direction * column, tip.y() - column, 1, 2 * column + 1, color);
}

} // namespace

tsTabBar::tsTabBar(DesignCanvas& canvas, QWidget* parent)
    : DesignerBar(canvas.Window(), parent), canvas_(canvas)
{
    setFixedHeight(thickness);
    // Without tracking, Qt reports moves only while a button is held down, and the cursor would
    // not change over the background button.
    setMouseTracking(true);
}

// Geometry

int tsTabBar::TabsWidth() const
{
    int total = 0;
    for (const tsSection* section : Report().Sections())
        total += TabWidth(*section);
    return total;
}

bool tsTabBar::HasScrollArrows() const
{
    // Measured as if there were no arrows, so the answer does not depend on how far the tabs are
    // scrolled.
    return tabsLeft + TabsWidth() > width() - thickness;
}

/// The fewest that bring the last tab's end to the left of the right arrow.
int tsTabBar::MostSteps() const
{
    // With tabs 400 wide in a bar of 300, 20 + 16 + 400 - 284 = 152 pixels are hidden. 152 / 25 is
    // 6, which leaves 2 of them covered, so the one added makes 7 steps.
    const int hidden = tabsLeft + buttonSize + TabsWidth() - (width() - buttonSize);
    return HasScrollArrows() ? hidden / scrollStep + 1 : 0;
}

int tsTabBar::Steps() const
{
    return std::min(steps_, MostSteps());
}

std::vector<QRect> tsTabBar::Tabs() const
{
    std::vector<QRect> tabs;
    // With arrows the first tab starts behind the left one, at 20 + 16 = 36, and after one step at
    // 11.
    int left = tabsLeft + (HasScrollArrows() ? buttonSize - Steps() * scrollStep : 0);
    // The width of the tab just added gives the start of the next, so neighbours touch without
    // overlapping.
    for (const tsSection* section : Report().Sections())
        left += tabs.emplace_back(left, 0, TabWidth(*section), height()).width();
    return tabs;
}

void tsTabBar::RevealCurrentTab()
{
    const int number = Report().SectionNo();
    // Section numbers start at 1; 0 would index before the first tab.
    if (number == 0 || !isVisible())
        return;
    // A function, because the tab's place changes with every step.
    const auto tab = [&] { return Tabs()[number - 1]; };
    steps_ = Steps();
    // The first loop scrolls on until the tab's end clears the right arrow, the second goes back
    // until its start clears the left one. The second has the last word, so a tab too wide for the
    // gap shows its beginning.
    while (steps_ < MostSteps() && tab().right() >= PlaceOf(Button::RightArrow).left())
        ++steps_;
    while (steps_ > 0 && tab().left() <= PlaceOf(Button::LeftArrow).right())
        --steps_;
    update();
}

int tsTabBar::SectionAt(int x) const
{
    const std::vector<QRect> tabs = Tabs();
    // Row 0 lies in every tab, so only the column decides. The slanted sides are not considered:
    // the whole rectangle counts.
    const auto hit = std::ranges::find_if(tabs, [x](const QRect& tab) { return tab.contains(x, 0); });
    return hit == tabs.end() ? 0 : static_cast<int>(hit - tabs.begin()) + 1;
}

tsTabBar::Button tsTabBar::ButtonAt(int x) const
{
    if (x <= buttonSize)
        return Button::Background;
    if (!HasScrollArrows())
        return Button::None;
    // The right arrow is tested first; what is left up to column 35 then goes to the left arrow,
    // including the gap from 17 to 19 in front of it.
    if (x >= PlaceOf(Button::RightArrow).left())
        return Button::RightArrow;
    return x <= PlaceOf(Button::LeftArrow).right() ? Button::LeftArrow : Button::None;
}

QRect tsTabBar::PlaceOf(Button button) const
{
    if (button == Button::Background)
        return {1, 1, buttonSize + 1, buttonSize};
    return {button == Button::LeftArrow ? tabsLeft : width() - buttonSize, 1, buttonSize, buttonSize};
}

bool tsTabBar::IsEnabled(Button button) const
{
    if (button == Button::Background) {
        const SectionDesigner* current = canvas_.Current();
        return current && current->OffersBackground();
    }
    return button == Button::LeftArrow ? Steps() > 0 : Steps() < MostSteps();
}

// Painting

void tsTabBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), faceColor);

    const bool arrows = HasScrollArrows();
    // Scrolled tabs run on beneath the arrows. The clip keeps them out of there, and has to be
    // lifted before the buttons are painted.
    if (arrows)
        painter.setClipRect(rect().adjusted(tabsLeft + buttonSize, 0, -buttonSize, 0));
    const std::vector<QRect> tabs = Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        PaintTab(painter, tabs[i], *Report().Sections()[i]);
    painter.setClipping(false);

    PaintButton(painter, Button::Background);
    if (arrows) {
        PaintButton(painter, Button::LeftArrow);
        PaintButton(painter, Button::RightArrow);
    }
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void tsTabBar::PaintTab(QPainter& painter, const QRect& tab, const tsSection& section) const
{
    const bool current = &section == Report().Section();
    const int left = tab.left();
    const int right = tab.right();
    const int bottom = tab.bottom();

    // The current tab differs by its bold title and by its light and dark edges, which change
    // places.
    painter.setPen(current ? shadeColor : Qt::white);
    painter.drawPolyline(QPolygon({{left + slant + 1, bottom}, {left + 1, 2}, {right - 1, 2}}));
    painter.setPen(current ? Qt::white : shadeColor);
    painter.drawPolyline(
        QPolygon({{right - 1, 2}, {right - slant - 1, bottom - 1}, {left + slant + 2, bottom - 1}}));
    painter.setPen(Qt::black);
    painter.drawLine(left, 1, left + slant, bottom);
    painter.drawLine(right - slant, bottom, right, 0);

    painter.setFont(GetTSFont(current));
    painter.drawText(tab, Qt::AlignCenter | Qt::TextSingleLine, section.AbstractName());
}

void tsTabBar::PaintButton(QPainter& painter, Button button) const
{
    const bool enabled = IsEnabled(button);
    // The background button stays down as long as the mode is on, an arrow only while it is
    // pressed.
    const bool sunken = button == Button::Background ? Report().lBkgndMode : button == pressed_;
    const QRect place = PlaceOf(button);
    // Three fills, each inside the one before: of the first only the right and bottom lines remain
    // visible, of the second the top and left ones. Swapping the two colors makes the button look
    // sunken.
    painter.fillRect(place, sunken ? Qt::white : shadeColor);
    painter.fillRect(place.adjusted(0, 0, -1, -1), sunken ? shadeColor : Qt::white);
    painter.fillRect(place.adjusted(1, 1, -1, -1), faceColor);

    const QRect face = sunken ? place.translated(1, 1) : place;
    if (button == Button::Background) {
        Artwork("tools/background")
            .paint(&painter, face, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        return;
    }
    const int direction = button == Button::LeftArrow ? -1 : 1;
    PaintArrow(painter, face.center() + QPoint(2 * direction, 0), direction,
               enabled ? Qt::black : shadeColor);
}

// The mouse

bool tsTabBar::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return DesignerBar::event(event);
    const auto& request = static_cast<const QHelpEvent&>(*event);
    const bool onButton = ButtonAt(request.x()) == Button::Background;
    // An empty text makes Qt hide a hint that is still showing.
    QToolTip::showText(request.globalPos(), onButton ? tsLangString(Text::BackgroundButtonHint) : QString(),
                       this);
    return true;
}

void tsTabBar::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    const Button button = ButtonAt(x);
    // A button goes before a tab, so a tab that is scrolled beneath an arrow cannot be hit through
    // it.
    const int sectionNo = button == Button::None ? SectionAt(x) : 0;

    if (event->button() == Qt::RightButton && sectionNo != 0)
        RightClick(sectionNo);
    else if (event->button() == Qt::LeftButton && button != Button::None)
        Press(button);
    else if (event->button() == Qt::LeftButton && sectionNo != 0 && sectionNo != Report().SectionNo())
        Report().SetSectionNo(sectionNo);
}

void tsTabBar::mouseMoveEvent(QMouseEvent* event)
{
    const bool onButton = ButtonAt(event->position().toPoint().x()) == Button::Background;
    setCursor(onButton && IsEnabled(Button::Background) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void tsTabBar::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    pressed_ = Button::None;
    update();
}

void tsTabBar::Press(Button button)
{
    if (!IsEnabled(button))
        return;
    pressed_ = button;
    // Counting from `Steps()` makes the first press take effect. With 9 stored and 4 possible, the
    // left arrow leads to 3; counting from 9 it would store 8, and nothing would move.
    if (button == Button::Background)
        Window().SetBackGroundMode(!Report().lBkgndMode);
    else
        steps_ = Steps() + (button == Button::LeftArrow ? -1 : 1);
    update();
}

void tsTabBar::RightClick(int sectionNo)
{
    const PtrDevice& printer = *Report().oPrinter;
    if (printer.InPreview() || printer.InPrint())
        return;
    // The menu is built for the current section, so the clicked one must become current first.
    if (sectionNo != Report().SectionNo())
        Report().SetSectionNo(sectionNo);
    if (tsSection* section = Report().Section())
        ShowMenuOptions(*DesignerOf(Report()), GetMenuOptions(*section, true));
}

} // namespace tessaly
