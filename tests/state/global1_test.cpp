// The boot entity in the running game: what opening the prologue does to the game state, the
// save folder and the screen order.
#include "state/global1.h"

#include <gtest/gtest.h>

#include "frontend/scene.h"
#include "platform/ini_store.h"
#include "state/backup.h"
#include "state/boot.h"
#include "state_test_support.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

class Global1Test : public test::FrontFixture {
 protected:
  // The game from its first screen, then the prologue opened as the title opens it.
  void boot() {
    if (!m_started) start();
    m_started = true;
    world.open_screen(kPrologueScreen);
  }
  double etc_flag(bool backup) const {
    IniFile etc;
    etc.open(files().path(SaveFile::Etc, backup));
    return etc.read("kobbin_etc", "global.backup_load", -1);
  }

 private:
  bool m_started = false;
};

TEST_F(Global1Test, AFreshFolderBootsANewGameAndThePrologueStays) {
  gs().sound = 0;
  gs().gold = 1;
  gs().clear = 1;
  boot();
  step(5);
  EXPECT_EQ(screen(), kPrologueScreen);
  EXPECT_TRUE(world.exists<Scene>());
  const auto diff = test::saved_differences(test::new_game_state(), gs());
  EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
  // The eight fields whose load default is not their initial value take the load default.
  struct Field {
    const char* name;
    double value, expected;
  } fields[] = {{"kb_atk_tt", gs().kb_atk_tt, 3},   {"kb_mushroom_tt", gs().kb_mushroom_tt, 14},
                {"cre_lv_max", gs().cre_lv_max, 15}, {"pelloc_atk", gs().pelloc_atk, 10},
                {"beam", gs().beam, 3},             {"storm", gs().storm, 3},
                {"move", gs().move, 3},             {"quorl", gs().quorl, 3}};
  for (const Field& f : fields) EXPECT_EQ(f.value, f.expected) << f.name;
  EXPECT_EQ(gs().kb_hp, 100);
  EXPECT_EQ(gs().kb_mana, 100);
  EXPECT_EQ(gs().kb_expmax, 100);
  EXPECT_EQ(gs().nexus, 0);
  EXPECT_EQ(gs().sound, 1);
  EXPECT_EQ(gs().clear, 0) << "battle state is reset";
  EXPECT_FALSE(world.double_tap_emulation());
  EXPECT_TRUE(services.game_services().signed_in());
}

TEST_F(Global1Test, LoadedFieldsAndTheirDerivedValues) {
  struct Case {
    const char* name;
    SaveFile file;
    std::vector<std::pair<std::string, double>> keys;
    double GameState::*field;
    double expected;
  } cases[] = {
      {"level 11 without an experience need", SaveFile::Gold, {{"kb_lv", 11}}, &GameState::kb_expmax, 5100},
      {"a stored experience need is kept", SaveFile::Gold, {{"kb_lv", 11}, {"kb_expmax", 777}},
       &GameState::kb_expmax, 777},
      {"full mana of the loaded maximum", SaveFile::Main, {{"kb_mana_tt", 140}}, &GameState::kb_mana, 140},
      {"full health of the loaded maximum", SaveFile::Main, {{"kb_hpmax", 250}}, &GameState::kb_hp, 250},
      {"the music switch is saved", SaveFile::Main, {{"bgm", 0}}, &GameState::bgm, 0},
      {"the revive countdown keeps its initial length", SaveFile::Main, {{"kb_live_step_max", 90}},
       &GameState::kb_live_step, 150},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    test::write_keys(files(), c.file, false, c.keys);
    gs().sound = 0;
    boot();
    EXPECT_EQ(gs().*c.field, c.expected) << c.name;
    EXPECT_EQ(gs().sound, 1) << c.name;
  }
}

TEST_F(Global1Test, AClearedFirstStageLeavesThePrologueAtOnce) {
  start(kTitleScreen);
  for (double stg1 : {0.0, 1.0, 15.0}) {
    GameState saved = test::new_game_state();
    saved.stg[1] = stg1;
    ASSERT_TRUE(save_stage(saved, files()));
    world.open_screen(kTitleScreen);
    step();
    tap(360, 640);
    // The title's wait ends; the prologue opens and, for a returning player, passes on in
    // the same frame, before its story page is placed.
    step(30);
    if (stg1 >= 1) {
      EXPECT_EQ(screen(), kHomeScreen) << stg1;
      EXPECT_FALSE(world.exists<Scene>());
      EXPECT_EQ(gs().stg[1], stg1);
    } else {
      step(10);
      EXPECT_EQ(screen(), kPrologueScreen);
      EXPECT_TRUE(world.exists<Scene>());
    }
  }
}

TEST_F(Global1Test, TheTitleLeadsToTheHomeScreenInTheFrameItsWaitEnds) {
  GameState saved = test::new_game_state();
  saved.stg[1] = 15;
  ASSERT_TRUE(save_stage(saved, files()));
  start(kTitleScreen);
  step();
  tap(360, 640);
  long long before = world.screen_openings();
  int frames = 0;
  while (screen() == kTitleScreen && frames < 40) {
    step();
    ++frames;
  }
  EXPECT_EQ(frames, 30) << "30 frames after the release";
  EXPECT_EQ(screen(), kHomeScreen);
  EXPECT_EQ(world.screen_openings(), before + 2) << "the prologue opened and passed on";
}

TEST_F(Global1Test, ARestoreRequestLoadsTheBackupAndClearsBothFlags) {
  GameState at_backup = test::midgame_state();
  ASSERT_TRUE(test::save_all(at_backup, files()));
  ASSERT_TRUE(write_backup(at_backup, files()));
  start(kHomeScreen);
  // More play after the backup, then the restore request (the pause panel's load question).
  gs() = at_backup;
  gs().gold += 1000;
  gs().facebook = 1;
  ASSERT_TRUE(save_gold(world));
  ASSERT_TRUE(request_restore(gs(), files()));
  EXPECT_EQ(etc_flag(false), 1);
  EXPECT_EQ(etc_flag(true), 1);
  world.open_screen(kPrologueScreen);
  step();
  EXPECT_EQ(screen(), kHomeScreen) << "the restored player has cleared stage 1: no prologue";
  EXPECT_EQ(gs().gold, at_backup.gold);
  EXPECT_EQ(gs().backup, 1);
  EXPECT_EQ(gs().facebook, 1) << "the social flag of the request survives the restore";
  EXPECT_EQ(gs().backup_load, 0);
  EXPECT_EQ(etc_flag(false), 0);
  EXPECT_EQ(etc_flag(true), 0);
  // The next start loads the main files again: they hold the restored state now.
  GameState next;
  boot_load(next, files());
  EXPECT_EQ(next.gold, at_backup.gold);
}

TEST_F(Global1Test, EveryOpeningOfThePrologueBootsAgain) {
  boot();
  gs().gold = 9999;  // not written to any file
  gs().message = 4;
  world.open_screen(kPrologueScreen);
  EXPECT_EQ(gs().gold, 1500);
  EXPECT_EQ(gs().message, 0);
}

}  // namespace
}  // namespace vm
