// A headless player for battle tests: every few frames it taps the field at the monster
// nearest the hero (the hero fires at the tap), and when a monster comes close it plants a
// trap there. It plays through the world's input, as a finger would.
#pragma once

#include "battle/kobbin.h"
#include "battle/skicon_r.h"
#include "platform/world.h"
#include "tests/waves/stage_play.h"

namespace vm::waves::testing {

class StageBot final {
 public:
  static constexpr double kHeroX = Kobbin::kX, kHeroY = Kobbin::kY;
  static constexpr int kTapPeriod = 6;                 // frames between two taps
  static constexpr double kFieldTop = 160;             // monsters above it are out of reach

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

  // A monster coming close gets a trap: the trap button's press switches trap mode on, and
  // the tap that follows in the same frame plants where it fires.
  void plant_trap(const Entity& near) {
    SkiconR* button = m_world.first<SkiconR>();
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
