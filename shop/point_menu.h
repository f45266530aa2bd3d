// PointMenu: the shop button. The home screen, the select pages and the hunt's select screen
// hold one in their layouts; the pause panel and the stage result create one at (360, 750).
// Its acting release opens the shop over the screen: the banner goes, the five tabs, the
// close button and the two advert buttons are created, the result picture and a live reward
// line are removed and the screen's controls are suspended (shop_cover.h), itself among them.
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
  void act() override;
};

// Opens the shop over the open screen (what PointMenu's acting release does).
void open_shop(World& w);

}  // namespace vm
