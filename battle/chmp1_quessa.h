// Chmp1Quessa and Chmp1QuessaGun: the first ally, at (60, 950), with her bow. Once the
// player owns her she fires an automatically aimed shot every `quessa_apd` frames (never
// faster than every 12), aiming with the aim field `dirt` that the monsters keep for her.
// Her ready flag `atk_quessa` outlives the battle, so a battle can open with a shot.
#pragma once

#include "battle/battle_period.h"
#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Chmp1Quessa final : public Kind<Chmp1Quessa> {
 public:
  static constexpr std::string_view kName = "Chmp1Quessa";
  static constexpr int kDepth = depth::kHero;

  static constexpr double kX = 60;
  static constexpr double kY = 950;
  static constexpr double kFastestPeriod = 12;
  static constexpr int kPoseFrames = 7;

  double step = 0;  // frames since creation

  void on_create() override;
  void on_update() override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;

 private:
  void pose(bool attack);
  RhythmStart m_start;
};

class Chmp1QuessaGun final : public Kind<Chmp1QuessaGun> {
 public:
  static constexpr std::string_view kName = "Chmp1QuessaGun";
  static constexpr int kDepth = depth::kHero - 1;

  static constexpr double kX = Chmp1Quessa::kX + 13;
  static constexpr double kY = Chmp1Quessa::kY + 23;

  void on_create() override;
};

}  // namespace vm
