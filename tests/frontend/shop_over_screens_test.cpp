// The shop opened from the home screen and from the select pages covers every control those
// screens hold: under the shop only the screen's builders, its rank bar, its cleared marks and
// the back-key entity stay live, and a tap where any covered control stands reaches nothing
// but the shop. Closing the shop gives every control back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/guarded_button.h"
#include "frontend/select/illust.h"
#include "frontend/select/select_layout.h"
#include "shop/exit_shop.h"
#include "shop/shop_controls.h"
#include "shop/shop_tabs.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

// What may stay live under the shop: nothing here takes a touch.
const std::set<std::string> kLeftLive = {
    "HomeLoad",      "Rank",          "Backspace",     "StageBossc",    "StageBtnLoad",  "StageBtnLoad2",
    "StageBtnLoad3", "StageBtnLoad4", "StageBtnLoad5", "StageBtnLoad6", "StageBtnLoad7", "StageBtnLoad8",
};

class ShopOverScreens : public test::FrontFixture {
 protected:
  void SetUp() override { boot(); }
  void clear_through(int n) {
    for (int s = 1; s <= kStageCount; ++s) gs().stg[static_cast<std::size_t>(s)] = s <= n ? 15 : 0;
  }
  // Every control of the screen that takes a touch: its buttons and the chapter covers.
  std::vector<Entity*> screen_controls() {
    std::vector<Entity*> out;
    for (const KindInfo* k : {&GuardedButton::info(), &Illust::info()})
      for (Entity* e : world.members(*k))
        if (!e->is<ShopControl>() && !e->suspended()) out.push_back(e);
    return out;
  }
  // A point of the control's outline where no button of the shop stands, the centre first;
  // the centre when there is none.
  bool free_point(const Entity& e, Point& at) {
    const Rect r = e.outline();
    for (double fy : {0.5, 0.25, 0.75, 0.1, 0.9})
      for (double fx : {0.5, 0.25, 0.75, 0.1, 0.9}) {
        at = {r.x1 + fx * (r.x2 - r.x1), r.y1 + fy * (r.y2 - r.y1)};
        if (world.at_point<ShopControl>(at.x, at.y).empty()) return true;
      }
    at = {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
    return false;
  }
  std::vector<std::string> live_outside_the_shop() {
    std::vector<std::string> out;
    for (Entity* e : world.members(Entity::info()))
      if (!e->suspended() && !e->is<ShopControl>()) out.emplace_back(e->kind_name());
    return out;
  }
};

TEST_F(ShopOverScreens, NothingButTheShopAnswersATapOnACoveredControl) {
  struct Case {
    const char* name;
    std::string screen;
    int cleared;
    double shop_x, shop_y;
  } cases[] = {
      {"home, new game", kHomeScreen, 0, 360, 890},
      {"page 1, new game: covers and the first row", stage_select_screen_name(1), 0, 0, 0},
      {"page 2, chapter 7 open under its cover", stage_select_screen_name(2), 60, 0, 0},
      {"page 5, every stage cleared", stage_select_screen_name(5), 350, 0, 0},
      {"page 8: the final stage and the level caps", stage_select_screen_name(8), 350, 0, 0},
  };
  for (Case& c : cases) {
    if (c.shop_x == 0) {
      c.shop_x = select_layout::kShopPoint.x;
      c.shop_y = select_layout::kShopPoint.y;
    }
    clear_through(c.cleared);
    open(c.screen);
    step();
    std::vector<Entity*> controls = screen_controls();
    ASSERT_GE(controls.size(), 5u) << c.name;
    tap(c.shop_x, c.shop_y);
    ASSERT_TRUE(world.exists<Shop1>()) << c.name;

    for (Entity* e : controls) EXPECT_TRUE(e->suspended()) << c.name << ": " << e->kind_name();
    for (const std::string& kind : live_outside_the_shop())
      EXPECT_TRUE(kLeftLive.count(kind)) << c.name << ": " << kind << " stays live under the shop";

    for (Entity* e : controls) {
      // A control wholly under one of the shop's buttons (the advert buttons cover a stage
      // spot of the bottom row) is tapped through that button, which must take it alone.
      Point at{};
      free_point(*e, at);
      const double x = at.x, y = at.y;
      const std::string state = dump(gs());
      const std::size_t entities = world.entity_count();
      audio().clear_events();
      tap(x, y);
      EXPECT_EQ(screen(), c.screen) << c.name << ": " << e->kind_name();
      EXPECT_EQ(world.entity_count(), entities) << c.name << ": " << e->kind_name();
      EXPECT_EQ(dump(gs()), state) << c.name << ": " << e->kind_name();
      EXPECT_TRUE(audio().events().empty()) << c.name << ": " << e->kind_name();
      EXPECT_TRUE(world.exists<Shop1>()) << c.name;
    }

    tap(634, 178);  // close
    ASSERT_FALSE(world.exists<ExitShop>()) << c.name;
    for (Entity* e : controls) EXPECT_FALSE(e->suspended()) << c.name << ": " << e->kind_name();
  }
}

}  // namespace
}  // namespace vm
