// DragonEnter: the hunt's entry button, created by DragonLoad. A press on it arms it and tints
// it dark olive; every release disarms it and removes the tint; an armed release over it opens
// DragonScreen with the start sound when no dragon buff is on, and otherwise shows notice 19
// with the purchase-refusal sound and changes nothing. The hunt costs nothing.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm::waves {

class DragonEnter final : public Kind<DragonEnter> {
 public:
  static constexpr std::string_view kName = "DragonEnter";
  static constexpr int kDepth = depth::kDisplay;
  static constexpr Color kPressedTint = {100, 98, 61, 255};

  int mouse_on = 0;

  void on_create() override;
  void on_press(double x, double y) override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;
};

}  // namespace vm::waves
