// Storm: one bolt of the Storm skill, falling at 50 px a frame from y 150 down a column; its
// size is drawn at random (4.0 to 6.0 across, 3.0 to 5.0 down, in steps of 0.1), and that
// size is the area it hits. A monster that touches it takes the storm damage and removes it;
// otherwise it goes at y 850, after 14 moves.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Storm final : public Kind<Storm> {
 public:
  static constexpr std::string_view kName = "Storm";
  static constexpr int kDepth = depth::kShot;
  static constexpr double kTop = 150;
  static constexpr double kBottom = 850;
  static constexpr double kSpeed = 50;

  void on_create() override;
  void on_update() override;
};

}  // namespace vm
