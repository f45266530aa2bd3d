// AutoBtn: the auto-fire toggle, 100 px left of and 50 px below the attack button. While
// auto-fire is on it fires an automatically aimed shot whenever the shared cooldown is
// ready, pausing only while the hero is down; it consults neither the attack button's start
// lock nor trap mode. Its `step` counts the frames it has been on since it was created; the
// battle's first auto shot waits until that count reaches one attack period (unless the
// ready flag `atk_kbn` was left set by the last battle).
#pragma once

#include "battle/battle_period.h"
#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class AutoBtn final : public Kind<AutoBtn> {
 public:
  static constexpr std::string_view kName = "AutoBtn";
  static constexpr int kDepth = depth::kDisplay;

  static constexpr double kX = 190;
  static constexpr double kY = 1070;
  static constexpr double kScale = 1.2;
  static constexpr int kPoseFrames = 7;

  double step = 0;

  void on_create() override;
  void on_update() override;
  void on_press(double x, double y) override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;

 private:
  RhythmStart m_start;
};

}  // namespace vm
