// QuorlAtk: the burst a Quorlling leaves when it ends, drawn 5 times its size and rising
// 10 px a frame for 15 frames. A monster that touches it takes the burst's damage and
// removes it.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class QuorlAtk final : public Kind<QuorlAtk> {
 public:
  static constexpr std::string_view kName = "QuorlAtk";
  static constexpr int kDepth = depth::kShot;
  static constexpr int kLife = 15;

  void on_create() override;
  void on_timer(int) override { destroy(); }
  void on_outside() override { destroy(); }
};

}  // namespace vm
