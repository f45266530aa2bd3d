/*
 * Registers two screens that differ only in name and in the level-cap buttons. Both place the shop
 * button and a ShopFixtureNote, which loads the saved game into the state when it is created and
 * prints the running screen's name as a headline. The layouts are handed over as functions, so
 * add_shop_fixture_screens() itself places nothing.
 */
#include "shop/shop_fixture_screens.h"

#include "platform/draw.h"
#include "platform/world.h"
#include "shop/level_caps.h"
#include "shop/point_menu.h"
#include "shop/shop_text.h"
#include "state/boot.h"
#include "state/game_access.h"

namespace vm {
namespace {

class ShopFixtureNote final : public Kind<ShopFixtureNote> {
 public:
  static constexpr std::string_view kName = "ShopFixtureNote";
  // The shop shows what the save folder holds (a new game when it is empty), as after boot.
  void on_create() override { guarded_load0(game_state(world()), save_files(world())); }
  void on_draw(Draw& d) override {
    shop::text(d, 360, 560, world().screen(), shop::style(FontRole::Headline, kWhite, HAlign::Center));
  }
};

void fixture_background(Draw& d) { d.gradient_rect({0, 0, 720, 1280}, {30, 60, 66, 255}, {12, 26, 30, 255}); }

}  // namespace

void add_shop_fixture_screens(World& world) {
  ScreenDef shop_screen;
  shop_screen.name = std::string(kShopFixtureScreen);
  shop_screen.layout = [](Placements& p) {
    p.add<ShopFixtureNote>(0, 0);
    p.add<PointMenu>(360, 750);
  };
  shop_screen.background = fixture_background;
  // The definition is moved away here, so its fields have to be filled in before this line.
  world.add_screen(std::move(shop_screen));

  ScreenDef caps;
  caps.name = std::string(kShopCapFixtureScreen);
  caps.layout = [](Placements& p) {
    p.add<ShopFixtureNote>(0, 0);
    p.add<PointMenu>(360, 750);
    place_level_cap_buttons(p);
  };
  caps.background = fixture_background;
  world.add_screen(std::move(caps));
}

}  // namespace vm
