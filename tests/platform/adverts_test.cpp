/*
 * Drives an Adverts object through the life of interstitial, banner and rewarded adverts, with
 * tick() as the clock, so waits are exact frame counts. An interstitial goes from load to ready,
 * is used up by a show and closes its panel without an answer. A rewarded advert gets ready after
 * initialisation, and its answer comes out of a later tick() as a number. The Settings object
 * given to the constructor supplies the unit texts and the switch that turns adverts off.
 */
#include "platform/adverts.h"

#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/settings.h"

namespace vm {
namespace {

// Ticks until `done` holds, at most `limit` times; returns the ticks it took (limit + 1 when
// it never held). Answers the service gives on the way are collected.
template <class F>
int ticks_until(Adverts& ads, F done, int limit, std::vector<int>* answers = nullptr) {
  // The tick comes before the check, so a condition that already holds still costs one tick and
  // returns 1. An answer given in the final tick is collected before the return.
  for (int i = 1; i <= limit; ++i) {
    std::optional<int> a = ads.tick();
    if (a && answers) answers->push_back(*a);
    if (done()) return i;
  }
  return limit + 1;
}

TEST(Adverts, InterstitialIsReadyThirtyFramesAfterTheLoad) {
  Settings settings;
  Adverts ads(settings);
  ads.init_interstitial(settings.text("interstitial_unit"));
  // A hundred ticks are far more than the thirty a load takes, so waiting alone cannot make the
  // advert ready.
  for (int i = 0; i < 100; ++i) ads.tick();
  EXPECT_FALSE(ads.interstitial_ready()) << "nothing was loaded";
  ads.load_interstitial();
  EXPECT_FALSE(ads.interstitial_ready());
  EXPECT_EQ(ticks_until(ads, [&] { return ads.interstitial_ready(); }, 100), 30);
  ads.load_interstitial();  // already loaded: stays ready
  EXPECT_TRUE(ads.interstitial_ready());
}

TEST(Adverts, InterstitialPanelShowsForSixtyFramesAndUsesTheAdvertUp) {
  Settings settings;
  Adverts ads(settings);
  ads.show_interstitial();
  EXPECT_FALSE(ads.panel_open()) << "shown without a loaded advert";
  ads.load_interstitial();
  for (int i = 0; i < 30; ++i) ads.tick();
  ads.show_interstitial();
  EXPECT_TRUE(ads.panel_open());
  // Readiness drops as soon as the panel opens, not when it closes.
  EXPECT_FALSE(ads.interstitial_ready());
  std::vector<int> answers;
  EXPECT_EQ(ticks_until(ads, [&] { return !ads.panel_open(); }, 200, &answers), 60);
  EXPECT_TRUE(answers.empty()) << "an interstitial gives no reward";
  ads.show_interstitial();
  EXPECT_FALSE(ads.panel_open()) << "the same advert was shown twice";
}

TEST(Adverts, BannerHasItsSizeOnlyWhileShown) {
  Settings settings;
  Adverts ads(settings);
  EXPECT_FALSE(ads.banner_shown());
  EXPECT_EQ(ads.banner_width(), 0);
  // The banner's size reads 0 until it is shown, so a first call at 0,0 makes it known. The second
  // call can then place it: 360 - 720 / 2 = 0 across and 1280 - 100 = 1180 down.
  ads.add_banner(0, 0);
  ads.add_banner(360 - ads.banner_width() / 2, 1280 - ads.banner_height());
  EXPECT_TRUE(ads.banner_shown());
  EXPECT_EQ(ads.banner_width(), 720);
  EXPECT_EQ(ads.banner_height(), 100);
  ads.remove_banner();
  EXPECT_FALSE(ads.banner_shown());
  EXPECT_EQ(ads.banner_height(), 0);
}

TEST(Adverts, RewardedAnswersOnceWith402AfterTheCountdown) {
  Settings settings;
  Adverts ads(settings);
  for (int i = 0; i < 100; ++i) ads.tick();
  EXPECT_FALSE(ads.rewarded_ready()) << "ready before initialisation";
  ads.init_rewarded(settings.text("rewarded_game_id"));
  EXPECT_EQ(ticks_until(ads, [&] { return ads.rewarded_ready(); }, 200), 60);

  ads.show_rewarded();
  EXPECT_TRUE(ads.panel_open());
  EXPECT_FALSE(ads.rewarded_ready());
  ads.show_rewarded();  // a second show while the first runs changes nothing
  std::vector<int> answers;
  EXPECT_EQ(ticks_until(ads, [&] { return !ads.panel_open(); }, 400, &answers), 150);
  EXPECT_TRUE(answers.empty()) << "answered before the countdown ended";
  // The predicate never holds, so all 300 ticks run and a second answer would be caught too. The
  // tick that closed the panel gave none, so the answer belongs to a later one.
  ticks_until(ads, [] { return false; }, 300, &answers);
  EXPECT_EQ(answers, std::vector<int>{Adverts::kRewardFinished});
  EXPECT_EQ(Adverts::kRewardFinished, 402);
}

TEST(Adverts, RewardedReloadsAfterEachShow) {
  Settings settings;
  Adverts ads(settings);
  ads.init_rewarded("x");
  for (int round = 0; round < 3; ++round) {
    ASSERT_LE(ticks_until(ads, [&] { return ads.rewarded_ready(); }, 300), 300) << "round " << round;
    ads.show_rewarded();
    std::vector<int> answers;
    // This wait starts at the show, so it spans the 150 ticks of the panel, the answer and the
    // next load. It must therefore exceed 150, while a result of 1001 would mean the advert never
    // came back.
    int waited = ticks_until(ads, [&] { return ads.rewarded_ready(); }, 1000, &answers);
    EXPECT_GT(waited, 150);
    EXPECT_LE(waited, 1000);
    EXPECT_EQ(answers.size(), 1u) << "round " << round;
  }
  ads.init_rewarded("x");  // initialising again does not make it wait again
  EXPECT_TRUE(ads.rewarded_ready());
}

TEST(Adverts, OffSwitchMeansNothingIsReadyOrShown) {
  Settings settings;
  settings.set("adverts", "0");
  Adverts ads(settings);
  ads.init_interstitial("u");
  ads.load_interstitial();
  ads.init_rewarded("g");
  ads.add_banner(0, 1180);
  std::vector<int> answers;
  // 300 ticks outlast both the 30 of an interstitial load and the 60 of a rewarded one, and both
  // shows are tried before every tick.
  for (int i = 0; i < 300; ++i) {
    ads.show_interstitial();
    ads.show_rewarded();
    if (auto a = ads.tick()) answers.push_back(*a);
    ASSERT_FALSE(ads.interstitial_ready());
    ASSERT_FALSE(ads.rewarded_ready());
    ASSERT_FALSE(ads.panel_open());
  }
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(ads.banner_shown());
  EXPECT_EQ(ads.banner_width(), 0);
  NullDraw draw;
  ads.draw(draw);
  EXPECT_EQ(draw.calls(), 0);
}

TEST(Adverts, DrawsOnlyWhatShows) {
  Settings settings;
  Adverts ads(settings);
  NullDraw idle;
  ads.draw(idle);
  EXPECT_EQ(idle.calls(), 0);
  ads.add_banner(0, 1180);
  NullDraw banner;
  ads.draw(banner);
  EXPECT_GT(banner.calls(), 0);
  ads.load_interstitial();
  for (int i = 0; i < 30; ++i) ads.tick();
  ads.show_interstitial();
  NullDraw panel;
  ads.draw(panel);
  // The banner is still up here, so the panel has to add calls of its own to exceed the banner's
  // count.
  EXPECT_GT(panel.calls(), banner.calls());
}

}  // namespace
}  // namespace vm
