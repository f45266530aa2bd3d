// The buff ticker: the seven shop buffs count down in battle frames only, each effect lasts
// through the frame on which its countdown reaches 0 and is cleared on the next, a purchase
// refills a running countdown, and the running buffs show as emptying icons with their
// seconds and the elixirs' auras.
#include "battle/timed_buff.h"

#include "battle/display_pictures.h"
#include "battle/item_pos_time.h"
#include "tests/battle/battle_ui_fixture.h"

namespace vm {
namespace {

class TimedBuffTest : public test::BattleUiFixture {};

struct Row {
  const char* name;
  double GameState::*value;
  double GameState::*time;
  double effect;  // what a purchase sets
  double full;    // the full duration a purchase refills
};

// The rows as a purchase writes them (the elixir's Yes and the spell's Yes of the shop).
const Row kRows[] = {
    {"Wrath", &GameState::item_pos0, &GameState::item_pos0_time, 0.25, 5400},
    {"Sorcery", &GameState::item_pos1, &GameState::item_pos1_time, 0.25, 5400},
    {"Ruin", &GameState::item_pos2, &GameState::item_pos2_time, 0.25, 5400},
    {"Iron", &GameState::item_pos3, &GameState::item_pos3_time, 0.25, 5400},
    {"Smite", &GameState::zek_per_item, &GameState::item_zek_time, 40, 9000},
    {"Clairvoyance", &GameState::exp_item, &GameState::item_exp_time, 1, 9000},
    {"Clarity", &GameState::gold_item, &GameState::item_gold_time, 1, 9000},
};

void buy(GameState& gs, const Row& r) {
  gs.*r.value = r.effect;
  gs.*r.time = r.full;
}

TEST_F(TimedBuffTest, TheRowsAreTheShopsSevenBuffsWithTheirFullDurations) {
  auto rows = shop_buffs();
  ASSERT_EQ(rows.size(), std::size(kRows));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].value, kRows[k].value) << kRows[k].name;
    EXPECT_EQ(rows[k].time, kRows[k].time) << kRows[k].name;
    EXPECT_EQ(gs().*rows[k].time_max, kRows[k].full) << kRows[k].name << ": the boot's full duration";
  }
}

TEST_F(TimedBuffTest, EachBuffActsThroughTheFrameItsCountdownReachesZeroAndEndsOnTheNext) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    open_quiet();
    gs().*r.value = r.effect;
    gs().*r.time = 3;
    step(3);
    EXPECT_EQ(gs().*r.time, 0);
    EXPECT_EQ(gs().*r.value, r.effect) << "still on in the frame its countdown reached 0";
    step();
    EXPECT_EQ(gs().*r.value, 0);
    EXPECT_EQ(gs().*r.time, 0);
  }
}

TEST_F(TimedBuffTest, AnElixirBoughtForItsFullTimeRunsFiftyFourHundredBattleFrames) {
  open_quiet();
  buy(gs(), kRows[0]);
  step(5399);
  EXPECT_EQ(gs().item_pos0_time, 1);
  draw_frame();  // the 5400th: the countdown reaches 0, the effect still holds
  EXPECT_EQ(gs().item_pos0_time, 0);
  EXPECT_EQ(gs().item_pos0, 0.25);
  EXPECT_TRUE(rec.of(kElixirIconsPicture).empty()) << "the row is gone with its countdown";
  step();
  EXPECT_EQ(gs().item_pos0, 0);
}

TEST_F(TimedBuffTest, APurchaseWhileOneRunsRefillsTheCountdown) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    open_quiet();
    buy(gs(), r);
    step(1000);
    EXPECT_EQ(gs().*r.time, r.full - 1000);
    buy(gs(), r);
    step();
    EXPECT_EQ(gs().*r.time, r.full - 1);
    EXPECT_EQ(gs().*r.value, r.effect);
  }
}

TEST_F(TimedBuffTest, AValueWithoutACountdownIsClearedOnTheFirstFrame) {
  gs().exp_item = 1;  // as a restored countdown of 0 with a value left over would be
  gs().item_exp_time = 0;
  open_quiet();
  EXPECT_EQ(gs().exp_item, 0);
}

TEST_F(TimedBuffTest, CountdownsStandStillWhileTheBattleIsFrozenAndOutsideBattle) {
  open_quiet();
  buy(gs(), kRows[5]);
  step(10);
  EXPECT_EQ(gs().item_exp_time, 8990);
  open_pause();  // the release frame freezes before the update
  step(100);
  EXPECT_EQ(gs().item_exp_time, 8989);
  world.open_screen(stage_select_screen_name(1));
  step(100);
  EXPECT_EQ(gs().item_exp_time, 8989) << "no ticker away from the battle";
}

TEST_F(TimedBuffTest, RunningBuffsShowEmptyingIconsWithTheirSecondsInRowOrder) {
  open_quiet();
  gs().item_pos1 = 0.25;
  gs().item_pos1_time = 2701;  // half of 5400 once this frame has ticked
  gs().gold_item = 1;
  gs().item_gold_time = 9001;
  draw_frame();
  auto elixirs = rec.of(kElixirIconsPicture);
  ASSERT_EQ(elixirs.size(), 2u);
  EXPECT_EQ(elixirs[0].frame, 5) << "Sorcery's dim icon";
  EXPECT_EQ(elixirs[0].x, 5);
  EXPECT_EQ(elixirs[0].y, 220) << "row 1: 160 + 60";
  EXPECT_TRUE(elixirs[1].part);
  EXPECT_EQ(elixirs[1].frame, 1) << "over it the bright icon";
  EXPECT_DOUBLE_EQ(elixirs[1].src.height(), kBuffIconSize / 2) << "cut to the half left, from the top";
  auto boosts = rec.of(kBoostIconsPicture);
  ASSERT_EQ(boosts.size(), 2u);
  EXPECT_EQ(boosts[0].frame, 5);
  EXPECT_EQ(boosts[0].y, 520) << "row 6";
  EXPECT_EQ(boosts[1].frame, 2);
  EXPECT_DOUBLE_EQ(boosts[1].src.height(), kBuffIconSize);
  const test::FrameRecord::Text* sorcery = rec.text_at(29, 245);
  ASSERT_NE(sorcery, nullptr);
  EXPECT_EQ(sorcery->text, "90");
  const test::FrameRecord::Text* clarity = rec.text_at(29, 545);
  ASSERT_NE(clarity, nullptr);
  EXPECT_EQ(clarity->text, "300");
}

TEST_F(TimedBuffTest, TheElixirsAurasRingTheirFightersAndTheHerosOnlyWhileHeStands) {
  open_quiet();
  for (const Row& r : {kRows[0], kRows[1], kRows[2], kRows[3]}) buy(gs(), r);
  draw_frame();
  auto auras = rec.of(kElixirAurasPicture);
  ASSERT_EQ(auras.size(), 4u);
  struct Expect {
    int frame;
    double x, y, scale;
  } expects[] = {{0, 360, 930, 1}, {1, 360, 930, 1.15}, {0, 65, 945, 1.2}, {1, 660, 960, 1.2}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(auras[i].frame, expects[i].frame) << i;
    EXPECT_EQ(auras[i].x, expects[i].x) << i;
    EXPECT_EQ(auras[i].y, expects[i].y) << i;
    EXPECT_DOUBLE_EQ(auras[i].xscale, expects[i].scale) << i;
    EXPECT_DOUBLE_EQ(auras[i].alpha, 0.5) << i;
  }
  const double angle = auras[0].angle;
  draw_frame();
  EXPECT_DOUBLE_EQ(rec.of(kElixirAurasPicture)[0].angle, angle - 10) << "10 degrees clockwise a frame";
  gs().kb_hp = 0;  // the hero goes down and out of sight
  step();
  draw_frame();
  auras = rec.of(kElixirAurasPicture);
  ASSERT_EQ(auras.size(), 2u) << "the allies' auras stay";
  EXPECT_EQ(auras[0].x, 65);
  EXPECT_EQ(auras[1].x, 660);
}

TEST_F(TimedBuffTest, TheSpellChargesShowOverTheirButtons) {
  open_quiet();
  gs().heal = 2;
  gs().revive = 0;
  gs().barrier = 7;
  draw_frame();
  struct Expect {
    double x;
    const char* text;
  } expects[] = {{530, "2"}, {605, "0"}, {680, "7"}};
  for (const Expect& e : expects) {
    const test::FrameRecord::Text* t = rec.text_at(e.x, 1035);
    ASSERT_NE(t, nullptr) << e.x;
    EXPECT_EQ(t->text, e.text);
    EXPECT_EQ(t->style.font, FontRole::Number);
  }
}

}  // namespace
}  // namespace vm
