// The stage result as far as it stands: the opening freezes the battle and saves, the outcome
// picture and the campaign's three buttons come on time, the next-stage rule, the battle reset
// and the timed moves.
#include <gtest/gtest.h>

#include "battle/clear.h"
#include "battle/clear_buttons.h"
#include "game/screens.h"
#include "frontend/ad.h"
#include "frontend/scene.h"
#include "game/sounds.h"
#include "shop/point_menu.h"
#include "shop/reward_ads.h"
#include "state/message.h"
#include "tests/waves/stage_play.h"

namespace vm {
namespace {

using namespace vm::waves::testing;

// These tests open the stage result over a stage that is really running and check it frame by
// frame. A case opens a stage, plays some frames, stores the outcome in gs().clear (1 for a win, 2
// for a defeat) and creates a Clear. It then plays up to the frame before an event, checks that
// nothing has come yet, and plays one more. Progress in gs().stg has to be written before the
// Clear is created or a button tapped.
class ClearResult : public StageFixture {
 protected:
  int count_of(const KindInfo& k) const { return static_cast<int>(world.members(k).size()); }
  // Opens the result over a running stage with the outcome `clear`.
  void open_result(int stage, int clear) {
    open_stage(stage);
    play(10);
    // The outcome is stored before the Clear is created, so that its creation already finds it.
    gs().clear = clear;
    world.create<Clear>(0, 0);
  }
};

TEST_F(ClearResult, TheOpeningFreezesTheBattleAndWritesTheFourProgressFiles) {
  open_stage(3);
  play(10);
  gs().gold = 4321;
  gs().stg[3] = 7;
  gs().dragon_level = 6;
  gs().beam1 = 2;
  gs().clear = 1;
  Clear* c = world.create<Clear>(0, 0);
  EXPECT_EQ(c->x, 360);
  EXPECT_EQ(c->y, 560);
  EXPECT_EQ(c->pause, 1);
  EXPECT_TRUE(controller()->suspended());
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), 4321);
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(3)), 7);
  EXPECT_EQ(saved(SaveFile::Main, "global.dragon_level"), 6);
  EXPECT_EQ(saved(SaveFile::Mate, "global.beam1"), 2);
  // The step count stays at the 10 reached before the opening, which shows that the suspended
  // controller does not count these 20 frames.
  play(20);
  EXPECT_EQ(controller()->step, 10);
}

TEST_F(ClearResult, TheOutcomePictureAndTheCampaignsThreeButtonsComeOnTime) {
  for (int outcome : {1, 2}) {
    open_result(5, outcome);
    // The picture comes in frame 45 and the buttons in frame 89 (45 + 43 + 1). The second outcome
    // again expects no picture at frame 44, so opening the stage must have ended the first result.
    play(44);
    EXPECT_EQ(count_of(ClearImg::info()), 0);
    play();
    ASSERT_EQ(count_of(ClearImg::info()), 1);
    EXPECT_EQ(world.first<ClearImg>()->frame_index(), outcome == 1 ? 0 : 1);
    play(43);
    EXPECT_EQ(count_of(ClearBtnMenu::info()), 0);
    play();  // 89 frames after the opening
    EXPECT_EQ(count_of(PointMenu::info()), 1);
    EXPECT_EQ(count_of(ClearBtnMenu::info()), 1);
    EXPECT_EQ(count_of(ClearBtnRe::info()), 1);
    EXPECT_EQ(count_of(ClearBtnNext::info()), 1);
  }
}

TEST_F(ClearResult, TheNextStageRuleByStage) {
  // A stage that ends a ten leads to its select page, 50 stages to a page: (100 - 1) / 50 + 1
  // gives page 2 and (350 - 1) / 50 + 1 gives page 7. Stage 351 leads to its page even when not
  // cleared.
  struct Case {
    int stage;
    bool cleared;
    std::string screen;  // where it leads; "" when refused
    int next;            // stage_name afterwards
  } cases[] = {
      {4, true, "Stage1Screen", 5},          {4, false, "", 4},
      {10, true, "StageSelect1Screen", 10},  {100, true, "StageSelect2Screen", 100},
      {349, true, "Stage35Screen", 350},     {350, true, "StageSelect7Screen", 350},
      {351, false, "StageSelect8Screen", 351},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    global1(gs());
    gs().stg[static_cast<std::size_t>(c.stage)] = c.cleared ? 15 : 0;
    open_stage(c.stage);
    // The screen's name alone cannot prove a move, since stage 5 is played on the same
    // Stage1Screen as stage 4. The count of openings can.
    const long long openings = world.screen_openings();
    gs().message = 0;
    world.create<Clear>(0, 0);  // (clear 0: a bare result, no timers)
    ClearBtnNext* next = world.create<ClearBtnNext>(470, 655);
    tap(next->x, next->y);
    EXPECT_EQ(gs().stage_name, c.next);
    if (c.screen.empty()) {
      EXPECT_EQ(world.screen_openings(), openings);
      EXPECT_EQ(gs().message, 14);
    } else {
      EXPECT_EQ(world.screen(), c.screen);
      EXPECT_EQ(world.screen_openings(), openings + 1);
    }
  }
}

TEST_F(ClearResult, AWinMovesOnByItselfAndADefeatRetries) {
  gs().stg[7] = 15;
  open_result(7, 1);
  // Both values are lowered after the opening, so that finding them full at frame 75 proves the
  // reset. As clear is 0 from then on, the win that moves the stage on at frame 345 must be
  // remembered elsewhere.
  gs().kb_hp = 3;
  gs().nexus = 1;
  play(75);  // the battle reset, 75 frames in
  EXPECT_EQ(gs().kb_hp, gs().kb_hpmax);
  EXPECT_EQ(gs().nexus, gs().nexus_max);
  EXPECT_EQ(gs().clear, 0);
  play(269);
  EXPECT_EQ(gs().stage_name, 7);
  play();  // 345 frames in: the next stage on the same screen
  EXPECT_EQ(gs().stage_name, 8);
  EXPECT_EQ(world.screen(), "Stage1Screen");
  EXPECT_FALSE(result_open());

  open_result(8, 2);
  play(345);
  EXPECT_EQ(gs().stage_name, 8);  // a retry of the same stage
  EXPECT_FALSE(result_open());
  EXPECT_EQ(gs().clear, 0);
}

TEST_F(ClearResult, AWonTenthStageHandsOverToItsStoryPage) {
  // The first three pages fit stage / 10 + 3, as in 200 / 10 + 3 = 23. Stage 351 has a page of its
  // own and no advert.
  struct Case {
    int stage, page;
    bool advert;
  } cases[] = {{10, 4, true}, {200, 23, true}, {350, 38, true}, {351, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    global1(gs());
    gs().stg[static_cast<std::size_t>(c.stage)] = 14;
    open_result(c.stage, 1);
    play(74);
    EXPECT_EQ(count_of(Scene::info()), 0);
    play();  // 75 frames in
    ASSERT_EQ(count_of(Scene::info()), 1);
    EXPECT_EQ(static_cast<Scene*>(world.members(Scene::info())[0])->page, c.page);
    EXPECT_EQ(count_of(Ad::info()), c.advert ? 1 : 0);
    // This reaches frame 375, past both the buttons' frame 89 and the timed move's frame 345.
    play(300);  // the page holds the result: no buttons and no timed move
    EXPECT_EQ(count_of(ClearBtnMenu::info()), 0);
    EXPECT_EQ(gs().stage_name, c.stage);
    EXPECT_TRUE(result_open());
  }
}

TEST_F(ClearResult, TheFirstWinOfStageFivePostsItsMilestone) {
  services.settings().set("online", "1");
  const std::string id = services.settings().text("ach_stage5");
  gs().stg[5] = 14;  // the first won run, as the result sees it
  open_result(5, 1);
  play(74);
  EXPECT_EQ(services.game_services().achievement(id), 0);
  play();
  EXPECT_TRUE(services.game_services().signed_in());
  EXPECT_EQ(services.game_services().achievement(id), 100);
}

TEST_F(ClearResult, ALaterWinOfStageFivePostsNothing) {
  services.settings().set("online", "1");
  const std::string id = services.settings().text("ach_stage5");
  // With 29 in place of 14 the win is no longer the first. The 80 frames go past frame 75, where
  // the first win posts.
  gs().stg[5] = 29;
  open_result(5, 1);
  play(80);
  EXPECT_EQ(services.game_services().achievement(id), 0);
}

TEST_F(ClearResult, TheShopsAdvertButtonHoldsTheTimedMoveBackForGood) {
  gs().stg[7] = 15;
  open_result(7, 1);
  // The shop opens between the battle reset at frame 75 and the move due at frame 345. The 400
  // frames that follow would bring that move if it were only delayed until 345.
  play(100);
  open_shop(world);  // from the result's shop button
  ASSERT_TRUE(world.exists<RewardAd>());
  play(400);
  EXPECT_EQ(gs().stage_name, 7);
  EXPECT_TRUE(result_open());
}

TEST_F(ClearResult, TheMenuButtonLeadsToTheSelectPageOfTheProgress) {
  struct Case {
    int cleared_to;
    std::string page;
  } cases[] = {{0, "StageSelect1Screen"}, {49, "StageSelect1Screen"}, {50, "StageSelect2Screen"},
               {120, "StageSelect3Screen"}, {350, "StageSelect8Screen"}};
  for (const Case& c : cases) {
    global1(gs());
    for (int s = 1; s <= c.cleared_to; ++s) gs().stg[static_cast<std::size_t>(s)] = 15;
    // The result always stands over stage 1, so the page can only come from the progress: cleared
    // stages / 50 + 1, which gives page 1 for 49 and page 2 for 50.
    open_result(1, 1);
    ClearBtnMenu* menu = world.create<ClearBtnMenu>(250, 655);
    tap(menu->x, menu->y);
    EXPECT_EQ(world.screen(), c.page) << c.cleared_to;
    EXPECT_EQ(gs().stage_name, 0);
  }
}

}  // namespace
}  // namespace vm
