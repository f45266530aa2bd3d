// SpellBtn: the battle's three spell buttons, created by the buff ticker at (515, 1080),
// (590, 1080) and (665, 1080) with faces 3 (Heal), 4 (Revive) and 5 (Barrier), drawn at scale
// 0.7. An armed release over one casts its spell on the game state in memory; a spell that
// cannot act plays the skill-refusal sound and changes nothing, except in its silent cases:
// Heal while the hero is down, Revive with no nexus lives left, Barrier in a dragon hunt.
#pragma once

#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

class SpellBtn final : public Kind<SpellBtn, GuardedButton> {
 public:
  static constexpr std::string_view kName = "SpellBtn";
  // Just behind the ticker, which draws the charge counts over the buttons' tops.
  static constexpr int kDepth = depth::kDisplay + 1;
  static constexpr int kHeal = 3, kRevive = 4, kBarrier = 5;
  static constexpr double kScale = 0.7;

  void on_create() override;

 protected:
  void act() override;

 private:
  void heal();
  void revive();
  void barrier();
  void refuse();
};

}  // namespace vm
