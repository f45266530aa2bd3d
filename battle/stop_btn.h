// StopBtn: the pause button at (660, 60), created by the battle display. Its armed release
// freezes the battle and opens the pause panel over a still picture of the screen: every
// entity is suspended (the button too, so the open panel cannot be opened twice), the
// back-key entity is resumed so the back key still opens the quit dialog, and the panel is
// created. Every armed release writes the currency file and pauses the slowing field's loop.
#pragma once

#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

class StopBtn final : public Kind<StopBtn, GuardedButton> {
 public:
  static constexpr std::string_view kName = "StopBtn";
  static constexpr int kDepth = depth::kDisplay - 7;  // on the display's top bar

  // 1 while the pause panel is open; every way back from the panel sets it to 0.
  double pause = 0;

  void on_create() override;

 protected:
  void pressed() override;
  void act() override;
};

}  // namespace vm
