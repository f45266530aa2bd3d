// Chmp1QuessaBullet and Chmp1QuessaBullet1: the first ally's shot and its splinter. A monster
// that touches either takes the ally's damage (a splinter a tenth of it) and removes it.
// From ally level 10 a shot that hits bursts into five splinters fanning upward (30 to 150
// degrees), once per shot.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Chmp1QuessaBullet final : public Kind<Chmp1QuessaBullet> {
 public:
  static constexpr std::string_view kName = "Chmp1QuessaBullet";
  static constexpr int kDepth = depth::kShot;
  static constexpr double kSpeed = 30;
  static constexpr double kSplinterLevel = 10;

  double target = 0;  // 1 once the shot has burst

  void on_create() override;
  void on_outside() override { destroy(); }

  // The monster's hit handler calls this just before it removes the shot, so the splinter
  // burst happens on the contact that removes the shot whichever of the two is older (the
  // older entity's contact handler runs first, and a removed shot takes no further contact).
  void on_monster_hit();
};

class Chmp1QuessaBullet1 final : public Kind<Chmp1QuessaBullet1> {
 public:
  static constexpr std::string_view kName = "Chmp1QuessaBullet1";
  static constexpr int kDepth = depth::kShot;
  static constexpr double kSpeed = 20;
  static constexpr int kLife = 17;

  double step = 0;  // updates so far

  void on_create() override;
  void on_update() override;
};

}  // namespace vm
