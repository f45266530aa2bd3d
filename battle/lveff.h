// Lveff: the level-up mark. A kill that brings a new hero level creates one at the killed
// monster; the hero side completes the kind (it places itself over the hero, rises and goes).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Lveff final : public Kind<Lveff> {
 public:
  static constexpr std::string_view kName = "Lveff";
  static constexpr int kDepth = depth::kFigure;
};

}  // namespace vm
