// The shop overlay: what opening and closing create, remove, suspend, resume and write over
// each kind of screen; the tab toggle; the rule that every shop dialog suspends the shop's
// controls and its close resumes them; and the back-key hold.
#include <gtest/gtest.h>

#include <functional>

#include "frontend/entry_buttons.h"
#include "frontend/home.h"
#include "frontend/rank.h"
#include "frontend/select/illust.h"
#include "frontend/select/illust_devil.h"
#include "frontend/select/page_arrows.h"
#include "frontend/select/stage_buttons.h"
#include "shop/craft_dialog.h"
#include "shop/crafting.h"
#include "shop/elixir_dialog.h"
#include "shop/exit_shop.h"
#include "shop/gold_items.h"
#include "shop/level_caps.h"
#include "shop/reset_dialog.h"
#include "shop/reward_ads.h"
#include "shop/shop_cover.h"
#include "shop/skin_dialog.h"
#include "shop/skins.h"
#include "shop/spell_dialog.h"
#include "shop/stat_points.h"
#include "shop/zek_dialog.h"
#include "shop/zek_purchases.h"
#include "tests/shop/screen_stand_ins.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

// Opens the shop over the controls of different screens and checks what is suspended, removed or
// written, then closes it and checks what comes back. Controls of the screen beneath must be made
// before open_shop, since the opening is what covers them. Tabs and dialogs are driven by taps at
// fixed points, and suspension is read from counts per kind. One state runs through the tests: a
// suspended control stays in the world but does not react.
class ShopOverlay : public ShopTest {};

// Every instance has the same signature, so the tests can list their addresses in one array and
// create many kinds in a loop. Default arguments do not apply through a pointer, which is why
// those loops pass the position.
template <class K>
Entity* make(World& w, double x = 30, double y = 30) {
  return w.create<K>(x, y);
}

TEST_F(ShopOverlay, OpensWithFiveTabsOffTheCloseButtonAndTheAdvertButtons) {
  // A banner is put up first, otherwise its absence after the opening would prove nothing.
  services.adverts().add_banner(0, 1180);
  open_shop();
  EXPECT_EQ(members<ShopTab>(), 5);
  EXPECT_EQ(members<ExitShop>(), 1);
  EXPECT_EQ(members<RewardAd>(), 1);
  EXPECT_EQ(members<RewardAd1>(), 1);
  world.each<ShopTab>([](ShopTab& t) {
    EXPECT_EQ(t.btn, 0) << t.number();
    EXPECT_EQ(t.frame_index(), t.off_face()) << t.number();
  });
  EXPECT_EQ(world.first<Shop3>()->x, 305);
  EXPECT_EQ(world.first<ExitShop>()->y, 178);
  EXPECT_FALSE(services.adverts().banner_shown());
  EXPECT_EQ(suspended_members<PointMenu>(), 1);
  EXPECT_TRUE(shop_holds_back_key(world));
  // The tab content of no tab exists yet.
  for (const KindInfo* k : stat_tab_kinds()) EXPECT_TRUE(world.members(*k).empty()) << k->name;
}

TEST_F(ShopOverlay, OpeningWritesTheCurrencyMainAndMaterialsFiles) {
  remove_saves();
  // One field for each file, with values that are easy to tell apart, shows that each file holds
  // the current state.
  gs().zek = 77;
  gs().heal = 9;
  gs().beam = 6;
  open_shop();
  EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), 77);
  EXPECT_EQ(on_disk(SaveFile::Main, "heal"), 9);
  EXPECT_EQ(on_disk(SaveFile::Mate, "beam"), 6);
}

TEST_F(ShopOverlay, OverThePausePanelItsButtonsComeBackButTheFrozenBattleStays) {
  for (auto* k : {&make<StopBtn>, &make<Exit>, &make<StopBox>, &make<Exit2>, &make<Sound>, &make<Bgm>,
                  &make<Save>, &make<GameendBtn>, &make<ClearBtnMenu>, &make<ClearBtnRe>, &make<ClearBtnNext>})
    k(world, 30, 30);
  open_shop();
  // The pause button and the exit are suspended with the rest here, but unlike the panel's buttons
  // they must still be suspended after the close.
  EXPECT_EQ(suspended_members<StopBtn>(), 1);
  EXPECT_EQ(suspended_members<Exit>(), 1);
  EXPECT_EQ(suspended_members<StopBox>(), 0) << "the panel's board stays live under the shop";
  for (int n : {suspended_members<Exit2>(), suspended_members<Sound>(), suspended_members<Bgm>(),
                suspended_members<Save>(), suspended_members<GameendBtn>(), suspended_members<ClearBtnMenu>(),
                suspended_members<ClearBtnRe>(), suspended_members<ClearBtnNext>()})
    EXPECT_EQ(n, 1);
  tap(634, 178);  // close
  EXPECT_EQ(members<ShopTab>(), 0);
  EXPECT_EQ(members<RewardAd>() + members<RewardAd1>() + members<ExitShop>(), 0);
  EXPECT_EQ(suspended_members<StopBtn>(), 1) << "the pause button waits for the panel's own close";
  EXPECT_EQ(suspended_members<Exit>(), 1);
  // The panel's eight buttons are back, and so is the point menu, which the opening had suspended.
  for (int n : {suspended_members<Exit2>(), suspended_members<Sound>(), suspended_members<Bgm>(),
                suspended_members<Save>(), suspended_members<GameendBtn>(), suspended_members<ClearBtnMenu>(),
                suspended_members<ClearBtnRe>(), suspended_members<ClearBtnNext>(), suspended_members<PointMenu>()})
    EXPECT_EQ(n, 0);
  EXPECT_FALSE(services.adverts().banner_shown()) << "closing the shop does not bring the banner back";
  EXPECT_FALSE(shop_holds_back_key(world));
}

TEST_F(ShopOverlay, OverTheStageResultThePictureAndALiveRewardLineGo) {
  make<ClearImg>(world);
  Entity* frozen_line = make<Commission>(world);
  // Suspension is all that separates the two lines: the opening removes the live one and spares
  // the suspended one.
  world.suspend(*frozen_line);  // a stage win's line, frozen with the battle
  make<Commission>(world);      // a hunt win's line, live
  open_shop();
  EXPECT_EQ(members<ClearImg>(), 0);
  // The count says that one line is left, and the next check says which.
  EXPECT_EQ(members<Commission>(), 1);
  EXPECT_TRUE(frozen_line->alive());
  tap(634, 178);
  EXPECT_EQ(members<ClearImg>(), 0) << "the result picture does not come back";
}

TEST_F(ShopOverlay, SelectHomeAndHuntControlsAreSuspendedAndResumed) {
  std::vector<Entity*> controls;
  for (auto* k : {&make<Illust>, &make<StageBoss>, &make<Chapter1Btn>, &make<Chapter35Btn>, &make<Pre>,
                  &make<Next>, &make<IllustDevil>, &make<Enter1>, &make<StageSelectEnter>, &make<Home>, &make<DragonEnter>})
    controls.push_back(k(world, 30, 30));
  controls.push_back(world.create<Fire>(144, 860));
  Entity* rank = make<Rank>(world);
  open_shop();
  for (Entity* e : controls) EXPECT_TRUE(e->suspended()) << e->kind_name();
  EXPECT_FALSE(rank->suspended());
  // The opening left the status bar live, so it is suspended by hand to make the resume at closing
  // visible.
  world.suspend(*rank);
  tap(634, 178);
  for (Entity* e : controls) EXPECT_FALSE(e->suspended()) << e->kind_name();
  EXPECT_FALSE(rank->suspended()) << "the closing resumes the status bar too";
}

// A kind known only to this test, so the shop can cover it only through the registration by name.
class LayoutExtra final : public StandIn<LayoutExtra> {
 public:
  static constexpr std::string_view kName = "LayoutExtra";
};

TEST_F(ShopOverlay, AControlALayoutRegistersIsCoveredWithTheOthers) {
  add_shop_covered_kind("LayoutExtra");
  // Registering the same name twice must leave a single entry in the list.
  add_shop_covered_kind("LayoutExtra");
  EXPECT_EQ(std::count(shop_covered_kinds().begin(), shop_covered_kinds().end(), "LayoutExtra"), 1);
  Entity* extra = make<LayoutExtra>(world);
  open_shop();
  EXPECT_TRUE(extra->suspended());
  tap(634, 178);
  EXPECT_FALSE(extra->suspended());
}

// Only living entities count, so one that is destroyed but still listed is not taken for tab
// content.
int controls_of(const std::vector<const KindInfo*>& kinds, World& w) {
  int n = 0;
  for (const KindInfo* k : kinds)
    for (Entity* e : w.members(*k))
      if (e->alive()) ++n;
  return n;
}

TEST_F(ShopOverlay, EachTabCreatesItsContentAndSwitchingAnotherOnRemovesIt) {
  struct Case {
    int tab;
    // The table keeps the function and not its result, so the kinds are fetched when the case
    // runs.
    const std::vector<const KindInfo*>& (*kinds)();
    int count;
  } cases[] = {
      {1, stat_tab_kinds, 7},
      {2, item_tab_kinds, 19},
      {3, zek_tab_kinds, 12},
      {4, skin_tab_kinds, 25 + 24 + 25},  // tiles, locks (none on the hero's classic), worn marks
      {5, material_tab_kinds, 25},
  };
  open_shop();
  for (const Case& c : cases) {
    // The shop stays open between cases, so each tap after the first also has to switch the
    // previous tab off.
    tab(c.tab);
    EXPECT_EQ(controls_of(c.kinds(), world), c.count) << c.tab;
    world.each<ShopTab>([&](ShopTab& t) {
      EXPECT_EQ(t.btn, t.number() == c.tab ? 1 : 0) << c.tab;
      EXPECT_EQ(t.frame_index(), t.number() == c.tab ? t.on_face() : t.off_face()) << c.tab;
    });
    // The other four tabs must be empty, which proves that the previous tab's content went when
    // this one came.
    for (const Case& other : cases)
      if (other.tab != c.tab) {
        EXPECT_EQ(controls_of(other.kinds(), world), 0) << c.tab << " " << other.tab;
      }
  }
  // The loop ended with tab 5 on, so this tap is its second and toggles it off.
  tab(5);  // the tab that is on goes off, and no tab is on
  EXPECT_EQ(controls_of(material_tab_kinds(), world), 0);
  world.each<ShopTab>([](ShopTab& t) { EXPECT_EQ(t.btn, 0); });
}

TEST_F(ShopOverlay, ATabTogglesOnAnyReleaseOverItButButtonsNeedTheirOwnPress) {
  open_shop();
  // The press falls on empty ground and only the release is over tab 2, which is enough to toggle
  // it.
  press(360, 600);
  step();
  release(tab_x(2), 150);
  step();
  EXPECT_EQ(world.first<Shop2>()->btn, 1) << "a tab has no armed flag";
  press(634, 178);
  step();
  release(360, 600);
  step();
  EXPECT_EQ(members<ExitShop>(), 1) << "a press on the close button released elsewhere closes nothing";
  // The stray release must also leave the button at its normal size.
  EXPECT_EQ(world.first<ExitShop>()->xscale, 1);
}

TEST_F(ShopOverlay, ClosingRemovesTheShopAndWritesTheMainAndCurrencyFiles) {
  shop_at_tab(4);
  // The opening writes files too. Removing them now means that those found after the tap were
  // written by the closing.
  remove_saves();
  gs().kbn_skin_buy3 = 1;
  gs().gold = 4321;
  tap(634, 178);
  EXPECT_EQ(controls_of(skin_tab_kinds(), world), 0);
  EXPECT_EQ(members<ShopControl>(), 0);
  EXPECT_EQ(on_disk(SaveFile::Main, "kbn_skin_buy3"), 1);
  EXPECT_EQ(on_disk(SaveFile::Gold, "gold"), 4321);
  // Closing writes two files where opening writes three: the materials file is left out.
  EXPECT_FALSE(saved(SaveFile::Mate));
  EXPECT_EQ(members<PointMenu>(), 1);
  EXPECT_FALSE(world.first<PointMenu>()->suspended());
}

// Every shop dialog: opened from its tab, it suspends every shop control; its No gives
// them back and leaves no piece of the dialog.
TEST_F(ShopOverlay, EveryShopDialogSuspendsTheShopAndItsNoGivesItBack) {
  struct Case {
    const char* name;
    int tab;
    double x, y;           // the opener
    double no_x, no_y;     // its No
    const KindInfo& box;
  } cases[] = {
      {"reset", 1, 560, 265, 460, 720, ResetBox::info()},  {"elixir", 2, 140, 950, 420, 690, QuesPos::info()},
      {"zek", 3, 140, 350, 420, 690, QuesZek::info()},     {"spell", 3, 140, 740, 420, 690, QuesSpell::info()},
      {"skin", 4, 140, 335, 420, 690, Ques::info()},       {"craft", 5, 140, 350, 420, 690, QuesMate::info()},
  };
  open_shop();
  for (const Case& c : cases) {
    // The Zek and spell dialogs share tab 3. Tapping a tab that is on switches it off, which would
    // remove the spell dialog's opener, so the tab is tapped only when it is off.
    bool on = false;  // the dialog's tab may already be on
    world.each<ShopTab>([&](ShopTab& t) { on = on || (t.number() == c.tab && t.btn == 1); });
    if (!on) tab(c.tab);
    // Counted once the tab is on, because the number of controls depends on the tab's content.
    const int controls = members<ShopControl>();
    tap(c.x, c.y);
    ASSERT_EQ(world.members(c.box).size(), 1u) << c.name;
    EXPECT_EQ(suspended_members<ShopControl>(), controls) << c.name;
    EXPECT_TRUE(shop_holds_back_key(world)) << c.name;
    // Both taps fall on suspended controls. Had the first one worked, tab 1 would have toggled and
    // the control count at the end would differ.
    tap(tab_x(1), 150);  // a suspended tab does not react
    tap(634, 178);       // nor does the close button
    EXPECT_EQ(members<ShopTab>(), 5) << c.name;
    tap(c.no_x, c.no_y);
    EXPECT_TRUE(world.members(c.box).empty()) << c.name;
    EXPECT_EQ(members<ShopDialogButton>(), 0) << c.name;
    EXPECT_EQ(suspended_members<ShopControl>(), 0) << c.name;
    // The same number as before the dialog shows that nothing was lost or created while it was
    // open.
    EXPECT_EQ(members<ShopControl>(), controls) << c.name;
  }
}

TEST_F(ShopOverlay, OnTheLastPageAControlOfTheZekTabDoesNotReachTheCapButtonBeneath) {
  // The cap button lies at nearly the same point as the Zek tab's spell control and is made before
  // the shop opens, so the opening suspends it. A tap at 140, 860 is inside both, and only the
  // spell dialog may answer.
  world.create<Fire>(144, 860)->set_face(14);
  shop_at_tab(3);
  tap(140, 860);
  EXPECT_EQ(members<QuesSpell>(), 1);
  EXPECT_EQ(members<QuesFire>(), 0);
}

}  // namespace
}  // namespace vm::test
