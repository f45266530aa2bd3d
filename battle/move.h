// Move: the Entropy Field, the slowing field of its skill. While it is up (the game state's
// `slow` at 1) every monster walks at 0.3 px a frame; it hums in a loop and ends on its
// 301st update, counted from the frame of the press.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Move final : public Kind<Move> {
 public:
  static constexpr std::string_view kName = "Move";
  static constexpr int kDepth = depth::kGround + 10;  // under the traps
  static constexpr double kX = 360;
  static constexpr double kY = 500;
  static constexpr int kLength = 300;

  double step = 0;  // updates so far

  void on_create() override;
  void on_update() override;
};

}  // namespace vm
