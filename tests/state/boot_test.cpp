// Tests of the boot's file logic: a first start, a returning player, and the restore flag.
#include "state/boot.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "state/backup.h"
#include "state_test_support.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Gives each test an empty save folder and silences the log while it runs, so that messages logged
// by boot and backup code don't reach the test output.
class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // set_sink returns the sink it replaces; TearDown puts that one back, so later tests log as
    // before.
    m_old_sink = log::set_sink([](log::Level, const std::string&) {});
  }
  void TearDown() override { log::set_sink(std::move(m_old_sink)); }

  // Must stay above m_files, which is built from its path: members are initialised in declaration
  // order.
  TempFolder m_dir;
  SaveFiles m_files{m_dir.path()};
  log::Sink m_old_sink;
};

TEST_F(BootTest, AFirstStartIsANewGameOnThePrologue) {
  GameState gs;
  // Neither value is a new game's, so the test fails if boot_load leaves the incoming state as it
  // was.
  gs.sound = 0;
  gs.gold = 1;
  EXPECT_FALSE(boot_load(gs, m_files));
  const auto diff = test::saved_differences(test::new_game_state(), gs);
  EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
  EXPECT_EQ(gs.kb_hp, 100);
  EXPECT_EQ(gs.kb_mana, 100);
  EXPECT_EQ(gs.sound, 1);
  EXPECT_TRUE(fs::is_empty(m_dir.path())) << "a boot without a restore writes nothing";
}

TEST_F(BootTest, ClearingStageOneSkipsThePrologue) {
  struct Case {
    double stg1;
    bool next;
  } cases[] = {{0, false}, {0.5, false}, {1, true}, {14, true}, {15, true}};
  for (const Case& c : cases) {
    GameState gs = test::new_game_state();
    gs.stg[1] = c.stg1;
    ASSERT_TRUE(save_stage(gs, m_files));
    GameState booted;
    EXPECT_EQ(boot_load(booted, m_files), c.next) << c.stg1;
  }
}

TEST_F(BootTest, TheRestoreFlagIsReadFromTheMainEtcFileOnly) {
  GameState gs = test::midgame_state();
  ASSERT_TRUE(test::save_all(gs, m_files));
  ASSERT_TRUE(write_backup(gs, m_files));
  // Only the main gold file gets this 1. The backup keeps the midgame gold, so the loaded amount
  // tells which set of files was read.
  gs.gold = 1;
  ASSERT_TRUE(save_gold(gs, m_files));
  test::write_keys(m_files, SaveFile::Etc, true, {{"backup_load", 1}});
  GameState booted;
  boot_load(booted, m_files);
  EXPECT_EQ(booted.gold, 1) << "the main files were loaded";
}

TEST_F(BootTest, ARestoreRequestSurvivesTheEndOfTheApplication) {
  GameState gs = test::midgame_state();
  ASSERT_TRUE(write_backup(gs, m_files));
  // Taken before the 100 is added, so it equals what the backup holds and not what the main file
  // holds.
  const double gold_at_backup = gs.gold;
  gs.gold += 100;
  ASSERT_TRUE(save_gold(gs, m_files));
  ASSERT_TRUE(request_restore(gs, m_files));
  // The application ends here; the next start finds the flag.
  GameState next;
  boot_load(next, m_files);
  EXPECT_EQ(next.gold, gold_at_backup);
}

TEST_F(BootTest, AFlagOverAVanishedBackupLoadsTheMainFilesAndClearsIt) {
  GameState gs = test::midgame_state();
  ASSERT_TRUE(test::save_all(gs, m_files));
  ASSERT_TRUE(write_backup(gs, m_files));
  ASSERT_TRUE(request_restore(gs, m_files));
  // The flag is already set when one backup file goes missing, so the boot meets a request it
  // can't fulfil.
  fs::remove(m_files.path(SaveFile::Gold, true));
  const auto main_before = test::slurp(m_files.path(SaveFile::Gold));

  GameState booted;
  boot_load(booted, m_files);
  EXPECT_EQ(booted.gold, gs.gold);
  EXPECT_EQ(test::slurp(m_files.path(SaveFile::Gold)), main_before) << "no new-game values over the progress";
  IniFile etc;
  etc.open(m_files.path(SaveFile::Etc));
  // The default of -1 tells a missing key from a flag that was written back as 0.
  EXPECT_EQ(etc.read("kobbin_etc", "global.backup_load", -1), 0);
}

}  // namespace
}  // namespace vm
