#pragma once

#include "drawing/caption.h"

#include <QRectF>

#include <vector>

namespace tessaly::chart {

struct Chart;
class Node;

/// The value as that axis writes it.
QString FormatOn(const Node& axis, double value);

/// The figures beside the marks. Each is put where it stays in bounds and clear of the others, or left out.
class ValueLabels {
public:
    ValueLabels(Chart& chart, const QRectF& bounds);

    /// In the left axis's picture and font, without more decimals than a reader wants.
    Caption For(double value) const;

    /// Next to `at`, in the direction of the unit vector. A turned label reads upwards.
    bool PutBeside(double value, QPointF at, QPointF direction, bool turned = false);
    /// In the middle of a mark of that colour, if it fits.
    bool PutInside(double value, const QRectF& mark, Color fill);

    /// Call it last, so that no mark covers a figure.
    void Draw() const;

private:
    struct Label {
        Caption caption;
        QRectF box;
        bool turned;
    };

    bool Put(const Label& label);

    Chart& chart_;
    QRectF bounds_;
    Caption style_;
    std::vector<Label> labels_;
};

} // namespace tessaly::chart
