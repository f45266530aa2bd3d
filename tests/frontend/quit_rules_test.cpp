// The back key on the home screen and the select pages while the shop, one of its dialogs or
// the last page's level-cap dialog is open, or a rewarded advert is awaited: it opens no quit
// dialog then, and opens one again once they have closed.
#include "frontend/quit_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/quit_dialog.h"
#include "frontend/select/select_layout.h"
#include "shop/reward_ads.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

namespace sl = select_layout;

struct Tap {
  double x, y;
};

constexpr Tap kShopOnPage{sl::kShopPoint.x, sl::kShopPoint.y};
constexpr Tap kShopOnHome{360, 890};
constexpr Tap kCloseShop{634, 178};

class QuitRules : public test::FrontFixture {
 protected:
  void SetUp() override { boot(); }
  void go(const std::string& name) {
    open(name);
    step();
  }
  void taps(const std::vector<Tap>& list) {
    for (const Tap& t : list) tap(t.x, t.y);
  }
  // Whether the back key opens the quit dialog now; a dialog it opens is closed with No.
  bool back_opens_quit() {
    back();
    step();
    if (!world.exists<Gameend>()) return false;
    tap(kQuitNoX, kQuitButtonY);
    EXPECT_FALSE(world.exists<Gameend>());
    return true;
  }
};

TEST_F(QuitRules, TheBackKeyWaitsForTheShopItsDialogsAndTheCapDialog) {
  struct Case {
    const char* name;
    std::string screen;
    std::vector<Tap> open, close;
  } cases[] = {
      {"the shop over the home screen", kHomeScreen, {kShopOnHome}, {kCloseShop}},
      {"the shop over page 1", stage_select_screen_name(1), {kShopOnPage}, {kCloseShop}},
      {"the shop over page 8", stage_select_screen_name(8), {kShopOnPage}, {kCloseShop}},
      // Tab 1, then its stat reset: the dialog suspends the tabs, its Yes stands for the shop.
      {"the stat reset over page 3", stage_select_screen_name(3), {kShopOnPage, {105, 150}, {560, 265}},
       {{460, 720}, kCloseShop}},
      {"the level-cap dialog", stage_select_screen_name(8), {{144, 860}}, {{420, 690}}},
  };
  for (const Case& c : cases) {
    go(c.screen);
    ASSERT_TRUE(back_opens_quit()) << c.name << ": before";
    taps(c.open);
    back();
    step();
    ASSERT_FALSE(world.exists<Gameend>()) << c.name;
    EXPECT_TRUE(back_key_held(world)) << c.name;
    EXPECT_EQ(screen(), c.screen) << c.name;
    taps(c.close);
    EXPECT_FALSE(back_key_held(world)) << c.name;
    EXPECT_TRUE(back_opens_quit()) << c.name << ": after";
  }
}

TEST_F(QuitRules, AnAwaitedAdvertHoldsTheKeyAlsoAfterTheShopHasClosed) {
  go(stage_select_screen_name(1));
  tap(kShopOnPage.x, kShopOnPage.y);
  for (int i = 0; i < 61; ++i) {
    services.adverts().tick();
    step();
  }
  ASSERT_TRUE(services.adverts().rewarded_ready());
  tap(150, 1160);  // the Zek advert
  ASSERT_TRUE(services.adverts().panel_open());
  tap(kCloseShop.x, kCloseShop.y);
  ASSERT_FALSE(world.exists<RewardAd>());
  EXPECT_FALSE(back_key_held(world)) << "the shop is closed";
  EXPECT_FALSE(back_opens_quit()) << "the advert holds the back-key entity itself";
  go(stage_select_screen_name(2));
  EXPECT_TRUE(back_opens_quit()) << "a new page hears the key again";
}

}  // namespace
}  // namespace vm
