// The hero's periodic currency save and the stage file: a reward paid at the start of a won
// run's outcome countdown must never reach the disk ahead of the clear it was paid for.
#include <gtest/gtest.h>

#include <cstdio>

#include "battle/kobbin.h"
#include "state/save_files.h"
#include "tests/waves/stage_play.h"

namespace vm {
namespace {

using namespace vm::waves::testing;

class HeroSaves : public StageFixture {
 protected:
  void fire_currency_save() {
    world.first<Kobbin>()->set_timer(0, 1);
    play();
  }
  void remove(SaveFile f) { std::remove(SaveFiles(dir.path()).path(f).c_str()); }
};

TEST_F(HeroSaves, InsideAWinsCountdownTheCurrencySaveWritesTheStageFileFirst) {
  open_stage(1);
  const double gold = gs().gold;
  while (gs().stg[1] < 3 && !result_open()) play_and_clear();
  ASSERT_FALSE(result_open());
  ASSERT_EQ(gs().clear, 1);
  ASSERT_EQ(gs().gold, gold + 100) << "the first-clear reward is in the purse";
  remove(SaveFile::Stage);
  remove(SaveFile::Gold);
  fire_currency_save();
  ASSERT_FALSE(result_open()) << "still inside the countdown";
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), gold + 100);
  EXPECT_GE(saved(SaveFile::Stage, stage_key(1)), 1) << "the clear is on disk with the reward";
}

TEST_F(HeroSaves, DuringPlayTheCurrencySaveLeavesTheStageFileAlone) {
  open_stage(1);
  play(5);
  ASSERT_EQ(gs().clear, 0);
  remove(SaveFile::Stage);
  gs().gold = 777;
  fire_currency_save();
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), 777);
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(1)), -12345) << "no stage file written mid-play";
}

}  // namespace
}  // namespace vm
