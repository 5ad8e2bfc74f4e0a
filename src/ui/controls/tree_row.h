#pragma once

#include <QRect>

class QFontMetrics;
class QPainter;
class QPalette;

namespace tessaly {

struct tsHLB_Item;

/// Where the parts of one row of a tree are, and the lines that join it to the others.
class TreeRow {
public:
    /// `cell` is the size of a picture; its width is also the indentation of one level.
    TreeRow(const tsHLB_Item& node, const QRect& area, QSize cell, const QFontMetrics& metrics);

    QRect Picture() const;
    QRect Text() const;

    bool IsOnPicture(int x) const { return x >= pictureLeft_ && x <= pictureLeft_ + step_; }

    /// Also true for a node without attributes, whose text begins where the box would be.
    bool IsOnAttributeBox(int x) const { return x > pictureLeft_ + step_ && x <= pictureLeft_ + 2 * step_; }

    void DrawStructure(QPainter& painter, const QPalette& palette) const;

private:
    void DrawAttributeBox(QPainter& painter, const QPalette& palette) const;

    const tsHLB_Item& node_;
    QRect area_;
    int step_;
    int pictureHeight_;
    int textHeight_;
    int pictureLeft_;
    int middle_;
};

} // namespace tessaly
