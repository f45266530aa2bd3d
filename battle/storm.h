// Storm: one bolt of the Storm skill. A monster that touches it takes the storm damage and
// removes it. The hero side completes the kind (the fall, its size, its end at y 850).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Storm final : public Kind<Storm> {
 public:
  static constexpr std::string_view kName = "Storm";
  static constexpr int kDepth = depth::kShot;
};

}  // namespace vm
