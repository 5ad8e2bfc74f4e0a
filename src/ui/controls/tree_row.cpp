/*
 * Works out where the picture, text and attribute box of one tree row lie, and draws the lines
 * around them. The constructor derives the shared left edge and middle line from the row's area
 * and the node's level; the other methods only add to these. Neighbouring rows draw their own
 * pieces, which join because they use the same columns.
 */
#include "ui/controls/tree_row.h"

#include "ui/controls/hlb_item.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace tessaly {
namespace {

constexpr int boxRadius = 4;
constexpr int signRadius = 2;

/// Lines are filled rectangles, which stay crisp and meet exactly at any device pixel ratio.
void DrawLine(QPainter& painter, QPoint from, QPoint to, const QPalette& palette)
{
    painter.fillRect(QRect(from, to), palette.text());
}

} // namespace

// With a cell 16 wide, an area starting at 0 and a node of level 2, the picture starts at 0 + 8 +
// 2 * 16 = 40. The node is kept by reference and must outlive the row.
TreeRow::TreeRow(const tsHLB_Item& node, const QRect& area, QSize cell, const QFontMetrics& metrics)
    : node_(node),
      area_(area),
      step_(cell.width()),
      pictureHeight_(cell.height()),
      textHeight_(metrics.height()),
      pictureLeft_(area.left() + step_ / 2 + node.nLevel * step_),
      middle_(area.top() + area.height() / 2)
{
}

QRect TreeRow::Picture() const
{
    return {pictureLeft_, area_.top() + (area_.height() - pictureHeight_) / 2, step_, pictureHeight_};
}

QRect TreeRow::Text() const
{
    // A node with attributes leaves a whole step for the box, others a quarter: in steps of 16,
    // text starts 32 or 20 after the picture's left edge.
    const int gap = node_.aAttribs.empty() ? step_ / 4 : step_;
    return {pictureLeft_ + step_ + gap, area_.top() + (area_.height() - textHeight_) / 2, node_.nWidth + 1,
            textHeight_ + 1};
}

void TreeRow::DrawStructure(QPainter& painter, const QPalette& palette) const
{
    if (step_ == 0)
        return;
    for (int level = 1; level < node_.nLevel; ++level) {
        const int x = area_.left() + level * step_;
        if (node_.nDrawLevels & LineOfLevel(level))
            DrawLine(painter, {x, area_.top()}, {x, area_.bottom()}, palette);
    }
    if (node_.nLevel > 0) {
        // This equals the area's left edge plus level * step, the column in which deeper rows
        // continue the line of this level. The last item stops at its middle, which makes a
        // corner.
        const int x = pictureLeft_ - step_ / 2;
        DrawLine(painter, {x, area_.top()}, {x, node_.lLastItem ? middle_ : area_.bottom()}, palette);
        DrawLine(painter, {x, middle_}, {pictureLeft_ - 1, middle_}, palette);
    }
    if (!node_.aAttribs.empty())
        DrawAttributeBox(painter, palette);
}

void TreeRow::DrawAttributeBox(QPainter& painter, const QPalette& palette) const
{
    const QPoint centre(pictureLeft_ + step_ + step_ / 2, middle_);
    DrawLine(painter, {pictureLeft_ + step_, middle_}, centre, palette);
    if (node_.lAttribsOpen)
        DrawLine(painter, centre, {centre.x(), area_.bottom()}, palette);

    // The box is painted after the lines so that it covers their ends. Both corners are included,
    // so it is 4 + 1 + 4 = 9 pixels wide.
    const QRect box(centre - QPoint(boxRadius, boxRadius), centre + QPoint(boxRadius, boxRadius));
    painter.fillRect(box, palette.text());
    painter.fillRect(box.adjusted(1, 1, -1, -1), palette.base());
    DrawLine(painter, centre - QPoint(signRadius, 0), centre + QPoint(signRadius, 0), palette);
    if (!node_.lAttribsOpen)
        DrawLine(painter, centre - QPoint(0, signRadius), centre + QPoint(0, signRadius), palette);
}

} // namespace tessaly
