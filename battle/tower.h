// Tower: the tower, at (180, 940). Once built it fires an automatically aimed shot every
// `tower_apd` frames. It picks the monster group by distance from itself but aims with the
// field `dirto`, which points at the kind-mate nearest the hero. Its ready flag `atk_tower`
// outlives the battle.
#pragma once

#include "battle/battle_period.h"
#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Tower final : public Kind<Tower> {
 public:
  static constexpr std::string_view kName = "Tower";
  static constexpr int kDepth = depth::kHero;

  static constexpr double kX = 180;
  static constexpr double kY = 940;
  static constexpr int kPoseFrames = 7;

  double step = 0;  // frames since creation

  void on_create() override;
  void on_update() override;
  void on_timer(int n) override;

 private:
  RhythmStart m_start;
};

}  // namespace vm
