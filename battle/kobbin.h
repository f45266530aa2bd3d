// Kobbin: the hero, standing at (360, 930) in front of the nexus. Monsters aim their shots
// and their `dir` field at his position, and monster shots hurt him on contact. The hero
// side completes the kind (pictures, start, allies, saves on timers).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Kobbin final : public Kind<Kobbin> {
 public:
  static constexpr std::string_view kName = "Kobbin";
  static constexpr int kDepth = depth::kHero;

  static constexpr double kX = 360;
  static constexpr double kY = 930;
};

}  // namespace vm
