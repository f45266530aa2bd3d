#include "shop/point_menu.h"

#include "game/sounds.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shop/exit_shop.h"
#include "shop/reward_ads.h"
#include "shop/shop_cover.h"
#include "shop/shop_tabs.h"
#include "state/game_access.h"

namespace vm {

void PointMenu::on_create() {
  picture = &PictureBook::game().get("shop_point_menu");
  set_face(0);
  pressed_face = 1;
}

void PointMenu::pressed() { play_sound(world(), snd::kShopOpen); }

void PointMenu::act() { open_shop(world()); }

void open_shop(World& w) {
  // Closing the shop does not bring the banner back; on a battle screen the pause panel's
  // close adds it again.
  if (w.has_services()) w.services().adverts().remove_banner();
  w.create<Shop1>(105, 150);
  w.create<Shop2>(205, 150);
  w.create<Shop3>(305, 150);
  w.create<Shop4>(405, 150);
  w.create<Shop5>(505, 150);
  w.create<ExitShop>(634, 178);
  w.create<RewardAd>(150, 1160);
  w.create<RewardAd1>(570, 1160);
  cover_screen_for_shop(w);
}

}  // namespace vm
