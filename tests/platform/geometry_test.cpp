/*
 * Pins down the geometry helpers' conventions: angles in degrees with y growing downwards, and the
 * gap between two rectangles.
 */
#include "platform/geometry.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

// (10, 10) lies right and down, hence 315 and not 45. Two equal points have no direction and give
// 0.
TEST(Geometry, DirectionsCountCounterClockwiseWithYDown) {
  struct Case {
    double x2, y2, dir;
  } cases[] = {{10, 0, 0}, {0, -10, 90}, {-10, 0, 180}, {0, 10, 270}, {10, 10, 315}};
  for (const Case& c : cases) EXPECT_NEAR(point_direction(0, 0, c.x2, c.y2), c.dir, 1e-9) << c.x2 << "," << c.y2;
  EXPECT_EQ(point_direction(5, 5, 5, 5), 0);
}

TEST(Geometry, LengthdirMovesDownAt270) {
  EXPECT_NEAR(lengthdir_x(3, 270), 0, 1e-9);
  EXPECT_NEAR(lengthdir_y(3, 270), 3, 1e-9);
  EXPECT_NEAR(lengthdir_y(3, 90), -3, 1e-9);
}

TEST(Geometry, RectDistanceIsZeroWhenOverlappingAndEdgeToEdgeOtherwise) {
  Rect a{0, 0, 10, 10};
  EXPECT_EQ(rect_distance(a, Rect{5, 5, 20, 20}), 0);
  EXPECT_EQ(rect_distance(a, Rect{10, 0, 20, 10}), 0);  // touching
  // The x ranges overlap, so the gap is vertical alone: 30 - 10 = 20.
  EXPECT_DOUBLE_EQ(rect_distance(a, Rect{0, 30, 10, 40}), 20);
  EXPECT_DOUBLE_EQ(rect_distance(a, Rect{13, 14, 20, 20}), 5);  // corner to corner: 3-4-5
}

}  // namespace
}  // namespace vm
