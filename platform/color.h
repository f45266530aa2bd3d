// Colours as red, green, blue (0 to 255) with an alpha.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vm {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

// Linear blend from `from` (t = 0) to `to` (t = 1); t is clamped.
constexpr Color blend(Color from, Color to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a + (b - a) * t + 0.5);
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace vm
