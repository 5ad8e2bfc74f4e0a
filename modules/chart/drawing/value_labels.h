#pragma once

#include "drawing/caption.h"

#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace tessaly::chart {

struct Chart;
class Node;

/// The value as that axis writes it.
QString FormatOn(const Node& axis, double value);

/// The figures beside the marks. Each is put where it stays in bounds and clear of the other figures
/// and of the marks that have been announced, or else left out.
class ValueLabels {
public:
    ValueLabels(Chart& chart, const QRectF& bounds);

    /// In the left axis's picture and font, without more decimals than a reader wants.
    Caption For(double value) const;

    /// Announces a mark that no figure beside a mark may touch.
    void KeepClear(const QPolygonF& mark) { marks_.push_back(mark); }

    /// The labels that are put from now on take this colour in place of the font's.
    void SetColor(Color color) { style_.color = color; }

    /// Next to `at`, in the direction of the unit vector. A turned label reads upwards.
    bool PutBeside(double value, QPointF at, QPointF direction, bool turned = false);
    /// In a mark of that colour, if it fits: in its middle, or at the end that `towards` points to.
    bool PutInside(double value, const QRectF& mark, Color fill, QPointF towards = {}, bool turned = false);

    /// Call it last, so that no mark covers a figure.
    void Draw() const;

private:
    struct Label {
        Caption caption;
        QRectF box;
        bool turned;
    };

    Label LabelOf(double value, bool turned) const;
    bool Put(const Label& label);

    Chart& chart_;
    QRectF bounds_;
    Caption style_;
    std::vector<QPolygonF> marks_;
    std::vector<Label> labels_;
};

} // namespace tessaly::chart
