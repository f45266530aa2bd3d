// Points, rectangles and the angle/distance helpers of the game's coordinate system:
// pixels, origin at the top left, y growing downward; directions in degrees
// counter-clockwise with 0 pointing right and 270 pointing down.
#pragma once

#include <algorithm>
#include <cmath>

namespace vm {

struct Point {
  double x = 0;
  double y = 0;
};

// Axis-aligned rectangle; x1 <= x2 and y1 <= y2 for a non-empty one.
struct Rect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  double width() const { return x2 - x1; }
  double height() const { return y2 - y1; }
  bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool overlaps(const Rect& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};

inline constexpr double kPi = 3.14159265358979323846;

// Direction from (x1, y1) to (x2, y2) in degrees, 0 <= d < 360; 0 for the same point.
inline double point_direction(double x1, double y1, double x2, double y2) {
  double dx = x2 - x1, dy = y1 - y2;  // y grows downward, angles count upward
  if (dx == 0 && dy == 0) return 0;
  double d = std::atan2(dy, dx) * 180.0 / kPi;
  if (d < 0) d += 360.0;
  if (d >= 360.0) d -= 360.0;
  return d;
}

inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Horizontal and vertical step of a movement of `speed` pixels in direction `dir`.
inline double lengthdir_x(double speed, double dir) { return speed * std::cos(dir * kPi / 180.0); }
inline double lengthdir_y(double speed, double dir) { return -speed * std::sin(dir * kPi / 180.0); }

// Distance between two rectangles' nearest edges; 0 when they overlap or touch.
inline double rect_distance(const Rect& a, const Rect& b) {
  double dx = std::max({0.0, a.x1 - b.x2, b.x1 - a.x2});
  double dy = std::max({0.0, a.y1 - b.y2, b.y1 - a.y2});
  return std::hypot(dx, dy);
}

}  // namespace vm
