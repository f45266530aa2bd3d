// Quorler: a Quorlling, walking up the field at 2 px a frame from the portal's line. It
// neither stops nor harms the monsters it passes; each frame it loses 1 health for every
// monster it touches and at 0 or less it is worn out. It also goes when it leaves the
// screen. Whenever it goes it leaves a purple puff and a burst `QuorlAtk` that hurts the
// next monster it meets.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class WarriorParent;
class AdParent;

class Quorler final : public Kind<Quorler> {
 public:
  static constexpr std::string_view kName = "Quorler";
  static constexpr int kDepth = depth::kGround - 2;
  static constexpr double kSpeed = 2;

  double hp = 0;
  double hpmax = 0;

  static void contacts(ContactTable<Quorler>& t);

  void on_create() override;
  void on_outside() override { destroy(); }
  void on_destroy() override;
  void on_draw(Draw& draw) override;

  // One frame's touch of one monster.
  void wear();

 private:
  void touch_melee(WarriorParent&) { wear(); }
  void touch_ranged(AdParent&) { wear(); }
};

}  // namespace vm
