// The dragon hunt: the entry and its refusal, the hunt controller's lives, flag and window,
// the dragon of the turn, win and loss, the grant and the pay with the result, the turn of
// five, the result's two ways on, and the numbers a saved state may bring.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/clear_buttons.h"
#include "battle/commission.h"
#include "battle/hpbody.h"
#include "battle/monster_kinds.h"
#include "battle/start_banner.h"
#include "frontend/backspace.h"
#include "frontend/home.h"
#include "shop/point_menu.h"
#include "game/sounds.h"
#include "state/message.h"
#include "tests/waves/hunt_play.h"
#include "waves/dragon/dragon_enter.h"
#include "waves/dragon/dragon_hunt.h"
#include "waves/dragon/dragon_load.h"
#include "waves/dragon/dragon_stop.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

class DragonHunt : public HuntFixture {
 protected:
  DragonEnter* entry() const { return world.first<DragonEnter>(); }
  void tap_entry() { tap(300, 300); }
  int count_of(const KindInfo& k) const { return static_cast<int>(world.members(k).size()); }
};

// ---- entry ----

TEST_F(DragonHunt, TheSelectScreenClearsTheHuntFlagAndPlacesTheEntry) {
  gs().dragon_stage = 1;
  open_select();
  EXPECT_EQ(gs().dragon_stage, 0);
  ASSERT_NE(world.first<DragonLoad>(), nullptr);
  DragonEnter* e = entry();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->x, 40);
  EXPECT_EQ(e->y, 150);
  EXPECT_EQ(e->frame_index(), 2);
  EXPECT_EQ(e->xscale, 2);
  EXPECT_TRUE(e->contains(300, 300));

  gs().dragon_kill = 3;
  TextProbe probe;
  world.step(&probe);
  EXPECT_TRUE(probe.drew("Dragon Hunting Number : 3"));
  EXPECT_TRUE(probe.drew("Elder Dragon"));
  EXPECT_TRUE(probe.drew("All Dragon Buff"));

  // The way home, and the back key's entity, stand beside the panel.
  EXPECT_EQ(count_of(Backspace::info()), 1);
  EXPECT_EQ(count_of(PointMenu::info()), 1);
  Home* home = world.first<Home>();
  ASSERT_NE(home, nullptr);
  tap(home->x, home->y);
  EXPECT_EQ(world.screen(), kHomeScreen);
}

TEST_F(DragonHunt, TheEntryOpensTheHuntForFreeWhileNoDragonBuffIsOn) {
  // Elixirs, boosts and a dragon countdown without its value do not count.
  gs().item_pos0 = 0.25;
  gs().item_pos0_time = 3000;
  gs().gold_item = 1;
  gs().item_gold_time = 100;
  gs().dragon_red_time = 50;
  const double gold = gs().gold, zek = gs().zek;
  open_select();
  press(300, 300);
  step();
  EXPECT_EQ(entry()->mouse_on, 1);
  EXPECT_EQ(entry()->tint, DragonEnter::kPressedTint);
  release(300, 300);
  step();
  EXPECT_EQ(world.screen(), kDragonScreen);
  EXPECT_EQ(audio().plays(snd::kStart), 1);
  EXPECT_EQ(gs().gold, gold);
  EXPECT_EQ(gs().zek, zek);
}

TEST_F(DragonHunt, AReleaseAwayFromThePressOnlyDisarmsTheEntry) {
  open_select();
  press(300, 300);
  step();
  release(360, 1000);
  step();
  EXPECT_EQ(entry()->mouse_on, 0);
  EXPECT_EQ(entry()->tint, kWhite);
  release(300, 300);  // a release over it that no press armed
  step();
  EXPECT_EQ(world.screen(), kSelectDragonScreen);
}

TEST_F(DragonHunt, TheEntryIsRefusedWithNotice19WhileAnyDragonBuffIsOn) {
  for (const DragonBuffField& b : dragon_buffs()) {
    global1(gs());
    gs().*b.value = b.granted;
    gs().*b.time = 0;  // the value counts, whatever the countdown
    open_select();
    audio().clear_events();
    tap_entry();
    EXPECT_EQ(world.screen(), kSelectDragonScreen);
    EXPECT_EQ(gs().message, 19);
    EXPECT_EQ(count_of(Message::info()), 1);
    EXPECT_EQ(audio().plays(snd::kShopRefusal), 1);
    EXPECT_EQ(gs().*b.value, b.granted);
  }
}

// ---- the hunt controller ----

TEST_F(DragonHunt, TheHuntSetsItsLivesFlagAndWindowAndSendsTheDragonOfTheTurn) {
  gs().nexus = 0;
  gs().dragon_count = 2;
  gs().dragon_level = 3;
  open_hunt();
  StageDragon* h = hunt();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->step, 0);
  EXPECT_EQ(h->step_draw_delay, 15);
  EXPECT_EQ(h->alltime, 1800);
  EXPECT_EQ(h->time_max, 1800);
  EXPECT_EQ(h->time_real, 1800);
  EXPECT_EQ(gs().nexus_max, 3);
  EXPECT_EQ(gs().nexus, 3);
  EXPECT_EQ(gs().dragon_stage, 1);
  EXPECT_EQ(gs().dragon_kind, 2);
  EXPECT_EQ(count_of(Start::info()), 1);
  EXPECT_EQ(start_banner_text(gs().stage_name, gs().dragon_stage), "DRAGON HUNT");
  DragonStop* bar = world.first<DragonStop>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->y, 550);
  EXPECT_EQ(bar->xscale, 72);
  EXPECT_EQ(dragon(), nullptr);

  play();
  Monster* d = dragon();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->kind_name(), "Mon1003");  // the Water dragon
  EXPECT_EQ(d->x, 360);
  EXPECT_NEAR(d->y, 2, 1e-9);  // entered at y 0, moved once
  EXPECT_EQ(d->direction, 270);
  EXPECT_EQ(d->speed, 2);
  EXPECT_EQ(d->monhp, 5 * 700 * 3);  // its numbers at dragon level 3
  EXPECT_EQ(d->monhpmax, 5 * 700 * 3);
  EXPECT_EQ(d->monat, 10);
  EXPECT_DOUBLE_EQ(d->monexp, 130);
  EXPECT_EQ(d->mongold, 0);
  EXPECT_EQ(h->time_real, 1799);
  play(5);
  EXPECT_EQ(count_of(Mon1003::info()), 1);  // one dragon a hunt
}

TEST_F(DragonHunt, AKillGrantsOnTheWinsFirstFrameAndPaysAfterTheResultOpens) {
  // A new game's first hunt, at hero level 5: the Fire dragon at dragon level 1.
  gs().kb_lv = 5;
  const double gold = gs().gold, zek = gs().zek;
  open_hunt();
  hunt_to(100);
  ASSERT_EQ(dragon()->monhp, 2500);
  kill_dragon();  // removed 15 frames later, on frame 115
  hunt_to(114);
  EXPECT_EQ(gs().clear, 0);  // a dying dragon is still there
  EXPECT_EQ(gs().dragon_count, 0);
  play();  // frame 115, the win's first: the grant, and the buff starts counting at once
  EXPECT_EQ(hunt_frame(), 115);
  EXPECT_EQ(gs().clear, 1);
  EXPECT_EQ(hunt()->step_draw_delay, 14);
  EXPECT_EQ(gs().dragon_count, 1);
  EXPECT_EQ(gs().dragon_kill, 1);
  EXPECT_EQ(gs().dragon_level, 2);
  EXPECT_EQ(gs().dragon_red, 0.25);
  EXPECT_EQ(gs().dragon_red_time, 8999);
  EXPECT_EQ(gs().dragon_cloud, 0);
  EXPECT_EQ(gs().gold, gold) << "the pay waits for the result";
  EXPECT_EQ(gs().zek, zek);
  hunt_to(128);
  EXPECT_FALSE(result_open());
  EXPECT_EQ(gs().dragon_count, 1) << "granted once";
  EXPECT_EQ(gs().dragon_kill, 1);
  EXPECT_EQ(gs().gold, gold);
  play();  // frame 129, the fifteenth: the result opens and saves, then the pay and its line
  ASSERT_TRUE(result_open());
  EXPECT_EQ(hunt_frame(), 129);
  EXPECT_EQ(gs().dragon_red_time, 9000 - 14) << "less the 14 battle frames since the grant";
  const double paid_gold = gs().gold - gold, paid_zek = gs().zek - zek;
  EXPECT_GE(paid_gold, 1000);
  EXPECT_LE(paid_gold, 2000);
  EXPECT_GE(paid_zek, 1);
  EXPECT_LE(paid_zek, 3);
  EXPECT_EQ(gs().gold_draw, paid_gold);
  EXPECT_EQ(gs().zek_draw, paid_zek);
  EXPECT_EQ(gs().tot_zek, paid_zek);
  // The result's save holds the grant, its buff less the frames run, and not yet the pay.
  EXPECT_EQ(saved(SaveFile::Main, "global.dragon_count"), 1);
  EXPECT_EQ(saved(SaveFile::Main, "global.dragon_level"), 2);
  EXPECT_EQ(saved(SaveFile::Main, "global.dragon_red"), 0.25);
  EXPECT_EQ(saved(SaveFile::Main, "global.dragon_red_time"), 9000 - 14);
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), gold);
  EXPECT_EQ(saved(SaveFile::Gold, "global.zek"), zek);
  // The reward line is live over the frozen hunt and shows the pay.
  Commission* line = world.first<Commission>();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->suspended());
  EXPECT_TRUE(hunt()->suspended());
  TextProbe probe;
  world.step(&probe);
  EXPECT_TRUE(probe.drew(std::string("+").append(std::to_string(static_cast<int>(paid_gold)))));
  EXPECT_TRUE(probe.drew(std::string("+").append(std::to_string(static_cast<int>(paid_zek)))));
  // The currency file holds the pay from its next write.
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), gs().gold);
  EXPECT_EQ(saved(SaveFile::Gold, "global.zek"), gs().zek);
  EXPECT_EQ(gs().dragon_red_time, 9000 - 14) << "the frozen battle counts no further";
}

TEST_F(DragonHunt, ADragonGoneOnFrame1800StillWins) {
  open_hunt();
  play();
  hold_dragon();
  hunt_to(1785);
  kill_dragon();  // gone on frame 1800
  play_to_result(100);
  EXPECT_EQ(hunt_frame(), 1814);
  EXPECT_EQ(gs().clear, 1);
  EXPECT_EQ(gs().dragon_count, 1);
}

TEST_F(DragonHunt, ADragonStillThereAfterTheWindowLosesAndGrantsNothing) {
  const double gold = gs().gold;
  open_hunt();
  play();
  hold_dragon();
  hunt_to(1800);
  EXPECT_EQ(gs().clear, 0);
  EXPECT_EQ(hunt()->time_real, 0);
  play();  // frame 1801: lost
  EXPECT_EQ(gs().clear, 2);
  EXPECT_EQ(hunt()->time_real, -1);
  kill_dragon();  // a kill now comes too late
  play_to_result(100);
  EXPECT_EQ(hunt_frame(), 1815);
  EXPECT_EQ(gs().clear, 2);
  EXPECT_EQ(gs().dragon_count, 0);
  EXPECT_EQ(gs().dragon_kill, 0);
  EXPECT_EQ(gs().dragon_level, 1);
  EXPECT_EQ(gs().dragon_red, 0);
  EXPECT_EQ(gs().gold, gold);
  EXPECT_EQ(count_of(Commission::info()), 0);
}

TEST_F(DragonHunt, ADragonThatLeavesWithoutBeingKilledDoesNotWin) {
  // Through the hero's line while he is down, or off the field: gone, but not killed.
  for (bool off_field : {false, true}) {
    global1(gs());
    const double gold = gs().gold;
    open_hunt();
    hunt_to(300);
    if (off_field) {
      dragon()->y = 1500;  // wholly below the field: it removes itself after this update
      play(2);
    } else {
      dragon()->destroy();  // what the line does with a dragon when the hero is down
      play();
    }
    EXPECT_EQ(gs().clear, 2) << off_field;
    play_to_result(100);
    EXPECT_EQ(gs().clear, 2);
    EXPECT_EQ(gs().dragon_count, 0);
    EXPECT_EQ(gs().dragon_red, 0);
    EXPECT_EQ(gs().gold, gold);
    EXPECT_EQ(count_of(Commission::info()), 0);
  }
}

TEST_F(DragonHunt, TheHerosDeathLosesTheHuntWhenHisReviveCountdownRunsOut) {
  const double gold = gs().gold;
  gs().dragon_count = 2;
  open_hunt();
  hunt_to(100);
  hold_dragon();
  gs().kb_hp = 0;
  play();  // frame 101: the body line's first update of the down state
  ASSERT_EQ(world.first<Hpbody>()->kb_live, 0);
  hunt_to(249);
  EXPECT_FALSE(result_open());
  EXPECT_EQ(gs().clear, 0);
  play();  // frame 250, the 150th update of the down state: the defeat
  ASSERT_TRUE(result_open());
  EXPECT_EQ(count_of(Clear::info()), 1);
  EXPECT_EQ(gs().clear, 2);
  EXPECT_EQ(hunt_frame(), 250);
  play(30);
  EXPECT_EQ(count_of(Clear::info()), 1);  // once
  EXPECT_EQ(gs().dragon_count, 2);
  EXPECT_EQ(gs().dragon_red + gs().dragon_cloud + gs().dragon_ocean, 0);
  EXPECT_EQ(gs().gold, gold);
  EXPECT_EQ(count_of(Commission::info()), 0);
  // The result leads on to a new hunt against the same dragon.
  const long long openings = world.screen_openings();
  play(345);
  EXPECT_EQ(world.screen_openings(), openings + 1);
  EXPECT_EQ(world.screen(), kDragonScreen);
  ASSERT_NE(dragon(), nullptr);
  EXPECT_EQ(dragon()->kind_name(), "Mon1003");
}

TEST_F(DragonHunt, TheHeroFallingDuringTheWinsCountdownStillGetsTheWinAndThePay) {
  gs().kb_lv = 5;
  const double gold = gs().gold;
  open_hunt();
  hunt_to(100);
  kill_dragon();
  hunt_to(115);
  ASSERT_EQ(gs().clear, 1);
  gs().kb_hp = 0;  // his revive countdown of 150 frames outlasts the 14 left
  play_to_result(100);
  EXPECT_EQ(hunt_frame(), 129);
  EXPECT_EQ(gs().clear, 1);
  EXPECT_EQ(count_of(Clear::info()), 1);
  EXPECT_GE(gs().gold - gold, 1000);
  EXPECT_EQ(gs().dragon_count, 1);
  EXPECT_EQ(count_of(Commission::info()), 1);
}

TEST_F(DragonHunt, ADefeatThatOpensDuringTheWinsCountdownKeepsTheGrantAndPaysNothing) {
  // The hero falls on frame 101, so his revive countdown runs out on frame 250; the dragon,
  // killed before that, is gone on frame 240. The body line's defeat opens inside the win's
  // countdown: the grant made on frame 240 stays, and the hunt's pay never comes.
  gs().kb_lv = 5;
  const double gold = gs().gold, zek = gs().zek;
  open_hunt();
  hunt_to(100);
  hold_dragon();
  gs().kb_hp = 0;
  hunt_to(225);
  ASSERT_EQ(world.first<Hpbody>()->kb_live, 0);
  kill_dragon();
  hunt_to(240);
  ASSERT_EQ(gs().clear, 1);
  EXPECT_EQ(gs().dragon_count, 1);
  hunt_to(260);
  ASSERT_TRUE(result_open());
  EXPECT_EQ(hunt_frame(), 250) << "the body line's result, before the hunt's own";
  EXPECT_EQ(gs().clear, 2);
  play(30);
  EXPECT_EQ(count_of(Clear::info()), 1);
  EXPECT_EQ(gs().dragon_count, 1);
  EXPECT_EQ(gs().dragon_kill, 1);
  EXPECT_EQ(gs().dragon_level, 2);
  EXPECT_EQ(gs().dragon_red, 0.25);
  EXPECT_EQ(gs().dragon_red_time, 9000 - 10) << "frames 240 to 249 ran";
  EXPECT_EQ(saved(SaveFile::Main, "global.dragon_count"), 1);
  EXPECT_EQ(saved(SaveFile::Main, "global.dragon_red"), 0.25);
  EXPECT_EQ(saved(SaveFile::Main, "global.dragon_red_time"), 9000 - 10);
  EXPECT_EQ(gs().gold, gold) << "no hunt pay (a dragon's kill pays no gold)";
  EXPECT_EQ(gs().zek, zek);
  EXPECT_EQ(count_of(Commission::info()), 0);
}

TEST_F(DragonHunt, TheDragonsComeInTurnAndALostHuntKeepsTheTurn) {
  const char* expected[] = {"Mon1001", "Mon1002", "Mon1003", "Mon1004", "Mon1005", "Mon1001"};
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    if (n == 2) {  // a lost hunt first: the same dragon comes again
      open_hunt();
      play();
      EXPECT_EQ(dragon()->kind_name(), expected[n]);
      dragon()->destroy();
      play_to_result(100);
      ASSERT_EQ(gs().clear, 2);
      EXPECT_EQ(gs().dragon_count, 2);
    }
    win_hunt();
    ASSERT_TRUE(result_open());
    EXPECT_EQ(gs().clear, 1);
    EXPECT_EQ(static_cast<int>(gs().dragon_kind), n % 5);
    EXPECT_EQ(gs().dragon_count, (n + 1) % 5);
    for (const DragonBuffField& b : dragon_buffs()) gs().*b.value = 0;  // the buffs have run out
  }
  EXPECT_EQ(gs().dragon_kill, 6);
}

TEST_F(DragonHunt, TheWonResultOffersOnlyTheShopAndTheWayBackAndWaits) {
  win_hunt();
  play(88);
  EXPECT_EQ(count_of(ClearBtnMenu::info()), 0);
  play();  // the buttons come 89 frames after the opening
  EXPECT_EQ(count_of(PointMenu::info()), 1);
  EXPECT_EQ(count_of(ClearBtnMenu::info()), 1);
  EXPECT_EQ(count_of(ClearBtnRe::info()), 0);
  EXPECT_EQ(count_of(ClearBtnNext::info()), 0);
  play(300);  // no timed move after a won hunt
  EXPECT_EQ(world.screen(), kDragonScreen);
  EXPECT_EQ(gs().clear, 0);  // the battle reset of the timed step
  ClearBtnMenu* menu = world.first<ClearBtnMenu>();
  ASSERT_NE(menu, nullptr);
  tap(menu->x, menu->y);
  EXPECT_EQ(world.screen(), kSelectDragonScreen);
  EXPECT_EQ(gs().dragon_stage, 0);
}

TEST_F(DragonHunt, ALostHuntRestartsAgainstTheSameDragon) {
  gs().dragon_count = 3;
  open_hunt();
  play();
  dragon()->destroy();
  play_to_result(100);
  ASSERT_EQ(gs().clear, 2);
  const long long openings = world.screen_openings();
  play(344);
  EXPECT_EQ(world.screen_openings(), openings);
  play();  // 345 frames after the opening: a new hunt, on its first frame
  EXPECT_EQ(world.screen_openings(), openings + 1);
  EXPECT_EQ(world.screen(), kDragonScreen);
  EXPECT_EQ(hunt_frame(), 1);
  ASSERT_NE(dragon(), nullptr);
  EXPECT_EQ(dragon()->kind_name(), "Mon1004");
}

// ---- the numbers a state may bring ----

TEST_F(DragonHunt, DragonNumbersOutsideTheTurnAreNeverTrusted) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double count;
    int kind;
  } cases[] = {{7, 4}, {-2, 0}, {2.6, 2}, {nan, 0}, {1e300, 4}, {-1e300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    global1(gs());
    gs().dragon_count = c.count;
    open_hunt();
    EXPECT_EQ(gs().dragon_kind, c.kind);
    play();
    ASSERT_NE(dragon(), nullptr);
    EXPECT_EQ(dragon()->kind_name(), "Mon" + std::to_string(1001 + c.kind));
  }
  // A running hunt's number changed behind its back grants for a dragon of the five.
  global1(gs());
  open_hunt();
  hunt_to(20);
  gs().dragon_kind = 17;
  gs().dragon_count = 17;
  kill_dragon();
  play_to_result(100);
  EXPECT_EQ(gs().dragon_elder, 1);  // read as the last dragon, the Elder
  EXPECT_EQ(gs().dragon_count, 0);  // 4 + 1 wraps to the first
}

}  // namespace
}  // namespace vm::waves
