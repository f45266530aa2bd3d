// Tests of the backup and the restore: a restore brings back exactly the state at the
// backup, a refused restore writes nothing, and a failed backup is never counted as one.
#include "state/backup.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "state/boot.h"
#include "state_test_support.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

class BackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink outlives a single test, so the old one is kept and put back in TearDown.
    m_old_sink = log::set_sink([](log::Level, const std::string&) {});
  }
  void TearDown() override {
    // The hook outlives a test too. Clearing it here keeps an assertion that returns early from
    // leaving later tests with failing writes.
    set_write_fault_hook(nullptr);
    log::set_sink(std::move(m_old_sink));
  }

  double etc_value(bool backup, const char* key) {
    IniFile ini;
    ini.open(m_files.path(SaveFile::Etc, backup));
    // The default of -1 tells a key that is absent from one stored as 0.
    return ini.read("kobbin_etc", std::string("global.") + key, -1);
  }

  // Fails every write of the one file named.
  void fail_writes_of(const std::string& name) {
    // A false from the hook fails the step, and only the rename is refused. The name is captured
    // by value because the hook runs after this function has returned.
    set_write_fault_hook([name](WriteStep step, const fs::path& p) {
      return !(step == WriteStep::Rename && p.filename() == name);
    });
  }

  TempFolder m_dir;
  // Built from the path of m_dir, so m_dir must stay declared before it.
  SaveFiles m_files{m_dir.path()};
  log::Sink m_old_sink;
};

TEST_F(BackupTest, BackupMorePlayAndRestoreBringBackTheStateAtTheBackup) {
  GameState gs = test::midgame_state();
  gs.google = 0;
  gs.facebook = 0;
  ASSERT_TRUE(test::save_all(gs, m_files));
  ASSERT_TRUE(write_backup(gs, m_files));
  EXPECT_EQ(gs.backup, 1);
  // Taken after write_backup so that the copy includes backup = 1, which the restored state is
  // expected to carry.
  const GameState at_backup = gs;

  // More play: progress, purchases, a social bonus, all saved.
  gs.gold += 5000;
  gs.zek -= 20;
  gs.stg[122] = 15;
  gs.kbn_skin_buy1 = 1;
  gs.kbn_skin = 1;
  gs.tot_mon += 321;
  gs.google = 1;
  gs.facebook = 1;
  ASSERT_TRUE(test::save_all(gs, m_files));

  // The request leaves a flag and the current social bonuses in both etc files. It is the next
  // boot_load that yields the restored state and clears the flag again.
  ASSERT_TRUE(request_restore(gs, m_files));
  EXPECT_EQ(etc_value(false, "backup_load"), 1);
  EXPECT_EQ(etc_value(true, "backup_load"), 1);
  EXPECT_EQ(etc_value(false, "google"), 1);
  EXPECT_EQ(etc_value(true, "facebook"), 1);

  GameState restored;
  EXPECT_TRUE(boot_load(restored, m_files)) << "stage 1 is cleared: the prologue is skipped after a restore too";
  GameState expected = at_backup;
  expected.google = 1;  // the social bonuses are those at the restore request: not granted twice
  expected.facebook = 1;
  auto diff = test::saved_differences(expected, restored);
  EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
  EXPECT_EQ(restored.backup, 1);
  EXPECT_EQ(restored.backup_load, 0);
  for (bool backup : {false, true}) {
    EXPECT_EQ(etc_value(backup, "backup_load"), 0);
    EXPECT_EQ(etc_value(backup, "google"), 1);
    EXPECT_EQ(etc_value(backup, "facebook"), 1);
  }

  // The next start reads the main files, which now hold the restored state.
  GameState next;
  EXPECT_TRUE(boot_load(next, m_files));
  diff = test::saved_differences(expected, next);
  EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);

  // A backup stays on disk and can be restored again.
  EXPECT_TRUE(request_restore(next, m_files));
}

TEST_F(BackupTest, ABackupWritesNeitherEtcFile) {
  GameState gs = test::midgame_state();
  ASSERT_TRUE(write_backup(gs, m_files));
  EXPECT_FALSE(fs::exists(m_files.path(SaveFile::Etc)));
  EXPECT_FALSE(fs::exists(m_files.path(SaveFile::Etc, true)));
  // The main and backup sets must match byte for byte, as both are written from one state.
  for (SaveFile f : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Mate})
    EXPECT_EQ(test::slurp(m_files.path(f)), test::slurp(m_files.path(f, true)));
}

TEST_F(BackupTest, ARestoreIsRefusedWithoutAWholeBackup) {
  struct Case {
    const char* what;
    double backup_flag;
    // Null means that no backup is written, "" a whole backup with only the flag at 0, and a name
    // picks the file to delete or, with strip, to cut one key from.
    const char* damage;  // a backup file to delete, or to strip of one key
    bool strip;
  } cases[] = {{"no backup made", 0, nullptr, false},
               {"backup flag 0 over backup files", 0, "", false},
               {"main backup missing", 1, "kobbin_bu.ini", false},
               {"currency backup missing", 1, "kobbin1_bu.ini", false},
               {"stage backup missing", 1, "kobbin2_bu.ini", false},
               {"materials backup missing", 1, "kobbin_mate_bu.ini", false},
               {"stage backup lacks a key", 1, "kobbin2_bu.ini", true},
               {"materials backup lacks a key", 1, "kobbin_mate_bu.ini", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_dir.path());
    fs::create_directories(m_dir.path());
    GameState gs = test::midgame_state();
    ASSERT_TRUE(test::save_all(gs, m_files));
    if (c.damage) {
      ASSERT_TRUE(write_backup(gs, m_files));
      const fs::path damaged = m_dir.path() / c.damage;
      if (*c.damage && c.strip) {
        std::string text = test::slurp(damaged);
        // The search starts one past the first "global.", so it finds the second key. That line is
        // erased up to and including its newline, which leaves a readable file with one key fewer.
        const std::size_t at = text.find("global.", text.find("global.") + 1);
        text.erase(at, text.find('\n', at) + 1 - at);
        test::spit(damaged, text);
      } else if (*c.damage) {
        fs::remove(damaged);
      }
    }
    // Set last, because a successful write_backup puts the flag to 1 and would hide the case's
    // value.
    gs.backup = c.backup_flag;
    const auto before = test::snapshot(m_dir.path());
    EXPECT_FALSE(request_restore(gs, m_files));
    EXPECT_EQ(gs.backup_load, 0);
    EXPECT_EQ(test::snapshot(m_dir.path()), before) << "a refused restore writes nothing";
  }
}

TEST_F(BackupTest, AFailedFirstBackupWriteKeepsTheOldBackup) {
  GameState gs = test::midgame_state();
  ASSERT_TRUE(test::save_all(gs, m_files));
  ASSERT_TRUE(write_backup(gs, m_files));
  const GameState at_backup = gs;
  std::map<std::string, std::string> old_backup;
  for (const auto& [name, bytes] : test::snapshot(m_dir.path()))
    if (name.find("_bu.") != std::string::npos) old_backup[name] = bytes;

  gs.gold += 777;
  // This is the first backup file to be written, so failing it leaves all four old ones in place
  // and the flag may stay 1.
  fail_writes_of("kobbin_bu.ini");
  EXPECT_FALSE(write_backup(gs, m_files));
  set_write_fault_hook(nullptr);
  EXPECT_EQ(gs.backup, 1) << "the old backup on disk is whole";
  for (const auto& [name, bytes] : old_backup) EXPECT_EQ(test::slurp(m_dir.path() / name), bytes) << name;

  // The main files were still saved, and a restore gives the old backup.
  GameState check;
  boot_load(check, m_files);
  EXPECT_EQ(check.gold, gs.gold);
  ASSERT_TRUE(request_restore(check, m_files));
  GameState restored;
  boot_load(restored, m_files);
  const auto diff = test::saved_differences(at_backup, restored);
  EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
}

TEST_F(BackupTest, APartlyWrittenBackupCannotBeRestored) {
  GameState gs = test::midgame_state();
  ASSERT_TRUE(write_backup(gs, m_files));  // an older, whole backup
  gs.gold += 777;
  // The first file is already replaced and this one is not, so the set is no longer whole. The
  // flag must drop to 0 in memory and in the main files.
  fail_writes_of("kobbin1_bu.ini");  // the second of the four
  EXPECT_FALSE(write_backup(gs, m_files));
  set_write_fault_hook(nullptr);
  EXPECT_EQ(gs.backup, 0) << "the backup files on disk now mix two moments";
  EXPECT_FALSE(request_restore(gs, m_files));

  GameState after;
  boot_load(after, m_files);
  EXPECT_EQ(after.backup, 0) << "the main files were written with the flag cleared";
  EXPECT_EQ(after.gold, gs.gold);
}

TEST_F(BackupTest, AFailedFirstBackupLeavesANewPlayerWithoutBackup) {
  GameState gs = test::new_game_state();
  // The same failure as with an old backup, but here there is none to fall back on, so the flag
  // stays 0.
  fail_writes_of("kobbin_bu.ini");
  EXPECT_FALSE(write_backup(gs, m_files));
  EXPECT_EQ(gs.backup, 0);
  EXPECT_FALSE(request_restore(gs, m_files));
}

TEST_F(BackupTest, AFailedMainWriteFailsTheBackupButKeepsIt) {
  GameState gs = test::midgame_state();
  // A main file fails here, not a backup one. The call reports the failure, yet the four backup
  // files are whole and the flag is 1.
  fail_writes_of("kobbin2.ini");
  EXPECT_FALSE(write_backup(gs, m_files));
  set_write_fault_hook(nullptr);
  EXPECT_EQ(gs.backup, 1);
  EXPECT_TRUE(backup_complete(m_files));
}

TEST_F(BackupTest, ARestoreWhoseFlagCannotBeWrittenIsNotStarted) {
  GameState gs = test::midgame_state();
  ASSERT_TRUE(write_backup(gs, m_files));
  // Without the flag on disk the next start would not restore, so the request fails and
  // backup_load in memory must end at 0 as well.
  fail_writes_of("kobbin_etc.ini");
  EXPECT_FALSE(request_restore(gs, m_files));
  EXPECT_EQ(gs.backup_load, 0);
}

}  // namespace
}  // namespace vm
