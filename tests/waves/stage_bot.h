// A headless player for battle tests: every few frames it taps the field at the monster
// nearest the hero, and it plants traps where monsters gather once the battle has a trap
// control. It plays through the test fixture's input, as a finger would.
#pragma once

#include <functional>

#include "battle/kind_by_name.h"
#include "platform/world.h"
#include "tests/waves/stage_play.h"

namespace vm::waves::testing {

class StageBot final {
 public:
  static constexpr double kHeroX = 360, kHeroY = 930;  // where the hero stands
  static constexpr int kTapPeriod = 6;                 // frames between two taps
  static constexpr double kFieldTop = 160;             // monsters above it are out of reach

  using Push = std::function<void(const InputEvent&)>;
  explicit StageBot(World& world) : m_world(world) {}

  // The bot's input for the coming frame; call once before each frame.
  void act() {
    ++m_frame;
    if (m_release) {
      m_world.push_input({InputEvent::Type::Release, m_release_x, m_release_y});
      m_release = false;
      return;
    }
    if (m_frame % kTapPeriod != 0) return;
    Entity* target = nearest_monster();
    if (!target) return;
    plant_trap(*target);
    m_world.push_input({InputEvent::Type::Press, target->x, target->y});
    m_release = true;
    m_release_x = target->x;
    m_release_y = target->y;
    ++m_taps;
  }

  int taps() const { return m_taps; }
  int traps() const { return m_traps; }

 private:
  Entity* nearest_monster() const {
    Entity* best = nullptr;
    double best_d = 0;
    for (Entity* m : monsters(m_world)) {
      if (m->suspended() || m->y <= kFieldTop) continue;
      double d = point_distance(kHeroX, kHeroY, m->x, m->y);
      if (!best || d < best_d) best = m, best_d = d;
    }
    return best;
  }

  // The trap control stands on the battle screen with the hero; until then there is none.
  void plant_trap(const Entity& near) {
    const KindInfo* trap_button = kind_by_name("SkiconR");
    if (!trap_button) return;
    Entity* button = m_world.first(*trap_button);
    if (!button || near.y < kHeroY - 300) return;
    m_world.push_input({InputEvent::Type::Press, button->x, button->y});
    ++m_traps;
  }

  World& m_world;
  long m_frame = 0;
  bool m_release = false;
  double m_release_x = 0, m_release_y = 0;
  int m_taps = 0;
  int m_traps = 0;
};

}  // namespace vm::waves::testing
