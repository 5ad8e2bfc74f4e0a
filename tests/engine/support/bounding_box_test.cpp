#include "engine/support/bounding_box.h"

#include <gtest/gtest.h>

#include <array>

namespace tessaly::test {
namespace {

using Edges = std::array<int, 4>;

TEST(BoundingBoxes, HaveTheirEdgesWhateverTheSignOfTheirSize)
{
    for (auto [size, abs, win, end] :
         {std::tuple{QSize(5, 3), Edges{10, 14, 20, 22}, Edges{10, 15, 20, 23}, QPoint(14, 22)},
          {QSize(-5, -3), Edges{6, 10, 18, 20}, Edges{6, 11, 18, 21}, QPoint(6, 18)},
          {QSize(0, 0), Edges{11, 10, 21, 20}, Edges{11, 11, 20, 20}, QPoint(10, 20)}}) {
        const BoundingBox box({10, 20}, size);
        EXPECT_EQ((Edges{box.AbsLeft(), box.AbsRight(), box.AbsBottom(), box.AbsTop()}), abs);
        EXPECT_EQ((Edges{box.WinLeft(), box.WinRight(), box.WinTop(), box.WinBottom()}), win);
        EXPECT_EQ(box.EndPoint(), end);
        EXPECT_EQ(box.AbsPointInside(end), !size.isNull());
    }
}

TEST(BoundingBoxes, StretchJoinAndNormalize)
{
    BoundingBox box(10, 20, 5, 3);
    box.SetEndPoint({10, 20});
    EXPECT_EQ(box, BoundingBox(10, 20, -1, -1));
    box.SetEndPoint({6, 22});
    EXPECT_EQ(box, BoundingBox(10, 20, -5, 3));
    EXPECT_EQ(box.CloneNormalized(), BoundingBox(6, 20, 5, 3));
    EXPECT_EQ(box.Join({30, 9, 2, -4}), BoundingBox(6, 6, 26, 17));
}

} // namespace
} // namespace tessaly::test
