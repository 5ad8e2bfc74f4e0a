/*
 * Draws a strip of tabs and keeps track of the current one. AddPage fixes a tab's place once, and
 * TabRect turns it into the rectangle that painting, clicks and the range check share. Clicks and
 * arrow keys end in SetCurrentPage, which moves through RestorePage and calls PageChange only if
 * the current tab really changed.
 */
#include "ui/controls/tab_control.h"

#include "engine/support/errors.h"
#include "engine/support/screen.h"
#include "platform/graphics/color.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace tessaly {
namespace {

constexpr int gap = 2;
constexpr int captionMargin = 10;
constexpr int captionTop = 2;

} // namespace

tsTabControl::tsTabControl(QWidget* parent) : QWidget(parent)
{
    setFont(GetTSFont());
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
}

void tsTabControl::AddPage(const QString& caption)
{
    // A tab starts one gap after the end of the last. With captions 30 and 40 wide, the first lies
    // at 2 with width 30 + 2 * 10 = 50, the second at 2 + 50 + 2 = 54 with width 60.
    const int left = tabs_.empty() ? gap : tabs_.back().left + tabs_.back().width + gap;
    tabs_.push_back({caption, left, CalcTextWidth(caption) + 2 * captionMargin});
    if (current_ < 0)
        current_ = 0;
    update();
}

void tsTabControl::SetCurrentPage(int page)
{
    const int previous = current_;
    RestorePage(page);
    // The new page is already current here, so a handler that refuses it can call RestorePage with
    // the old one and is not called again.
    if (current_ != previous && PageChange)
        Contained([&] { PageChange(page); });
}

void tsTabControl::RestorePage(int page)
{
    // A page out of range has a null rectangle. The arrow keys rely on this: Left on the first tab
    // asks for -1, and nothing happens.
    if (TabRect(page).isNull())
        return;
    current_ = page;
    update();
}

QRect tsTabControl::TabRect(int page) const
{
    if (page < 0 || page >= std::ssize(tabs_))
        return {};
    return {tabs_[page].left, 0, tabs_[page].width, height()};
}

void tsTabControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int page = 0; page < std::ssize(tabs_); ++page) {
        if (TabRect(page).contains(event->pos()))
            SetCurrentPage(page);
    }
}

void tsTabControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        SetCurrentPage(current_ - 1);
    else if (event->key() == Qt::Key_Right)
        SetCurrentPage(current_ + 1);
    else
        QWidget::keyPressEvent(event);
}

void tsTabControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int page = 0; page < std::ssize(tabs_); ++page)
        DrawButton(painter, page);
}

void tsTabControl::DrawButton(QPainter& painter, int page) const
{
    const bool current = page == current_;
    const QRect tab = TabRect(page);
    QPalette edges;
    edges.setColor(QPalette::Light, Colors::White.ToQColor());
    edges.setColor(QPalette::Dark, Colors::Grey.ToQColor());
    qDrawShadePanel(&painter, tab.adjusted(0, 0, 1, 0), edges, current, 1,
                    current ? &palette().base() : &palette().button());

    painter.setPen(palette().color(current ? QPalette::Text : QPalette::ButtonText));
    painter.drawText(tab.adjusted(captionMargin, captionTop, 0, -captionTop),
                     Qt::AlignVCenter | Qt::TextDontClip, tabs_[page].caption);

    if (current && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = tab.adjusted(2, 2, -1, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace tessaly
