// BulletSys: the attack button. Monsters keep their aim field `dir` up to date only while its
// fire permission `delay` is 1. The hero side completes the kind (the button, cooldown,
// target choice, ring and auto-fire).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class BulletSys final : public Kind<BulletSys> {
 public:
  static constexpr std::string_view kName = "BulletSys";
  static constexpr int kDepth = depth::kDisplay;

  double delay = 0;  // fire permission: 1 while the hero's attack is ready
};

}  // namespace vm
