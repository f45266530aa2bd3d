// Chmp1Quessa: the first ally, at (60, 950). Monsters aim their `dirt` field from its
// position while it stands on the field. The hero side completes the kind.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Chmp1Quessa final : public Kind<Chmp1Quessa> {
 public:
  static constexpr std::string_view kName = "Chmp1Quessa";
  static constexpr int kDepth = depth::kHero;
};

}  // namespace vm
