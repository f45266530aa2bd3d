// The game binary as the player's machine sees it: a quit signal in the middle of a battle
// saves the progress and exits with 0; a second game on a save folder in use stops before it
// touches anything; save files that are special files (a FIFO, /dev/zero) neither hang the
// boot nor exhaust memory, and are left as they are; replay files and save folders that are
// not what they should be are refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <map>

#include "platform/ini_store.h"
#include "platform/replay.h"
#include "state/save_files.h"
#include "tests/state/state_test_support.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The "name = value" lines of a state dump.
std::map<std::string, double> dumped(const fs::path& file) {
  std::map<std::string, double> values;
  std::istringstream in(read_text(file));
  for (std::string line; std::getline(in, line);) {
    const std::size_t eq = line.find(" = ");
    double v = 0;
    if (eq != std::string::npos && parse_number(line.substr(eq + 3), v)) values[line.substr(0, eq)] = v;
  }
  return values;
}

double on_disk(const fs::path& folder, SaveFile file, const std::string& field) {
  IniFile ini;
  ini.open(SaveFiles(folder).path(file));
  return ini.read(SaveFiles::section(file), save_key(field), -1);
}

// SIGTERM, SIGINT (Ctrl-C) and SIGHUP in the middle of a battle: the game leaves as it does
// when its window is closed, with the battle's progress in the files. The running elixir's
// countdown shows it: the battle writes "kobbin.ini" nowhere but in that save.
TEST(QuitSignal, MidBattleSavesTheProgressAndExitsWithZero) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    TempDir dir;
    const fs::path save = dir / "save";
    fs::create_directories(save);
    GameState gs = test::midgame_state();  // an elixir running: item_pos1_time 2417
    ASSERT_TRUE(test::save_all(gs, SaveFiles(save)));
    std::ofstream(dir / "r.txt") << "400 state " << (dir / "s.txt").string() << "\n";
    const pid_t pid = start_game({"--headless", "--save-dir", save.string(), "--screen", "SavedStage1Screen",
                                  "--frames", "100000000", "--replay", (dir / "r.txt").string()},
                                 dir / "out.txt");
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_for_file(dir / "s.txt", 60s)) << read_text(dir / "out.txt");
    ::kill(pid, sig);
    ASSERT_EQ(wait_game(pid, 60s), 0) << "signal " << sig << ": " << read_text(dir / "out.txt");
    const auto at_400 = dumped(dir / "s.txt");
    ASSERT_EQ(at_400.at("item_pos1_time"), 2417 - 400 + 1) << "the countdown runs in battle";
    EXPECT_LE(on_disk(save, SaveFile::Main, "item_pos1_time"), at_400.at("item_pos1_time")) << sig;
    EXPECT_GE(on_disk(save, SaveFile::Gold, "gold"), at_400.at("gold")) << sig;
    EXPECT_GE(on_disk(save, SaveFile::Gold, "tot_mon"), at_400.at("tot_mon")) << sig;
  }
}

TEST(SaveFolderLock, ASecondGameOnTheFolderStopsBeforeTouchingIt) {
  TempDir dir;
  const fs::path save = dir / "save";
  fs::create_directories(save);
  ASSERT_TRUE(test::save_all(test::midgame_state(), SaveFiles(save)));
  std::ofstream(dir / "r.txt") << "5 state " << (dir / "s.txt").string() << "\n";
  const pid_t first = start_game({"--headless", "--save-dir", save.string(), "--frames", "100000000", "--replay",
                                  (dir / "r.txt").string()},
                                 dir / "first.txt");
  ASSERT_TRUE(wait_for_file(dir / "s.txt", 60s));
  const auto before = test::snapshot(save);
  const pid_t second = start_game({"--headless", "--save-dir", save.string(), "--frames", "300"}, dir / "second.txt");
  EXPECT_EQ(wait_game(second, 60s), 1);
  const std::string said = read_text(dir / "second.txt");
  EXPECT_NE(said.find("the save folder " + save.string() + " is in use"), std::string::npos) << said;
  EXPECT_TRUE(test::snapshot(save) == before) << "the second game wrote into the folder";
  ::kill(first, SIGTERM);
  EXPECT_EQ(wait_game(first, 60s), 0);
  // With the first gone, the folder is free again.
  EXPECT_EQ(run_game("--headless --save-dir " + save.string() + " --frames 3"), 0);
}

// A save file that is a FIFO or a link to /dev/zero: the boot goes on at once and does not
// read it, and the game never writes over it in the run.
TEST(SpecialSaveFiles, NeitherHangNorExhaustMemoryAndAreLeftAlone) {
  for (const char* kind : {"fifo", "zero"}) {
    TempDir dir;
    const fs::path save = dir / "save";
    fs::create_directories(save);
    ASSERT_TRUE(test::save_all(test::midgame_state(), SaveFiles(save)));
    const fs::path gold = SaveFiles(save).path(SaveFile::Gold);
    fs::remove(gold);
    if (std::string(kind) == "fifo") ASSERT_EQ(::mkfifo(gold.c_str(), 0644), 0);
    else fs::create_symlink("/dev/zero", gold);
    // Through the home screen and into a battle long enough for the hero's periodic saves.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = start_game({"--headless", "--save-dir", save.string(), "--screen", "SavedStage1Screen",
                                  "--frames", "400"},
                                 dir / "out.txt");
    EXPECT_EQ(wait_game(pid, 60s), 0) << kind << ": " << read_text(dir / "out.txt");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << kind;
    if (std::string(kind) == "fifo") EXPECT_TRUE(fs::is_fifo(gold)) << "replaced";
    else EXPECT_TRUE(fs::is_symlink(gold)) << "replaced";
    EXPECT_NE(read_text(dir / "out.txt").find("not a regular file"), std::string::npos) << kind;
  }
}

TEST(SpecialReplayFiles, AreRefusedWithTwo) {
  TempDir dir;
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "huge.txt").close();
  fs::resize_file(dir / "huge.txt", static_cast<std::uintmax_t>(kMaxReplayBytes) + 1);  // sparse: no disk is used
  struct Case {
    std::string replay;
    std::string says;
  } cases[] = {
      {"/dev/zero", "not a replay file"},
      {(dir / "folder").string(), "not a replay file"},
      {(dir / "huge.txt").string(), "huge.txt:1: the replay file is larger than 64 MB"},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = start_game({"--headless", "--save-dir", (dir / "save").string(), "--replay", c.replay},
                                 dir / "out.txt");
    EXPECT_EQ(wait_game(pid, 60s), 2) << c.replay;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << c.replay;
    EXPECT_NE(read_text(dir / "out.txt").find(c.says), std::string::npos) << read_text(dir / "out.txt");
  }
  const pid_t pid = start_game({"--headless", "--save-dir", "", "--frames", "3"}, dir / "out.txt");
  EXPECT_EQ(wait_game(pid, 60s), 2);
  EXPECT_NE(read_text(dir / "out.txt").find("--save-dir needs a folder name"), std::string::npos);
}

}  // namespace
}  // namespace vm
