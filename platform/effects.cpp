#include "platform/effects.h"

#include <algorithm>

#include "platform/draw.h"

namespace vm {

int Effects::life_of(EffectKind kind, EffectSize size) {
  int base = kind == EffectKind::Smoke ? 30 : kind == EffectKind::Ring ? 20 : 15;
  return base + 5 * static_cast<int>(size);
}

double Effects::radius_of(EffectSize size) {
  switch (size) {
    case EffectSize::Small: return 24;
    case EffectSize::Medium: return 48;
    case EffectSize::Large: return 96;
  }
  return 24;
}

void Effects::add(EffectKind kind, EffectSize size, double x, double y, Color color, bool above) {
  m_effects.push_back({kind, size, x, y, color, above, 0, life_of(kind, size)});
}

void Effects::advance() {
  for (Effect& e : m_effects) ++e.age;
  std::erase_if(m_effects, [](const Effect& e) { return e.age >= e.life; });
}

void Effects::draw(Draw& draw, bool above) const {
  for (const Effect& e : m_effects) {
    if (e.above != above) continue;
    double t = static_cast<double>(e.age) / e.life;
    double r = radius_of(e.size) * (0.3 + 0.7 * t);
    double a = 1.0 - t;
    switch (e.kind) {
      case EffectKind::Explosion: draw.circle(e.x, e.y, r, e.color, a); break;
      case EffectKind::Ring: draw.circle(e.x, e.y, r, e.color, a, true, 3); break;
      case EffectKind::Smoke: draw.circle(e.x, e.y - 20 * t, r * 0.6, {120, 120, 120, 255}, a * 0.7); break;
    }
  }
}

}  // namespace vm
