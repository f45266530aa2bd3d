// TowerBullet: the tower's shot. A monster that touches it takes the tower's damage, may be
// slowed, and removes it. The hero side completes the kind (flight, picture, sound).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class TowerBullet final : public Kind<TowerBullet> {
 public:
  static constexpr std::string_view kName = "TowerBullet";
  static constexpr int kDepth = depth::kShot;
};

}  // namespace vm
