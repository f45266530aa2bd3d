// Tower: the tower, at (180, 940). Monsters aim their `dirto` field from its position while
// it stands on the field. The hero side completes the kind.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Tower final : public Kind<Tower> {
 public:
  static constexpr std::string_view kName = "Tower";
  static constexpr int kDepth = depth::kHero;
};

}  // namespace vm
