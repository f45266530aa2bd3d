// BeamTouch, Beam and BeamEff: the Beam skill. A release over the beam button opens the lane
// picker over the whole screen; a press on one of its four lanes spends a charge and sets a
// launcher at the foot of that lane (y 900), a press at the top or bottom of the screen
// cancels, and a press anywhere else leaves the picker open; every press on it writes the
// materials file. The launcher turns for 45 updates: the beam column stands from its 20th
// to its 45th, and a flash rises from its 25th.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class BeamTouch final : public Kind<BeamTouch> {
 public:
  static constexpr std::string_view kName = "BeamTouch";
  static constexpr int kDepth = depth::kBanner;

  // The lanes: left edges, launch columns; each 170 wide, from y 150 to 900.
  static constexpr double kLaneLeft[4] = {10, 190, 370, 550};
  static constexpr double kLaneX[4] = {82, 262, 442, 622};
  static constexpr double kLaneWidth = 170;
  static constexpr double kLaneTop = 150, kLaneBottom = 900;
  static constexpr double kCancelAbove = 130, kCancelBelow = 920;

  void on_create() override;
  void on_press(double x, double y) override;
  void on_draw(Draw& draw) override;
};

// The lane a press picks (0 to 3), -1 for a cancel, -2 for a press that does nothing.
int beam_lane_at(double x, double y);

class Beam final : public Kind<Beam> {
 public:
  static constexpr std::string_view kName = "Beam";
  static constexpr int kDepth = depth::kShot - 2;
  static constexpr double kY = 900;
  static constexpr int kColumnAt = 20, kFlashAt = 25, kEndAt = 45;

  double step = 0;  // updates so far

  void on_create() override;
  void on_update() override;
};

class BeamEff final : public Kind<BeamEff> {
 public:
  static constexpr std::string_view kName = "BeamEff";
  static constexpr int kDepth = depth::kShot - 3;

  void on_create() override;
  void on_animation_end() override { destroy(); }
};

}  // namespace vm
