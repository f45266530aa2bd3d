// Mushroom and MushroomAdd: the hero's trap and the spores it bursts into. A monster that
// touches either takes the trap damage (a spore a tenth of it), is slowed and removes it.
// The hero side completes both kinds (planting, pictures, the burst into spores on removal).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Mushroom final : public Kind<Mushroom> {
 public:
  static constexpr std::string_view kName = "Mushroom";
  static constexpr int kDepth = depth::kGround;
};

class MushroomAdd final : public Kind<MushroomAdd> {
 public:
  static constexpr std::string_view kName = "MushroomAdd";
  static constexpr int kDepth = depth::kGround;
};

}  // namespace vm
