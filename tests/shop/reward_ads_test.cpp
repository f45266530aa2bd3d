// Rewarded adverts: readiness faces, starting an advert, the answer 402 paying exactly one
// reward through the reward box, the tiers and the material reward, the back-key hold, the
// files written, and the iOS guard.
#include "frontend/backspace.h"
#include "shop/reward_ads.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/settings.h"
#include "shop/exit_shop.h"
#include "shop/shop_cover.h"
#include "shop/shop_tables.h"
#include "tests/shop/screen_stand_ins.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

// Plays the part of the app around the adverts: the tests tick the service themselves, turn its
// answer into an input event and step the world so that the shop reacts. The order matters: the
// shop must be open before the service can load, the service must be ready before a tap starts an
// advert, and watch then runs until the reward box appears. Rewards are followed through the game
// state, the box and the save files, which are removed between stages to tell one write from the
// next.
class RewardAds : public ShopTest {
 protected:
  // The service (ticked by the app each frame) is ready 60 frames after the Zek button first
  // initialises it.
  void open_with_adverts_ready() {
    open_shop();
    // Service and world advance together, as the service loads in tick and the buttons take their
    // faces in step.
    for (int i = 0; i < 61; ++i) {
      services.adverts().tick();
      step();
    }
    ASSERT_TRUE(services.adverts().rewarded_ready());
  }
  // The event is only queued by push_input. The step is what delivers it, so the effects can be
  // checked on return.
  void answer(int type) {
    world.push_input({InputEvent::Type::RewardAnswer, 0, 0, type});
    step();
  }
  // Runs the advert's countdown until the service answers.
  void watch() {
    // The limit of 200 turns keeps a service that never answers from hanging the test. The callers
    // then fail on the missing box.
    for (int i = 0; i < 200 && members<ShopBox>() == 0; ++i) {
      // answer steps the world itself, hence the else: a turn is one step either way.
      if (std::optional<int> a = services.adverts().tick()) answer(*a);
      else step();
    }
  }
};

TEST_F(RewardAds, ButtonsShowWhetherAnAdvertIsReadyAndStartNothingUntilItIs) {
  Entity* back = world.create<Backspace>(10, 10);
  open_shop();
  EXPECT_EQ(world.first<RewardAd>()->frame_index(), 2);
  EXPECT_EQ(world.first<RewardAd1>()->frame_index(), 5);
  TextRecorder shown = frame_texts();
  EXPECT_TRUE(shown.has("No Ads.")) << shown.all();
  EXPECT_TRUE(shown.has("Watch the ad and#reward the Zek!"));
  // Both buttons are tapped while no advert is ready, and neither the panel nor the back-key hold
  // may follow.
  tap(150, 1160);
  tap(570, 1160);
  EXPECT_FALSE(services.adverts().panel_open());
  EXPECT_FALSE(back->suspended());
  for (int i = 0; i < 60; ++i) services.adverts().tick();  // the service loads
  // The ticks alone do not change the faces. One step lets the buttons see that the service is
  // ready.
  step();
  EXPECT_EQ(world.first<RewardAd>()->frame_index(), 0);
  EXPECT_EQ(world.first<RewardAd1>()->frame_index(), 4);
  shown = frame_texts();
  EXPECT_TRUE(shown.has("Watch Ads."));
  EXPECT_TRUE(shown.has("All Material +10"));
}

TEST_F(RewardAds, AFinishedZekAdvertPaysOnceAndItsOkGivesTheShopAndBackKeyBack) {
  Entity* back = world.create<Backspace>(10, 10);
  open_with_adverts_ready();
  tap(150, 1160);
  EXPECT_TRUE(services.adverts().panel_open());
  EXPECT_TRUE(back->suspended()) << "the back key waits for the advert";
  // 0 selects the Zek reward. The material button sets 1.
  EXPECT_EQ(gs().ad_reward, 0);
  const double zek = gs().zek, tot = gs().tot_zek;
  remove_saves();
  watch();
  ASSERT_EQ(members<ShopBox>(), 1);
  // The amount is drawn at random, so it is read from the OK button and the balance, the total and
  // the files are checked against it.
  const double amount = world.first<ShopOk>()->amount;
  EXPECT_TRUE(amount == 9 || amount == 10 || amount == 11) << amount;
  EXPECT_EQ(gs().zek, zek + amount);
  EXPECT_EQ(gs().tot_zek, tot + amount);
  EXPECT_EQ(suspended_members<ShopControl>(), members<ShopControl>());
  EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), zek + amount) << "the reward is written as it is paid";
  EXPECT_EQ(on_disk(SaveFile::Gold, "tot_zek"), tot + amount);
  // Cleared again so that the file checks after the OK tap prove a second write, not the one made
  // at payment.
  remove_saves();
  // Another answer finds the Zek button held by the box: no second reward.
  answer(Adverts::kRewardFinished);
  EXPECT_EQ(members<ShopBox>(), 1);
  EXPECT_EQ(gs().zek, zek + amount);
  TextRecorder box = frame_texts();
  EXPECT_TRUE(box.has("Reward Zek."));
  EXPECT_TRUE(box.has("Higher tiers give you more Zek.#(Max 13)"));
  tap(360, 710);
  EXPECT_EQ(members<ShopBox>() + members<ShopOk>(), 0);
  EXPECT_FALSE(back->suspended());
  EXPECT_EQ(suspended_members<ShopControl>(), 0);
  EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), zek + amount);
  EXPECT_TRUE(saved(SaveFile::Mate));
}

TEST_F(RewardAds, TheMaterialAdvertPaysTenOfEveryMaterialAndNoZek) {
  open_with_adverts_ready();
  tap(570, 1160);
  EXPECT_EQ(gs().ad_reward, 1);
  const double zek = gs().zek;
  watch();
  ASSERT_EQ(members<ShopBox>(), 1);
  // The reward's 10 brings each material count to 20.
  for (const shop::MaterialSetDef& set : shop::material_sets())
    for (shop::Field f : set.counts) EXPECT_EQ(gs().*f, 20);
  EXPECT_EQ(gs().zek, zek);
  TextRecorder box = frame_texts();
  EXPECT_TRUE(box.has("all Material + 10")) << box.all();
  EXPECT_FALSE(box.has("Higher tiers give you more Zek.#(Max 13)"));
  for (const char* set : {"makezek", "beam", "storm", "move", "quorl"})
    for (int p = 1; p <= 4; ++p)
      EXPECT_EQ(on_disk(SaveFile::Mate, set + std::to_string(p)), 20) << set << p << ": written as the box pays";
  // With the files gone, the 20 read below must have been written by the OK tap.
  remove_saves();
  tap(360, 710);
  EXPECT_EQ(on_disk(SaveFile::Mate, "quorl4"), 20);
}

TEST_F(RewardAds, OtherAnswersAndAnswersAfterTheShopClosedPayNothing) {
  open_shop();
  const double zek = gs().zek;
  // An answer other than the finished one must not open the box, even with the shop open to
  // receive it.
  answer(401);
  EXPECT_EQ(members<ShopBox>(), 0);
  // Closing the shop removes the advert buttons, so the finished answer that follows finds nobody
  // to pay it out.
  tap(634, 178);
  answer(Adverts::kRewardFinished);
  EXPECT_EQ(members<ShopBox>(), 0);
  EXPECT_EQ(gs().zek, zek);
}

TEST_F(RewardAds, TheZekRewardFollowsTheProgressTier) {
  struct Case {
    int cleared_to;  // every stage up to this one cleared
    // The middle or lowest value takes half the rolls and the others a quarter each: 2000, 1000
    // and 1000 of 4000.
    std::map<int, int> expected;  // value -> share in 4000 rolls, roughly
  } cases[] = {{0, {{9, 2000}, {10, 1000}, {11, 1000}}}, {350, {{16, 1000}, {17, 2000}, {18, 1000}}}};
  for (const Case& c : cases) {
    new_game();
    // Stages count from 1, so index 0 is left alone.
    for (int s = 1; s <= c.cleared_to; ++s) gs().stg[static_cast<std::size_t>(s)] = 15;
    gs().ad_reward = 0;
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[static_cast<int>(pay_advert_reward(world))];
    // Comparing sizes catches values outside the expected set. It must come before the loop below,
    // where seen[value] would add a missing value with a count of 0.
    EXPECT_EQ(seen.size(), c.expected.size()) << c.cleared_to;
    // For a share of one half the standard deviation over 4000 rolls is about 32, so a margin of
    // 150 is more than four of them and chance failures are rare.
    for (auto [value, share] : c.expected) EXPECT_NEAR(seen[value], share, 150) << c.cleared_to << " " << value;
  }
}

TEST(RewardedGameId, EachSystemInitialisesTheServiceWithItsOwnSetting) {
  Settings settings;
  settings.set("rewarded_game_id", "game-other");
  settings.set("rewarded_game_id_ios", "game-ios");
  struct Case {
    OsKind os;
    const char* id;
  } cases[] = {{OsKind::Ios, "game-ios"}, {OsKind::Android, "game-other"}, {OsKind::Desktop, "game-other"}};
  for (const Case& c : cases) EXPECT_EQ(rewarded_game_id(settings, c.os), c.id) << static_cast<int>(c.os);
  // Empty settings hold neither key, so the result must come from the fallback.
  EXPECT_FALSE(rewarded_game_id(Settings(), OsKind::Ios).empty()) << "the iOS identifier has a built-in value";
}

TEST_F(RewardAds, TheIosGuardHoldsTheShopButItsAdvertButtonsAndPausesTheSound) {
  open_shop();
  audio().clear_events();
  Entity* guard = world.create<IosAdGuard>(0, 0);
  // Creating the guard is enough to pause the sound, with no step in between, and destroying it
  // resumes it in the same way.
  EXPECT_EQ(audio().events().back().what, "pause_all");
  EXPECT_EQ(suspended_members<ShopTab>(), 5);
  EXPECT_EQ(suspended_members<ExitShop>(), 1);
  // The two advert buttons are exempt from the hold that takes the tabs and the close button.
  EXPECT_EQ(suspended_members<RewardAd>() + suspended_members<RewardAd1>(), 0);
  guard->destroy();
  EXPECT_EQ(audio().events().back().what, "resume_all");
}

}  // namespace
}  // namespace vm::test
