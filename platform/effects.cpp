// The effect shapes. Each effect is drawn from its age alone: t runs from 0 at its birth to
// 1 at its end. The sparks of an explosion scatter by a hash of where and in what colour it
// was made, so the same effect looks the same in every run and does not flicker as other
// effects come and go.
#include "platform/effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/draw.h"
#include "platform/geometry.h"

namespace vm {
namespace {

constexpr Color kGrey{128, 128, 128, 255};

// Scrambles the bits so that neighbouring inputs give unrelated outputs. Unsigned arithmetic makes
// the overflow in the products well defined.
std::uint32_t mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

// Positions are rounded to whole pixels and converted through a signed type, so negative
// coordinates hash too. Size, age and alpha are left out: age in particular must stay out, or the
// sparks would jump every frame.
std::uint32_t seed_of(const Effects::Effect& e) {
  auto xi = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(e.x)));
  auto yi = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(e.y)));
  std::uint32_t c = std::uint32_t{e.color.r} << 16 | std::uint32_t{e.color.g} << 8 | e.color.b;
  return mix(xi * 73856093u ^ yi * 19349663u ^ c * 83492791u ^ static_cast<std::uint32_t>(e.kind));
}

// Fast at first, slowing towards the end: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
double ease_out(double t) { return 1 - (1 - t) * (1 - t); }

void draw_explosion(Draw& d, const Effects::Effect& e, double t, double r) {
  Color hot = blend(e.color, kWhite, 0.7);
  if (t < 0.35) d.circle(e.x, e.y, r * (0.25 + 0.9 * t), hot, 1 - t / 0.35);  // the flash
  d.circle(e.x, e.y, r * (0.35 + 0.65 * ease_out(t)), e.color, 0.75 * (1 - t));
  d.circle(e.x, e.y, r * (0.2 + 0.35 * ease_out(t)), hot, 0.6 * (1 - t));
  std::uint32_t seed = seed_of(e);
  int sparks = 5 + static_cast<int>(seed % 3);
  for (int i = 0; i < sparks; ++i) {
    // Each spark gets its own hash from the seed and its index, and different bits of it set angle
    // and reach.
    std::uint32_t h = mix(seed + static_cast<std::uint32_t>(i) * 0x9e3779b9u);
    // Sparks are spread evenly, then turned by -20 to 19 degrees. With seven sparks the spacing is
    // about 51 degrees, so neighbours never change places.
    double dir = 360.0 * i / sparks + static_cast<double>(h % 40) - 20;
    // The last factor runs from 0.8 to 1.19, so a spark can end about 1.31 r from the centre, some
    // 126 pixels for a large effect: radius_of() is not a hard bound.
    double reach = r * (0.5 + 0.6 * ease_out(t)) * (0.8 + static_cast<double>((h >> 8) % 40) / 100);
    double sx = e.x + lengthdir_x(reach, dir), sy = e.y + lengthdir_y(reach, dir);
    d.circle(sx, sy, std::max(1.5, r * 0.09 * (1 - t)), hot, 1 - t);
  }
}

void draw_ring(Draw& d, const Effects::Effect& e, double t, double r) {
  // A medium ring starts 7.68 pixels thick and thins to the 2-pixel floor at about t = 0.74, after
  // which only its fading shows.
  double thickness = std::max(2.0, r * 0.16 * (1 - t));
  d.circle(e.x, e.y, r * (0.2 + 0.8 * ease_out(t)), e.color, 1 - t, true, thickness);
}

void draw_smoke(Draw& d, const Effects::Effect& e, double t, double r) {
  static constexpr struct {
    double dx, dy, size, delay;
  } kPuffs[] = {
      {0, 0, 0.55, 0}, {-0.35, 0.15, 0.4, 0.1}, {0.35, 0.1, 0.42, 0.05}, {0.05, -0.25, 0.35, 0.15}};
  Color c = blend(e.color, kGrey, 0.25);
  for (const auto& p : kPuffs) {
    // Each puff has its own clock, which waits for its delay and still reaches 1 with the others.
    // With a delay of 0.15, t = 0.575 gives 0.5. Until then the clamp holds the puff at its
    // starting place and full strength.
    double pt = std::clamp((t - p.delay) / (1 - p.delay), 0.0, 1.0);
    double rise = r * 0.9 * pt;
    double size = r * p.size * (0.7 + 0.6 * pt);
    d.circle(e.x + p.dx * r * (1 + 0.5 * pt), e.y + p.dy * r - rise, size, c, 0.55 * (1 - pt));
  }
}

}  // namespace

int Effects::life_of(EffectKind, EffectSize size) {
  switch (size) {
    case EffectSize::Small:
      return 15;
    case EffectSize::Medium:
      return 20;
    case EffectSize::Large:
      return 30;
  }
  // Reached only by a value outside the enumerators; it is treated as small.
  return 15;
}

double Effects::radius_of(EffectSize size) {
  switch (size) {
    case EffectSize::Small:
      return 24;
    case EffectSize::Medium:
      return 48;
    case EffectSize::Large:
      return 96;
  }
  return 24;
}

void Effects::add(EffectKind kind, EffectSize size, double x, double y, Color color, bool above) {
  m_effects.push_back({kind, size, x, y, color, above, 0, life_of(kind, size)});
}

// Ageing comes before removal, so a small effect goes on its 15th advance and the greatest t left
// to draw is 14/15.
void Effects::advance() {
  for (Effect& e : m_effects) ++e.age;
  std::erase_if(m_effects, [](const Effect& e) { return e.age >= e.life; });
}

// Draws one layer only, in order of creation; showing both layers takes a call with false and
// another with true.
void Effects::draw(Draw& draw, bool above) const {
  for (const Effect& e : m_effects) {
    if (e.above != above) continue;
    double t = e.life > 0 ? static_cast<double>(e.age) / e.life : 1;
    double r = radius_of(e.size);
    switch (e.kind) {
      case EffectKind::Explosion:
        draw_explosion(draw, e, t, r);
        break;
      case EffectKind::Ring:
        draw_ring(draw, e, t, r);
        break;
      case EffectKind::Smoke:
        draw_smoke(draw, e, t, r);
        break;
    }
  }
}

}  // namespace vm
