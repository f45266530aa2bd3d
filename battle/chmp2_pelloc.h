// Chmp2Pelloc, Chmp2PellocBullet and Chmp2Screen: the second ally, at (650, 950), his bomb
// and its target mark. Once owned he throws a bomb on a fixed rhythm, with or without
// monsters: the first `pelloc_apd` frames after his creation, then every `pelloc_apd` + 7
// frames, holding his attack pose for 7 frames. The bomb flies up and to the left, turning,
// while the mark shows where it will land, and on its 46th update it bursts into the blast
// over the middle of the field at (360, 500).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Chmp2Pelloc final : public Kind<Chmp2Pelloc> {
 public:
  static constexpr std::string_view kName = "Chmp2Pelloc";
  static constexpr int kDepth = depth::kHero;

  static constexpr double kX = 650;
  static constexpr double kY = 950;
  static constexpr int kPoseFrames = 7;

  double atk = 0;   // 1 on the frame a bomb leaves
  double step = 0;  // frames of the current rhythm

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;

 private:
  void idle();
  bool m_thrown = false;  // this rhythm's bomb has left
};

class Chmp2PellocBullet final : public Kind<Chmp2PellocBullet> {
 public:
  static constexpr std::string_view kName = "Chmp2PellocBullet";
  static constexpr int kDepth = depth::kShot - 1;
  static constexpr double kLandY = 500;

  void on_create() override;
  void on_update() override;
  void on_outside() override { destroy(); }
};

// Where the bomb will burst: a dark mark at (360, 500) while the bomb is in flight.
class Chmp2Screen final : public Kind<Chmp2Screen> {
 public:
  static constexpr std::string_view kName = "Chmp2Screen";
  static constexpr int kDepth = depth::kGround;

  void on_create() override;
};

}  // namespace vm
