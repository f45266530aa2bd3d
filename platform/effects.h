// Short-lived explosion, ring and smoke effects at a point, in three sizes and a colour,
// drawn beneath or above the entities. They belong to the world: they advance in the
// animation phase, are drawn in the drawing phase and end with the screen.
#pragma once

#include <vector>

#include "platform/color.h"

namespace vm {

class Draw;

enum class EffectKind { Explosion, Ring, Smoke };
enum class EffectSize { Small, Medium, Large };

class Effects {
 public:
  struct Effect {
    EffectKind kind;
    EffectSize size;
    double x, y;
    Color color;
    bool above;
    int age = 0;
    int life = 0;
  };

  void add(EffectKind kind, EffectSize size, double x, double y, Color color, bool above);
  void advance();  // one frame; finished effects go
  void draw(Draw& draw, bool above) const;
  void clear() { m_effects.clear(); }
  const std::vector<Effect>& all() const { return m_effects; }

  static int life_of(EffectKind kind, EffectSize size);  // frames
  static double radius_of(EffectSize size);              // pixels at full size

 private:
  std::vector<Effect> m_effects;
};

}  // namespace vm
