// Kobbin and Gun: the hero, standing at (360, 930) in front of the nexus, and his weapon
// picture just above him. Monsters aim their shots and their `dir` field at his position,
// and monster shots hurt him on contact. His entity opens the battle: it brings in the owned
// allies and the tower, speaks his start line, and writes the currency and materials files
// on timers (every 150 frames, from frames 90 and 120), which stand still while the battle
// is suspended.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Kobbin final : public Kind<Kobbin> {
 public:
  static constexpr std::string_view kName = "Kobbin";
  static constexpr int kDepth = depth::kHero;

  static constexpr double kX = 360;
  static constexpr double kY = 930;
  static constexpr int kFirstGoldSave = 90;
  static constexpr int kFirstMateSave = 120;
  static constexpr int kSavePeriod = 150;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;
};

// The weapon: turned to the direction of the last shot (90, pointing up, at first).
class Gun final : public Kind<Gun> {
 public:
  static constexpr std::string_view kName = "Gun";
  static constexpr int kDepth = depth::kHero - 1;  // held in front of the hero

  static constexpr double kX = 360;
  static constexpr double kY = 920;

  void on_create() override;
};

// Both pictures of the hero in their rest or attack frame (two frames per skin).
void set_hero_pose(World& world, bool attack);

}  // namespace vm
