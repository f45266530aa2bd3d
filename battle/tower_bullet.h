// TowerBullet: the tower's shot, 20 px a frame. A monster that touches it takes the tower's
// damage, may be slowed, and removes it.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class TowerBullet final : public Kind<TowerBullet> {
 public:
  static constexpr std::string_view kName = "TowerBullet";
  static constexpr int kDepth = depth::kShot;
  static constexpr double kSpeed = 20;

  void on_create() override;
  void on_outside() override { destroy(); }
};

}  // namespace vm
