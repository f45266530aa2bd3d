// Test helpers that look at what a headless canvas holds: a pixel, the box of everything
// that differs from the background, counts of matching pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/color.h"
#include "platform/sdl_canvas.h"

namespace vm {
inline std::ostream& operator<<(std::ostream& os, Color c) {
  return os << '(' << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ',' << int{c.a} << ')';
}
}  // namespace vm

namespace vm::test {

struct Bounds {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2, y2 exclusive
  bool empty() const { return x2 <= x1 || y2 <= y1; }
  int width() const { return x2 - x1; }
  int height() const { return y2 - y1; }
};

class CanvasProbe final {
 public:
  explicit CanvasProbe(SdlCanvas& canvas) : m_pixels(canvas.sdl_draw().read_canvas()) {}

  Color at(int x, int y) const {
    std::uint32_t p =
        m_pixels[static_cast<std::size_t>(y) * SdlCanvas::kWidth + static_cast<std::size_t>(x)];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
  }

  // The box of the pixels for which `pick` holds (by default: not black).
  template <class Pick = bool (*)(Color)>
  Bounds bounds(Pick pick = not_black) const {
    Bounds b{SdlCanvas::kWidth, SdlCanvas::kHeight, 0, 0};
    for (int y = 0; y < SdlCanvas::kHeight; ++y)
      for (int x = 0; x < SdlCanvas::kWidth; ++x)
        if (pick(at(x, y))) {
          b.x1 = std::min(b.x1, x);
          b.y1 = std::min(b.y1, y);
          b.x2 = std::max(b.x2, x + 1);
          b.y2 = std::max(b.y2, y + 1);
        }
    return b.x2 == 0 ? Bounds{} : b;
  }

  template <class Pick>
  int count(Pick pick) const {
    int n = 0;
    for (int y = 0; y < SdlCanvas::kHeight; ++y)
      for (int x = 0; x < SdlCanvas::kWidth; ++x) n += pick(at(x, y)) ? 1 : 0;
    return n;
  }

  const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

  static bool not_black(Color c) { return c.r > 8 || c.g > 8 || c.b > 8; }

 private:
  std::vector<std::uint32_t> m_pixels;
};

inline bool near(Color a, Color b, int tolerance = 3) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

}  // namespace vm::test
