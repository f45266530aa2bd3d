// Chmp2PellocR: the second ally's blast over the middle of the field, at (360, 500), drawn
// 3 + `pelloc_ground` times its size. It stays through its hits until its animation ends;
// each monster takes one hit per blast (the monster records the blast by handle).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Chmp2PellocR final : public Kind<Chmp2PellocR> {
 public:
  static constexpr std::string_view kName = "Chmp2PellocR";
  static constexpr int kDepth = depth::kShot;

  static constexpr double kX = 360;
  static constexpr double kY = 500;
  static constexpr double kAnimSpeed = 0.5;

  void on_create() override;
  void on_animation_end() override { destroy(); }
};

// The blast picture of a skin: one for skins 0 to 2, one for 3 and 4, one for 5.
int pelloc_blast_picture(double pelloc_skin);

}  // namespace vm
