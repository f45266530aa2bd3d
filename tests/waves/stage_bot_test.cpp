// The headless bot plays a new game's first two stages through their battle screen with the
// hero, tapping at monsters and planting traps, the stage result leading from the first to
// the second by itself, and wins both with every monster killed and the nexus whole; the
// stage file then holds both stages as cleared.
#include <gtest/gtest.h>

#include "state/save_files.h"
#include "tests/waves/stage_bot.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

class StageBotPlay : public StageFixture {
 protected:
  // Plays with the bot until a result opens; answers whether it shows a victory.
  bool bot_plays_to_result(StageBot& bot, int limit = 20000) {
    for (int f = 0; f < limit && !result_open(); ++f) {
      bot.act();
      play();
    }
    return result_open() && gs().clear == 1;
  }
};

TEST_F(StageBotPlay, WinsStagesOneAndTwoWithNewGameStats) {
  load0(gs(), save_files(world));  // an empty save folder: a new game
  ASSERT_EQ(gs().kb_lv, 1);
  StageBot bot(world);

  open_stage(1);
  ASSERT_TRUE(bot_plays_to_result(bot));
  EXPECT_EQ(gs().stg[1], 15);
  EXPECT_GT(bot.taps(), 0);
  EXPECT_EQ(gs().tot_mon, 6);  // every monster of the stage fell to the hero
  EXPECT_EQ(gs().nexus, 3);
  EXPECT_GT(bot.traps(), 0);

  // The result moves on to stage 2 by itself, on the same battle screen.
  for (int f = 0; f < 400 && gs().stage_name == 1; ++f) play();
  ASSERT_EQ(gs().stage_name, 2);
  ASSERT_NE(controller(), nullptr);
  EXPECT_LE(controller()->step, 1);  // a fresh controller
  EXPECT_FALSE(result_open());

  ASSERT_TRUE(bot_plays_to_result(bot));
  EXPECT_EQ(gs().stg[2], 15);
  EXPECT_EQ(gs().tot_mon, 6 + 8);
  EXPECT_EQ(gs().nexus, 3);
  EXPECT_GE(saved(SaveFile::Stage, stage_key(1)), 1);
  EXPECT_GE(saved(SaveFile::Stage, stage_key(2)), 1);
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(3)), 0);
}

}  // namespace
}  // namespace vm::waves
