// PointMenu: the shop button. The home screen, the select pages and the hunt's select screen
// hold one in their layouts; the pause panel and the stage result create one at (360, 750).
// A press plays the shop-opening sound; its acting release opens the shop over the screen.
#pragma once

#include "battle/guarded_button.h"
#include "game/depth.h"

namespace vm {

class PointMenu final : public Kind<PointMenu, GuardedButton> {
 public:
  static constexpr std::string_view kName = "PointMenu";
  static constexpr int kDepth = depth::kPanelControl;

  void on_create() override;

 protected:
  void pressed() override;
};

}  // namespace vm
