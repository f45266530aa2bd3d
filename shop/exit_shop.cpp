/*
 * Tears the shop down in a fixed order: its own pieces first, then the screen beneath is
 * uncovered, and both saves come last, through the world reference taken before destroy().
 */
#include "shop/exit_shop.h"

#include "game/sounds.h"
#include "shop/reward_ads.h"
#include "shop/shop_cover.h"
#include "shop/shop_tabs.h"
#include "state/game_access.h"

namespace vm {

void ExitShop::on_create() {
  look("shop_exit", 0);
  pressed_face = 1;
}

void ExitShop::pressed() { play_sound(world(), snd::kRefusal); }

void ExitShop::act() {
  World& w = world();
  remove_all_tab_content(w);
  remove_all<ShopTab>(w);
  remove_all<RewardAd>(w);
  remove_all<RewardAd1>(w);
  destroy();
  uncover_screen_after_shop(w);
  save0(w);
  save_gold(w);
}

}  // namespace vm
