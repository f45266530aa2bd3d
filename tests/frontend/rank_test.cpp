// The rank bar: tier texts and emblems for a table of progress, the balances, and the battle
// music it stops.
#include "frontend/rank.h"

#include <gtest/gtest.h>

#include "game/sounds.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

// Builds on the starting state from global1 and marks stages 1 to last with 15. The table is
// indexed by stage number, so slot 0 is left alone, and a last of 0 clears nothing.
GameState cleared_through(int last, double devil = 0) {
  GameState gs;
  global1(gs);
  for (int n = 1; n <= last; ++n) gs.stg[static_cast<std::size_t>(n)] = 15;
  gs.devil = devil;
  return gs;
}

// From 50 stages on, each tier spans 50 and each division 10, counting down from 5. For 80
// cleared: 80 - 50 = 30, three divisions below SILVER 5, hence SILVER 2. BRONZE 5 starts at 5
// stages, and 350 drops the number.
TEST(RankTexts, TierForATableOfProgress) {
  struct Case {
    int cleared;
    double devil;
    const char* text;  // "" none
    double x;
    int emblem;
  } cases[] = {
      {0, 0, "Unranked", 160, 0},      {4, 0, "Unranked", 160, 0},       {5, 0, "BRONZE 5", 170, 1},
      {9, 0, "BRONZE 5", 170, 1},      {10, 0, "BRONZE 4", 170, 1},      {40, 0, "BRONZE 1", 170, 1},
      {50, 0, "SILVER 5", 170, 2},     {80, 0, "SILVER 2", 170, 2},      {100, 0, "GOLD 5", 170, 3},
      {190, 0, "PLATINUM 1", 170, 4},  {200, 0, "DIAMOND 5", 170, 5},    {290, 0, "MASTER 1", 170, 6},
      {300, 0, "CHALLENGER 5", 160, 7}, {340, 0, "CHALLENGER 1", 160, 7}, {349, 0, "CHALLENGER 1", 160, 7},
      {350, 0, "CHALLENGER", 160, 7},  {351, 3, "God Kobbin 3", 160, 7},
  };
  for (const Case& c : cases) {
    GameState gs = cleared_through(c.cleared, c.devil);
    std::vector<RankText> texts = rank_texts(gs);
    // Guards the index below, since the list can be empty.
    ASSERT_EQ(texts.size(), 1u) << c.cleared;
    EXPECT_EQ(texts[0].text, c.text) << c.cleared;
    EXPECT_EQ(texts[0].x, c.x) << c.cleared;
    EXPECT_EQ(rank_emblem(gs), c.emblem) << c.cleared;
  }
}

// An empty list differs from "Unranked", which is itself a text.
TEST(RankTexts, TheFinalStageClearedWithoutALevelShowsNoTier) {
  EXPECT_TRUE(rank_texts(cleared_through(351, 0)).empty());
}

class RankBarTest : public test::FrontFixture {};

TEST_F(RankBarTest, TheBarDrawsTheBalancesAndItsTierAndStopsTheBattleMusic) {
  boot();
  // The fraction is there to show that the bar cuts it off: 1500.7 is drawn as 1500, where
  // rounding would give 1501.
  gs().gold = 1500.7;
  gs().zek = 37;
  for (int n = 1; n <= 50; ++n) gs().stg[static_cast<std::size_t>(n)] = 15;
  // Started before the screen opens, and checked before any further step, so opening the screen is
  // what stops it.
  audio().play(snd::kBattleMusic, true);
  open(kHomeScreen);
  EXPECT_FALSE(audio().is_playing(snd::kBattleMusic));
  step();
  Rank* bar = world.first<Rank>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->frame_index(), 2);
  const test::RecordingDraw::Text* gold = canvas.find("1500");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->x, 180);
  EXPECT_EQ(gold->y, 90);
  ASSERT_NE(canvas.find("37"), nullptr);
  const test::RecordingDraw::Text* tier = canvas.find("SILVER 5");
  ASSERT_NE(tier, nullptr);
  EXPECT_EQ(tier->y, 60);
  EXPECT_EQ(tier->style.color, (Color{174, 147, 83, 255}));
  // The emblem is chosen at creation; the texts follow the state every frame.
  for (int n = 51; n <= 100; ++n) gs().stg[static_cast<std::size_t>(n)] = 15;
  step();
  // A bar created now would have frame 3, the emblem for 100 stages.
  EXPECT_EQ(bar->frame_index(), 2);
  EXPECT_NE(canvas.find("GOLD 5"), nullptr);
}

}  // namespace
}  // namespace vm
