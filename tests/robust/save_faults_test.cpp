// Saves under faults, at the level of the running game (the quit dialog on a select page,
// the hero's timed saves in a running battle): a write that fails at each step of the ini
// store's atomic write, a full disk and a read-only save folder. For each, the files
// on disk before the save stay byte for byte as they were, no temp file is left, the game
// runs on, the failure is logged once per file, and the next save that can reach the disk
// writes complete files that load back to the record.
//
// How the faults are made: the steps through the ini store's fault hook; the full disk for
// real, by pointing each temp file at /dev/full, whose writes fail with ENOSPC from the
// kernel (no tmpfs needs mounting); the read-only folder for real by its permissions, except
// as root (who writes there regardless), where the hook refuses the temp file instead.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/kobbin.h"
#include "battle/monster.h"
#include "frontend/quit_dialog.h"
#include "frontend/select/stage_buttons.h"
#include "game/screens.h"
#include "platform/ini_store.h"
#include "platform/log.h"
#include "state/save_files.h"
#include "tests/state/state_test_support.h"
#include "tests/support/game_fixture.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

enum class Fault { OpenTemp, WriteTemp, SyncTemp, Rename, SyncFolder, FullDisk, ReadOnlyFolder, OneFile };

struct FaultCase {
  const char* name;
  Fault fault;
  const char* logged;  // part of every logged failure
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

WriteStep step_of(Fault f) {
  switch (f) {
    case Fault::OpenTemp:
      return WriteStep::OpenTemp;
    case Fault::WriteTemp:
      return WriteStep::WriteTemp;
    case Fault::SyncTemp:
      return WriteStep::SyncTemp;
    case Fault::SyncFolder:
      return WriteStep::SyncFolder;
    default:
      return WriteStep::Rename;
  }
}

class SaveFaults : public GameFixture, public ::testing::WithParamInterface<FaultCase> {
 protected:
  SaveFaults() {
    add_game_screens(world);
    m_old_sink = log::set_sink([this](log::Level level, const std::string& line) {
      if (level == log::Level::Error) errors.push_back(line);
    });
  }
  ~SaveFaults() override {
    clear_fault();
    log::set_sink(std::move(m_old_sink));
  }

  const SaveFiles& files() { return save_files(world); }

  void inject(Fault f) {
    errors.clear();
    switch (f) {
      case Fault::FullDisk:
        set_write_fault_hook([](WriteStep step, const fs::path& p) {
          if (step == WriteStep::OpenTemp) {
            fs::path temp = p;
            temp += ".tmp";
            ::unlink(temp.c_str());
            EXPECT_EQ(::symlink("/dev/full", temp.c_str()), 0);
          }
          return true;
        });
        break;
      case Fault::ReadOnlyFolder:
        if (::geteuid() != 0) {
          fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
          m_read_only = true;
        } else {
          set_write_fault_hook([](WriteStep step, const fs::path&) { return step != WriteStep::OpenTemp; });
        }
        break;
      case Fault::OneFile:
        set_write_fault_hook([](WriteStep step, const fs::path& p) {
          return !(step == WriteStep::Rename && p.filename() == "kobbin1.ini");
        });
        break;
      default:
        set_write_fault_hook([step = step_of(f)](WriteStep s, const fs::path&) { return s != step; });
    }
  }

  void clear_fault() {
    set_write_fault_hook(nullptr);
    if (m_read_only) fs::permissions(dir.path(), fs::perms::owner_all);
    m_read_only = false;
  }

  std::map<std::string, std::string> on_disk() { return test::snapshot(dir.path()); }

  // The record as a fresh start of the game would load it.
  GameState loaded() {
    GameState g;
    global1(g);
    load0(g, files());
    return g;
  }

  // Progress made since the files were last written.
  void play_on() {
    gs().gold += 777;
    gs().zek += 3;
    gs().tot_mon += 41;
    gs().tot_gold += 777;
    gs().kb_exp += 12.5;
    gs().stg[121] = 15;
    gs().stg[122] = 15;
    gs().beam2 += 1;
  }

  int errors_naming(const std::string& file) {
    int n = 0;
    for (const std::string& e : errors)
      if (e.find("could not save") != std::string::npos && e.find(file) != std::string::npos) ++n;
    return n;
  }

  std::vector<std::string> errors;

 private:
  log::Sink m_old_sink;
  bool m_read_only = false;
};

// The quit dialog's No writes the four progress files, and the page goes on.
TEST_P(SaveFaults, TheQuitDialogsSaveOnASelectPage) {
  const FaultCase& c = GetParam();
  gs() = test::midgame_state();
  ASSERT_TRUE(test::save_all(gs(), files()));
  const auto before = on_disk();
  play_on();
  world.open_screen(stage_select_screen_name(3));
  step();

  inject(c.fault);
  back();
  step();
  ASSERT_TRUE(world.exists<Gameend>());
  tap(kQuitNoX, kQuitButtonY);
  EXPECT_FALSE(world.exists<Gameend>()) << "the dialog closes as always";
  const std::vector<std::string> failing =
      c.fault == Fault::OneFile
          ? std::vector<std::string>{"kobbin1.ini"}
          : std::vector<std::string>{"kobbin.ini", "kobbin1.ini", "kobbin2.ini", "kobbin_mate.ini"};
  const auto after = on_disk();
  for (const auto& [name, bytes] : before) EXPECT_TRUE(after.count(name)) << name;
  for (const auto& [name, bytes] : after)
    EXPECT_TRUE(before.count(name)) << name << " was left beside the saves";
  for (const std::string& f : failing) {
    EXPECT_EQ(after.at(f), before.at(f)) << f << " is not as it was before the failed save";
    EXPECT_EQ(errors_naming(f), 1) << f;
  }
  for (const std::string& e : errors) EXPECT_NE(e.find(c.logged), std::string::npos) << e;

  // The game runs on: the page answers the back key and its buttons stand.
  step(60);
  EXPECT_EQ(world.screen(), stage_select_screen_name(3));
  EXPECT_GT(world.count<StageButton>(), 0);
  back();
  step();
  ASSERT_TRUE(world.exists<Gameend>());

  // The next save that reaches the disk is whole and holds the record.
  clear_fault();
  errors.clear();
  tap(kQuitNoX, kQuitButtonY);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(test::saved_differences(gs(), loaded()), std::vector<std::string>{});
  for (SaveFile f : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Mate})
    EXPECT_EQ(static_cast<int>(test::file_keys(files().path(f)).size()), key_count(f));
}

// The hero writes the currency file on frame 90 of the battle and the materials file on
// frame 120, then each every 150 frames: the first two fail, the battle fights on, and the
// next two are whole and hold the record as it was at their writing.
TEST_P(SaveFaults, TheHerosSavesInARunningBattle) {
  const FaultCase& c = GetParam();
  gs() = test::midgame_state();
  ASSERT_TRUE(test::save_all(gs(), files()));
  const auto before = on_disk();
  play_on();
  gs().stage_name = 1;
  world.open_screen(battle_screen_of_stage(1));
  ASSERT_TRUE(world.exists<Kobbin>());

  inject(c.fault);
  step(Kobbin::kFirstMateSave + 10);
  const std::vector<std::string> failing = c.fault == Fault::OneFile
                                               ? std::vector<std::string>{"kobbin1.ini"}
                                               : std::vector<std::string>{"kobbin1.ini", "kobbin_mate.ini"};
  const auto after = on_disk();
  for (const auto& [name, bytes] : after)
    EXPECT_TRUE(before.count(name)) << name << " was left beside the saves";
  for (const std::string& f : failing) {
    EXPECT_EQ(after.at(f), before.at(f)) << f << " is not as it was before the failed save";
    EXPECT_EQ(errors_naming(f), 1) << f;
  }
  for (const std::string& e : errors) EXPECT_NE(e.find(c.logged), std::string::npos) << e;

  // What the next writes put on disk, taken as they begin.
  clear_fault();
  errors.clear();
  std::map<std::string, GameState> written;
  set_write_fault_hook([&](WriteStep step, const fs::path& p) {
    if (step == WriteStep::OpenTemp) written[p.filename().string()] = gs();
    return true;
  });
  step(Kobbin::kSavePeriod + 20);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(world.screen(), battle_screen_of_stage(1)) << "the battle goes on";
  EXPECT_TRUE(world.exists<Kobbin>());
  EXPECT_GT(world.count<Monster>(), 0);
  for (SaveFile f : {SaveFile::Gold, SaveFile::Mate}) {
    const std::string name = files().path(f).filename().string();
    ASSERT_TRUE(written.count(name)) << name << " was not written again";
    EXPECT_EQ(static_cast<int>(test::file_keys(files().path(f)).size()), key_count(f)) << name;
    IniFile ini;
    ASSERT_TRUE(ini.open(files().path(f)));
    for (const FieldDef& field : game_state_fields()) {
      if (field.file != f) continue;
      EXPECT_EQ(ini.read(SaveFiles::section(f), save_key(field.name), -1), written[name].*field.member)
          << name << " " << field.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaults,
    ::testing::Values(FaultCase{"TempFileCannotBeMade", Fault::OpenTemp, "opening the temp file"},
                      FaultCase{"TempFileWriteFails", Fault::WriteTemp, "writing the temp file"},
                      FaultCase{"TempFileWrittenSyncFails", Fault::SyncTemp, "syncing the temp file"},
                      FaultCase{"FailsBeforeTheRename", Fault::Rename, "replacing the file"},
                      FaultCase{"FailsAfterTheRename", Fault::SyncFolder, "syncing the folder"},
                      FaultCase{"FullDisk", Fault::FullDisk, "No space left on device"},
                      FaultCase{"ReadOnlyFolder", Fault::ReadOnlyFolder, "opening the temp file"},
                      FaultCase{"OnlyTheCurrencyFile", Fault::OneFile, "replacing the file"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vm
