// KbBullet1: the hero's shot. A monster that touches it takes the hero's damage (normal or
// critical) and removes it. The hero side completes the kind (picture, flight, firing).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class KbBullet1 final : public Kind<KbBullet1> {
 public:
  static constexpr std::string_view kName = "KbBullet1";
  static constexpr int kDepth = depth::kShot;
};

}  // namespace vm
