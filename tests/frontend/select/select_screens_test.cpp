// What every select page holds besides its rows: the rank bar, the home and shop buttons and
// the arrows in the top bar, clear of each other and of the page; and on the last page the
// eight level-cap buttons under their labels, whose dialog holds the page still.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/home.h"
#include "frontend/rank.h"
#include "frontend/select/illust.h"
#include "frontend/select/illust_devil.h"
#include "frontend/select/page_arrows.h"
#include "frontend/select/select_layout.h"
#include "frontend/select/stage_buttons.h"
#include "game/sounds.h"
#include "shop/level_caps.h"
#include "shop/point_menu.h"
#include "shop/shop_tabs.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

namespace sl = select_layout;

class SelectScreens : public test::FrontFixture {
 protected:
  void SetUp() override { boot(); }
  void clear_through(int n) {
    for (int s = 1; s <= kStageCount; ++s) gs().stg[static_cast<std::size_t>(s)] = s <= n ? 15 : 0;
  }
  void open_page(int page) {
    open(stage_select_screen_name(page));
    step();
  }
  // The top bar's buttons of the open page.
  std::vector<Entity*> bar_buttons() {
    std::vector<Entity*> out;
    for (const KindInfo* k : {&Home::info(), &PointMenu::info(), &Pre::info(), &Next::info()})
      for (Entity* e : world.members(*k)) out.push_back(e);
    return out;
  }
  // What else on the page takes a touch.
  std::vector<Entity*> page_controls() {
    std::vector<Entity*> out;
    for (const KindInfo* k : {&StageButton::info(), &Illust::info(), &IllustDevil::info(), &Fire::info()})
      for (Entity* e : world.members(*k)) out.push_back(e);
    return out;
  }
};

TEST_F(SelectScreens, EveryPageHoldsTheRankBarTheHomeAndShopButtonsAndItsArrows) {
  clear_through(350);
  for (int page = 1; page <= 8; ++page) {
    open_page(page);
    EXPECT_EQ(world.count<Rank>(), 1) << page;
    ASSERT_EQ(world.count<Home>(), 1) << page;
    const Home* home = world.first<Home>();
    EXPECT_EQ(home->face, Home::kHome) << page;
    EXPECT_EQ(home->x, sl::kHomePoint.x) << page;
    ASSERT_EQ(world.count<PointMenu>(), 1) << page;
    EXPECT_EQ(world.first<PointMenu>()->xscale, 1) << page;
    EXPECT_EQ(world.count<Pre>(), 1) << page;
    EXPECT_EQ(world.count<Next>(), page < 8 ? 1 : 0) << page;
  }
}

TEST_F(SelectScreens, TheTopBarsButtonsStandApartInsideTheBarAndClearOfThePage) {
  clear_through(350);
  for (int page : {1, 7, 8}) {
    open_page(page);
    std::vector<Entity*> bar = bar_buttons();
    ASSERT_EQ(bar.size(), page < 8 ? 4u : 3u) << page;
    for (Entity* b : bar) {
      Rect r = b->outline();
      EXPECT_GE(r.x1, 0) << page << " " << b->kind_name();
      EXPECT_LE(r.x2, World::kWidth) << page << " " << b->kind_name();
      EXPECT_GE(r.y1, 0) << page << " " << b->kind_name();
      EXPECT_LE(r.y2, 138) << page << " " << b->kind_name() << ": under the bar's edge";
      // The rank bar's texts reach from x 144 to about 340; nothing there takes a touch.
      EXPECT_GT(r.x1, 340) << page << " " << b->kind_name();
      for (Entity* other : bar)
        if (other != b) {
          EXPECT_GT(World::outline_distance(*b, *other), 0) << page << " " << b->kind_name() << " "
                                                            << other->kind_name();
        }
      for (Entity* c : page_controls())
        EXPECT_GT(World::outline_distance(*b, *c), 0) << page << " " << b->kind_name() << " " << c->kind_name();
    }
  }
}

TEST_F(SelectScreens, TheArrowsAreSmallerButPreStillMirrored) {
  open_page(3);
  const Pre* pre = world.first<Pre>();
  const Next* next = world.first<Next>();
  EXPECT_EQ(pre->xscale, -sl::kArrowScale);
  EXPECT_EQ(next->xscale, sl::kArrowScale);
  // Their pressed look is a frame: a press keeps the scale.
  press(sl::kNextPoint.x, sl::kNextPoint.y);
  step();
  EXPECT_EQ(next->xscale, sl::kArrowScale);
  EXPECT_EQ(next->frame_index(), 1);
  release(360, 640);
  step();
  EXPECT_EQ(next->yscale, sl::kArrowScale);
}

TEST_F(SelectScreens, TheHomeButtonLeadsHomeFromEveryPage) {
  for (int page = 1; page <= 8; ++page) {
    open_page(page);
    gs().dragon_stage = 1;
    tap(sl::kHomePoint.x, sl::kHomePoint.y);
    EXPECT_EQ(screen(), kHomeScreen) << page;
    EXPECT_EQ(gs().dragon_stage, 0) << page;
  }
}

TEST_F(SelectScreens, APageOpenedWhileTheBattleMusicPlaysStopsIt) {
  for (int page : {1, 8}) {
    audio().play(snd::kBattleMusic, true);
    open_page(page);
    EXPECT_FALSE(audio().is_playing(snd::kBattleMusic)) << page;
  }
}

// ---- the last page's level caps ----

TEST_F(SelectScreens, TheLastPageCreatesTheEightCapButtonsUnderTheirLabels) {
  clear_through(0);
  open_page(8);
  struct Cap {
    double x, y;
    int face;
    const char* label;
  } caps[] = {{144, 860, 13, "Kobbin"},  {288, 860, 14, "Quessa"}, {432, 860, 15, "Pelloc"}, {576, 860, 16, "Tower"},
              {144, 1000, 17, "Critical"}, {288, 1000, 18, "ATK"},  {432, 1000, 19, "SPL"},    {576, 1000, 20, "HP"}};
  ASSERT_EQ(world.count<Fire>(), 8);
  for (const Cap& c : caps) {
    std::vector<Fire*> at = world.at_point<Fire>(c.x, c.y);
    ASSERT_EQ(at.size(), 1u) << c.label;
    EXPECT_EQ(at[0]->x, c.x) << c.label;
    EXPECT_EQ(at[0]->y, c.y) << c.label;
    EXPECT_EQ(at[0]->face, c.face) << c.label;
    const test::RecordingDraw::Text* t = canvas.find(c.label);
    ASSERT_NE(t, nullptr) << c.label;
    EXPECT_EQ(t->x, c.x) << c.label;
    EXPECT_EQ(t->y, c.y + 55) << c.label;
    // The label's top stands below the button: it reads under it, not over it.
    EXPECT_GE(t->y, at[0]->outline().y2) << c.label;
  }
  // The line above the buttons stays clear of their first row.
  const test::RecordingDraw::Text* hint = canvas.find("Upgrade your champions and items to exceed your maximum level! ");
  ASSERT_NE(hint, nullptr);
  EXPECT_LT(hint->y + 24, world.at_point<Fire>(144, 860)[0]->outline().y1);
}

TEST_F(SelectScreens, TheCapDialogHoldsThePageAndItsYesRaisesTheCap) {
  clear_through(350);
  gs().zek = 100;
  open_page(8);
  tap(144, 860);  // Kobbin's cap
  ASSERT_EQ(world.count<QuesFire>(), 1);
  for (Entity* e : bar_buttons()) EXPECT_TRUE(e->suspended()) << e->kind_name();
  EXPECT_TRUE(world.members(IllustDevil::info())[0]->suspended());
  tap(sl::kShopPoint.x, sl::kShopPoint.y);
  tap(sl::kHomePoint.x, sl::kHomePoint.y);
  tap(sl::kPrePoint.x, sl::kPrePoint.y);
  EXPECT_EQ(screen(), "StageSelect8Screen");
  EXPECT_FALSE(world.exists<Shop1>()) << "the shop cannot open over the cap dialog";
  tap(300, 690);  // Yes
  EXPECT_EQ(world.count<QuesFire>(), 0);
  EXPECT_EQ(gs().kb_lvmax, 60);
  EXPECT_EQ(gs().zek, 0);
  for (Entity* e : bar_buttons()) EXPECT_FALSE(e->suspended()) << e->kind_name();
  tap(sl::kHomePoint.x, sl::kHomePoint.y);
  EXPECT_EQ(screen(), kHomeScreen) << "the page's buttons act again";
}

}  // namespace
}  // namespace vm
