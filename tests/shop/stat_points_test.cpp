// Level points: what one point does to each stat, the caps, the refusal on the press, the
// rows the tab shows, and the stat reset with its refusals.
#include "shop/stat_points.h"

#include <gtest/gtest.h>

#include "game/sounds.h"
#include "shop/reset_dialog.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

// Button numbers run from 1 to 6 down one column at x 560, 120 apart, so button 1 is tapped at y
// 335 and button 6 at 335 + 600 = 935.
class StatPoints : public ShopTest {
 protected:
  double button_y(int pointbtn) { return 335 + 120.0 * (pointbtn - 1); }
  void spend(int pointbtn) { tap(560, button_y(pointbtn)); }
};

// The cases share one state that is not reset between them, so each stat is compared with a copy
// taken just before the tap. The counts can still be checked against 1 because each case raises a
// different one, once.
TEST_F(StatPoints, OnePointRaisesItsStatByItsStep) {
  struct Case {
    int pointbtn;
    double GameState::*count;
    std::vector<std::pair<double GameState::*, double>> changes;
  } cases[] = {
      {1, &GameState::patk, {{&GameState::kb_atk_tt, 1}}},
      {2, &GameState::pasp, {{&GameState::kb_atkspd_tt, -1}}},
      {3, &GameState::pspl, {{&GameState::kb_mushroom_tt, 5}, {&GameState::mon_sp_time, 8}}},
      {4, &GameState::pcoo, {{&GameState::kb_delaysk_tt, -5}}},
      {5, &GameState::pmam, {{&GameState::kb_mana_tt, 10}, {&GameState::kb_mushquantitymax, 1}}},
      {6, &GameState::pmai, {{&GameState::kb_manain_tt, 0.002}}},
  };
  shop_at_tab(1);
  for (const Case& c : cases) {
    gs().state_point = 2;
    GameState before = gs();
    audio().clear_events();
    spend(c.pointbtn);
    EXPECT_EQ(gs().state_point, 1) << c.pointbtn;
    EXPECT_EQ(gs().*c.count, 1) << c.pointbtn;
    for (auto [field, step] : c.changes) EXPECT_NEAR(gs().*field, before.*field + step, 1e-12) << c.pointbtn;
    EXPECT_EQ(audio().plays(snd::kUpgrade), 1) << c.pointbtn;
    // A point moves its own stat, its count and the points left, nothing else.
    GameState rest = gs();
    // The fields that were meant to move are put back in a copy, so whatever still differs moved
    // by mistake. For button 3 the fields put back are state_point, pspl, kb_mushroom_tt and
    // mon_sp_time.
    rest.state_point = before.state_point;
    rest.*c.count = before.*c.count;
    for (auto [field, step] : c.changes) rest.*field = before.*field;
    EXPECT_EQ(differences(rest, before), "") << c.pointbtn;
  }
}

// A point's gain grows with the level: the first adds 1, the first three add 9 in the reset tests,
// and all twenty add 590.
TEST_F(StatPoints, TwentyAttackPointsAdd590AndTheCapIsSilent) {
  shop_at_tab(1);
  // Twenty-five points leave five after the cap, so the later press is stopped by the cap and not
  // by an empty balance.
  gs().state_point = 25;
  for (int i = 0; i < 20; ++i) spend(1);
  EXPECT_EQ(gs().kb_atk_tt, 3 + 590);
  EXPECT_EQ(gs().patk, 20);
  EXPECT_EQ(gs().state_point, 5);
  TextRecorder rows = frame_texts();
  EXPECT_TRUE(rows.has("Maximum Level.")) << rows.all();
  step(50);  // let the last notice go
  press(560, button_y(1));
  step();
  EXPECT_EQ(world.first<PointAtk>()->frame_index(), 1) << "points are left, so the pressed face shows";
  release(560, button_y(1));
  step();
  EXPECT_EQ(gs().kb_atk_tt, 593);
  EXPECT_EQ(gs().state_point, 5);
  EXPECT_EQ(notice(), 0);
}

TEST_F(StatPoints, APressWithoutPointsShowsNoticeOneAndTheReleaseOnlySaves) {
  shop_at_tab(1);
  remove_saves();
  audio().clear_events();
  press(560, button_y(3));
  step();
  EXPECT_EQ(notice(), 1);
  EXPECT_EQ(audio().plays(snd::kStatRefusal), 1);
  EXPECT_EQ(world.first<PointSpl>()->frame_index(), 0) << "no pressed face without points";
  GameState before = gs();
  release(560, button_y(3));
  step();
  EXPECT_EQ(gs().kb_mushroom_tt, before.kb_mushroom_tt);
  EXPECT_EQ(gs().pspl, 0);
  EXPECT_EQ(on_disk(SaveFile::Main, "pspl"), 0);
  EXPECT_EQ(on_disk(SaveFile::Gold, "state_point"), 0);
}

TEST_F(StatPoints, OnlyAPressAndReleaseOnTheButtonSpends) {
  shop_at_tab(1);
  gs().state_point = 3;
  press(560, button_y(1));
  step();
  // y 1200 lies below the whole button column. The first pair starts on the button and ends off
  // it, the second does the reverse, and neither may spend.
  release(360, 1200);
  step();
  press(360, 1200);
  step();
  release(560, button_y(1));
  step();
  EXPECT_EQ(gs().state_point, 3);
  EXPECT_EQ(gs().patk, 0);
}

TEST_F(StatPoints, TheRowsShowTheStatsAsTheGameWritesThem) {
  shop_at_tab(1);
  TextRecorder rows = frame_texts();
  // Times are steps divided by 30: kb_delaysk_tt 150 shows as 5s, mon_sp_time 90 as 3s, a gain of
  // 8 as 8 / 30 = 0.27s, and kb_atkspd_tt 26 as 30 / 26 = 1.15. Percentages are fractions times
  // 100, so 0.01 shows as 1% and a gain of 0.002 as 0.20%.
  for (const char* line : {"Level Point : 0", "Current Atk   3", "Lv. 0/20", "Level up  + 1", "Current Spd   1.15",
                           "Level up + 5% ", "Lv. 0/20   Slow down Time3s", "Level up  + 5#Slow down Time + 0.27s",
                           "Current Cool   5s", "Level up  - 0.17s", "Current Mana   100",
                           "Level up  + 10 / Trap +1 Charge", "Current Mana Increase  1%", "Level up  + 0.20%",
                           "Upgrade your stats to level points."})
    EXPECT_TRUE(rows.has(line)) << line << " in " << rows.all();
  gs().state_point = 1;
  // One point on the trap line gives 14 + 5 = 19 and 90 + 8 = 98 steps, or 98 / 30 = 3.27s. The
  // next gain on offer is already 10.
  spend(3);
  rows = frame_texts();
  EXPECT_TRUE(rows.has("Current Spl   19")) << rows.all();
  EXPECT_TRUE(rows.has("Lv. 1/20   Slow down Time3.27s")) << rows.all();
  EXPECT_TRUE(rows.has("Level up  + 10#Slow down Time + 0.27s")) << rows.all();
}

// The first two lines of a row stand beside its button (x 510 to 610): measured with the game's
// fonts they end before it, at new game and with every stat raised, when the trap row's slow
// time has grown a decimal.
TEST_F(StatPoints, TheRowsEndBeforeTheirButtons) {
  struct Case {
    const char* name;
    void (*set)(GameState&);
  } cases[] = {
      {"new game", [](GameState&) {}},
      {"raised", [](GameState& g) {
         g.state_point = 120;
         g.kb_atk_tt = 123456;
         g.kb_mushroom_tt = 98765;
         g.mon_sp_time = 98;
         g.kb_manain_tt = 0.0567;
         g.kb_mana_tt = 12345;
         g.kb_delaysk_tt = 47;
         // Nineteen is one below the cap, so there is still a level to offer. At 20 the attack row
         // says "Maximum Level." instead.
         g.patk = g.pasp = g.pspl = g.pcoo = g.pmam = g.pmai = 19;
       }},
  };
  for (const Case& c : cases) {
    remove_saves();
    new_game();
    c.set(gs());
    shop_at_tab(1);
    MeasuringRecorder tab;
    ASSERT_TRUE(tab.ready());
    world.step(&tab);
    int rows = 0;
    for (const TextRecorder::Line& l : tab.texts) {
      if (l.x != 230) continue;
      const double y = l.y - 310;
      const int row = static_cast<int>(y) / 120, line = static_cast<int>(y) % 120;
      if (y < 0 || row > 5 || (line != 0 && line != 30)) continue;
      ++rows;
      EXPECT_LE(l.right(), 505) << c.name << ": " << l.text;
    }
    // Six rows of two lines. Without the count, a moved layout that matched nothing would pass.
    EXPECT_EQ(rows, 12) << c.name << ": " << tab.all();
    tap(634, 178);
  }
}

class StatReset : public StatPoints {
 protected:
  void open_reset() {
    shop_at_tab(1);
    tap(560, 265);
  }
  void answer_yes() { tap(260, 720); }
};

// Each case fails one condition and meets the other two, so the notice shows which check refused:
// level 19 gives 17, 99 Zek gives 5, no spent points give 18. Level 20 and 100 Zek are the
// smallest values that pass.
TEST_F(StatReset, RefusesInTheOrderLevelZekPointsAndClosesAnyway) {
  struct Case {
    double lv, zek, points;
    int notice;
  } cases[] = {{19, 500, 3, 17}, {20, 99, 3, 5}, {20, 100, 0, 18}};
  for (const Case& c : cases) {
    new_game();
    gs().kb_lv = c.lv;
    gs().zek = c.zek;
    gs().patk = c.points;
    gs().kb_atk_tt = 3 + (c.points == 3 ? 9 : 0);
    open_reset();
    ASSERT_EQ(members<ResetBox>(), 1);
    // Opening the dialog already wrote the currency file, so the saves are removed only now and
    // the disk checks see what Yes wrote.
    remove_saves();
    audio().clear_events();
    answer_yes();
    EXPECT_EQ(notice(), c.notice) << c.notice;
    EXPECT_EQ(audio().plays(snd::kShopRefusal), 1) << c.notice;
    EXPECT_EQ(gs().zek, c.zek) << c.notice;
    EXPECT_EQ(gs().patk, c.points) << c.notice;
    EXPECT_EQ(members<ResetBox>() + members<ResetYes>() + members<ResetNo>(), 0) << c.notice;
    EXPECT_EQ(suspended_members<ShopControl>(), 0) << c.notice;
    EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), c.zek) << "a refusal still writes both files";
    EXPECT_EQ(on_disk(SaveFile::Main, "patk"), c.points);
    tap(634, 178);
    step(50);
  }
}

TEST_F(StatReset, GivesThePointsBackAndTakesOnlyWhatThePointsAdded) {
  gs().kb_lv = 20;
  gs().zek = 150;
  gs().state_point = 5;
  gs().kb_atk_tt += 40;  // an item and a skin bonus
  open_reset();
  tap(634, 178);         // the dialog holds the shop: nothing closes
  EXPECT_EQ(members<ResetBox>(), 1);
  tap(460, 720);         // No
  for (int i = 0; i < 3; ++i) spend(1);
  for (int i = 0; i < 2; ++i) spend(5);
  ASSERT_EQ(gs().kb_atk_tt, 43 + 9);
  ASSERT_EQ(gs().kb_mana_tt, 120);
  gs().kb_mana = 120;
  tap(560, 265);
  answer_yes();
  EXPECT_EQ(gs().state_point, 5);
  EXPECT_EQ(gs().zek, 50);
  // 52 less the 9 that the points added: the 3 of a new game and the bonus of 40 stay.
  EXPECT_EQ(gs().kb_atk_tt, 43);
  EXPECT_EQ(gs().kb_mana_tt, 100);
  EXPECT_EQ(gs().kb_mushquantitymax, 5);
  EXPECT_EQ(gs().kb_mana, 120) << "the mana in hand is not touched";
  EXPECT_EQ(gs().kb_atkspd_tt, 26);
  EXPECT_EQ(gs().kb_delaysk_tt, 150);
  EXPECT_EQ(gs().mon_sp_time, 90);
  EXPECT_DOUBLE_EQ(gs().kb_manain_tt, 0.01);
  EXPECT_EQ(gs().patk + gs().pmam, 0);
  EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), 50);
  EXPECT_EQ(on_disk(SaveFile::Main, "kb_atk_tt"), 43);
}

TEST_F(StatReset, FullAttackAndTrapLinesComeOffWholeAndTheOtherStatsReturn) {
  GameState& g = gs();
  g.kb_lv = 99;
  g.zek = 100;
  g.patk = g.pspl = g.pasp = g.pcoo = g.pmai = 20;
  // Attack and trap totals are a base, the gain of twenty points and a bonus: 693 - 590 = 103 and
  // 1609 - 1560 = 49 must remain. The other stats stand twenty equal steps from their base, such
  // as 26 - 20 = 6 and 90 + 20 x 8 = 250.
  g.kb_atk_tt = 3 + 590 + 100;
  g.kb_mushroom_tt = 14 + 1560 + 35;
  g.kb_atkspd_tt = 6;
  g.mon_sp_time = 250;
  g.kb_delaysk_tt = 50;
  g.kb_manain_tt = 0.05;
  EXPECT_EQ(stat_reset(world), 0);
  EXPECT_EQ(g.kb_atk_tt, 103);
  EXPECT_EQ(g.kb_mushroom_tt, 49);
  EXPECT_EQ(g.state_point, 100);
  EXPECT_EQ(g.kb_atkspd_tt, 26);
  EXPECT_EQ(g.mon_sp_time, 90);
  EXPECT_EQ(g.kb_delaysk_tt, 150);
  EXPECT_DOUBLE_EQ(g.kb_manain_tt, 0.01);
}

TEST_F(StatReset, TheDialogWritesTheCurrencyFileAsItOpensAndNoWritesBoth) {
  shop_at_tab(1);
  remove_saves();
  // 33 Zek is less than a reset costs, yet the dialog opens. It is set after the saves are gone,
  // so finding 33 on disk shows that the opening wrote it.
  gs().zek = 33;
  tap(560, 265);
  EXPECT_EQ(on_disk(SaveFile::Gold, "zek"), 33);
  EXPECT_FALSE(saved(SaveFile::Main));
  TextRecorder dialog = frame_texts();
  EXPECT_TRUE(dialog.has("Level Init"));
  // The explanation's carriage return and line feed break the line like "#".
  EXPECT_TRUE(dialog.has("Initializes all levels of abilities,#and returns used level points.#"
                         "#Applied stats are#deducted and initialized#according to level."))
      << dialog.all();
  EXPECT_TRUE(dialog.has("Available from Kobbin's level 20 or higher."));
  tap(460, 720);
  EXPECT_TRUE(saved(SaveFile::Main));
  EXPECT_EQ(members<ResetBox>() + members<ResetYes>() + members<ResetNo>(), 0);
}

}  // namespace
}  // namespace vm::test
