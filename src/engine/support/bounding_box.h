#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace tessaly {

/// A box with signed extents: one dragged up or to the left keeps its origin where the drag began.
///
/// It covers the pixel of its origin and |Width| by |Height| pixels from there. y grows down the page, so
/// "Bottom" is the upper edge and "Top" the lower one, except in the Win edges. The Abs edges are the first
/// and last pixels covered; the Win edges leave the right and bottom one out.
class BoundingBox {
public:
    constexpr BoundingBox() = default;
    constexpr BoundingBox(int x, int y, int width, int height) : origin_(x, y), size_(width, height) {}
    constexpr BoundingBox(QPoint origin, QSize size) : origin_(origin), size_(size) {}

    constexpr QPoint Origin() const { return origin_; }
    constexpr QSize Size() const { return size_; }
    constexpr int Width() const { return size_.width(); }
    constexpr int Height() const { return size_.height(); }

    constexpr void SetOrigin(QPoint origin) { origin_ = origin; }
    constexpr void SetSize(QSize size) { size_ = size; }
    constexpr void SetWidth(int width) { size_.setWidth(width); }
    constexpr void SetHeight(int height) { size_.setHeight(height); }

    constexpr int Left() const { return origin_.x(); }
    constexpr int Right() const { return Left() + Width(); }
    constexpr int Bottom() const { return origin_.y(); }
    constexpr int Top() const { return Bottom() + Height(); }

    constexpr int AbsLeft() const { return Width() > 0 ? Left() : Right() + 1; }
    constexpr int AbsRight() const { return Width() > 0 ? Right() - 1 : Left(); }
    constexpr int AbsBottom() const { return Height() > 0 ? Bottom() : Top() + 1; }
    constexpr int AbsTop() const { return Height() > 0 ? Top() - 1 : Bottom(); }
    constexpr int AbsWidth() const { return qAbs(Width()); }
    constexpr int AbsHeight() const { return qAbs(Height()); }

    constexpr int WinLeft() const { return AbsLeft(); }
    constexpr int WinRight() const { return WinLeft() + AbsWidth(); }
    constexpr int WinTop() const { return Height() < 0 ? Top() + 1 : Bottom(); }
    constexpr int WinBottom() const { return WinTop() + AbsHeight(); }

    /// The pixels between the Win edges.
    constexpr QRect WinRect() const { return {WinLeft(), WinTop(), AbsWidth(), AbsHeight()}; }

    constexpr bool AbsPointInside(QPoint point) const
    {
        return AbsLeft() <= point.x() && point.x() <= AbsRight() && AbsBottom() <= point.y() &&
               point.y() <= AbsTop();
    }

    /// The covered pixel farthest from the origin.
    constexpr QPoint EndPoint() const { return {Right() - Sign(Width()), Top() - Sign(Height())}; }

    /// Stretches the box to cover that pixel. The origin itself gives extents of -1, not 0.
    constexpr void SetEndPoint(QPoint point)
    {
        size_ = {Reaching(point.x() - Left()), Reaching(point.y() - Bottom())};
    }

    /// Grows to cover the other box too.
    constexpr BoundingBox& Join(const BoundingBox& other)
    {
        const QPoint end(std::max(AbsRight(), other.AbsRight()), std::max(AbsTop(), other.AbsTop()));
        origin_ = {std::min(AbsLeft(), other.AbsLeft()), std::min(AbsBottom(), other.AbsBottom())};
        SetEndPoint(end);
        return *this;
    }

    /// The same pixels, with the origin at the upper left.
    constexpr BoundingBox CloneNormalized() const
    {
        return {AbsLeft(), AbsBottom(), AbsWidth(), AbsHeight()};
    }
    constexpr BoundingBox& Normalize() { return *this = CloneNormalized(); }

    constexpr bool operator==(const BoundingBox&) const = default;

private:
    static constexpr int Sign(int extent) { return (extent > 0) - (extent < 0); }
    static constexpr int Reaching(int distance) { return distance > 0 ? distance + 1 : distance - 1; }

    QPoint origin_;
    QSize size_{0, 0};
};

} // namespace tessaly
