// Stand-ins for the battlefield's monster kinds while the monster factory
// (battle/monster_factory.h) is not part of the build: kinds named Mon1 .. Mon53 and
// Mon1001 .. Mon1005 that take their numbers from the kind table, go the way their creator
// sets them going, and leave when they are off the field or 15 frames after a kill arms their
// removal timer. They strike and shoot nothing.
// This file pair goes once the factory is merged; nothing but waves/monster_spawn.cpp uses it.
#pragma once

#if !__has_include("battle/monster_factory.h")

#include "game/depth.h"
#include "platform/entity.h"
#include "platform/world.h"

namespace vm::waves::provisional {

class StandInMonster : public Kind<StandInMonster> {
 public:
  static constexpr std::string_view kName = "StandInMonster";
  static constexpr int kDepth = depth::kMonster;

  int ary = 0;  // its kind number
  double monhp = 0, monhpmax = 0;

  void on_outside() override { destroy(); }
  // A kill arms the removal timer (timer 2) for the dying frames, as the battlefield's does.
  void on_timer(int n) override {
    if (n == 2) destroy();
  }
  void on_draw(Draw& draw) override;
};

// nullptr for a number that names no kind.
Entity* create_stand_in(World& world, int kind, double x, double y);

}  // namespace vm::waves::provisional

#endif
