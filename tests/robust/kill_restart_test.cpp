// Kill and restart: the game in a save-heavy battle (auto-fire, the pause panel opened and
// closed every few frames, each opening writing three or four files, beside the hero's own
// periodic saves) is killed with SIGKILL at a random moment, again and again. After every
// kill each save file must parse whole with every key of its list, no running total and no
// stage's progress may have fallen, and the game must boot on the folder to the home screen
// with what the files hold. CI runs a dozen kills; the soak takes VM_KILL_LOOPS (and
// VM_KILL_SEED) and prints its figures:
//
//   VM_KILL_LOOPS=200 build/ci/vmtests --gtest_filter=KillRestart.*
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/ini_store.h"
#include "state/save_files.h"
#include "tests/state/state_test_support.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

long long env_number(const char* name, long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoll(v) : fallback;
}

// Auto-fire on, then the pause panel opened and closed every 12 frames.
std::string save_heavy_replay() {
  std::string r = "100 tap 190 1070\n";
  for (int f = 120; f < 200000; f += 12)
    r += std::to_string(f) + " tap 660 60\n" + std::to_string(f + 5) + " tap 518 353\n";
  return r;
}

// The progress that must never fall: the running totals and every stage's value.
std::vector<double> progress_of(const GameState& gs) {
  std::vector<double> v;
  for (const FieldDef& f : game_state_fields())
    if (f.name.starts_with("tot_")) v.push_back(gs.*f.member);
  for (int n = 1; n <= kStageCount; ++n) v.push_back(gs.stg[static_cast<std::size_t>(n)]);
  return v;
}

// Whether every save file present reads whole: no damaged line, every key of its list.
std::string first_unparsed(const fs::path& folder) {
  const SaveFiles files(folder);
  for (SaveFile file : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Etc, SaveFile::Mate}) {
    if (!fs::exists(files.path(file))) continue;
    IniFile ini;
    if (!ini.open(files.path(file))) return files.path(file).filename().string() + " cannot be read";
    const SaveFileRead r = judge_read(ini, file, false);
    if (r.trouble != SaveFileRead::Trouble::None || r.keys_found != key_count(file))
      return files.path(file).filename().string() + ": " + r.why + ", " + std::to_string(r.keys_found) + " keys";
  }
  return {};
}

TEST(KillRestart, ASaveHeavyBattleKilledAtRandomLosesNothing) {
  const long long loops = env_number("VM_KILL_LOOPS", 12);
  std::mt19937_64 rng(static_cast<std::uint64_t>(env_number("VM_KILL_SEED", 1)));
  TempDir dir;
  const fs::path save = dir / "save";
  fs::create_directories(save);
  ASSERT_TRUE(test::save_all(test::midgame_state(), SaveFiles(save)));
  std::ofstream(dir / "battle.txt") << save_heavy_replay();
  std::ofstream(dir / "boot.txt") << "125 tap 360 640\n160 state " << (dir / "s.txt").string() << "\n";

  std::vector<double> best = progress_of(test::midgame_state());
  long long parsed = 0, fallen = 0, boots = 0, killed_mid_run = 0;
  GameState disk;
  for (long long i = 0; i < loops; ++i) {
    const auto wait = std::chrono::milliseconds(std::uniform_int_distribution<int>(40, 1500)(rng));
    const pid_t pid = start_game({"--headless", "--save-dir", save.string(), "--screen", "SavedStage1Screen",
                                  "--frames", "100000000", "--replay", (dir / "battle.txt").string()},
                                 dir / "battle-out.txt");
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(wait);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) ++killed_mid_run;
    else ADD_FAILURE() << "the battle ended by itself: " << read_text(dir / "battle-out.txt");

    const std::string unparsed = first_unparsed(save);
    ASSERT_TRUE(unparsed.empty()) << "kill " << i << " after " << wait.count() << " ms: " << unparsed;
    parsed += 5;
    disk = GameState{};
    global1(disk);
    load0(disk, SaveFiles(save));
    const std::vector<double> now = progress_of(disk);
    for (std::size_t k = 0; k < now.size(); ++k) {
      if (now[k] < best[k]) ++fallen;
      best[k] = std::max(best[k], now[k]);
    }
    ASSERT_EQ(fallen, 0) << "kill " << i << " after " << wait.count() << " ms";

    fs::remove(dir / "s.txt");
    ASSERT_EQ(run_game("--headless --save-dir " + save.string() + " --replay " +
                       (dir / "boot.txt").string()),
              0);
    const std::string state = read_text(dir / "s.txt");
    ASSERT_NE(state.find("screen = HomeScreen\n"), std::string::npos) << "kill " << i << ": the boot did not reach home";
    ASSERT_NE(state.find("tot_mon = " + format_number(disk.tot_mon) + "\n"), std::string::npos)
        << "kill " << i << ": the boot did not load what the files hold";
    ++boots;
  }
  std::printf("kill-restart: %lld SIGKILLs (%lld mid-run), %lld save files parsed, values fallen %lld, boots %lld of %lld;"
              " tot_mon %s, gold %s at the end\n",
              loops, killed_mid_run, parsed, fallen, boots, loops, format_number(disk.tot_mon).c_str(),
              format_number(disk.gold).c_str());
}

}  // namespace
}  // namespace vm
