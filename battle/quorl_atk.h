// QuorlAtk: the burst a Quorlling leaves when it ends. A monster that touches it takes the
// burst's damage and removes it. The hero side completes the kind (rise, timer, picture).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class QuorlAtk final : public Kind<QuorlAtk> {
 public:
  static constexpr std::string_view kName = "QuorlAtk";
  static constexpr int kDepth = depth::kShot;
};

}  // namespace vm
