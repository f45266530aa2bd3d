// The monkey over the game: a fixed set of seeds from every prepared save folder (CI), the
// soak (frames from VM_MONKEY_FRAMES), a replay that repeats a run exactly in the game's own
// replay runner, and screens of the test's own that break each invariant once, so that
// every check is seen to catch what it is for.
#include "tests/robust/monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/world.h"
#include "state/boot.h"
#include "state/game_access.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::SaveFolder;

// The run's folder, in memory where there is a tmpfs: the game syncs every save to disk,
// which on a real disk would make the monkey wait on the disk most of its time.
class WorkDir {
 public:
  WorkDir() {
    static int counter = 0;
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    m_path = base / ("vm-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(m_path, ec);
    fs::create_directories(m_path);
  }
  ~WorkDir() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;
  const fs::path& path() const { return m_path; }
  fs::path operator/(const std::string& name) const { return m_path / name; }

 private:
  fs::path m_path;
};

long long env_number(const char* name, long long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoll(v) : fallback;
}

// ---- the CI seeds ----

struct SeedCase {
  SaveFolder folder;
  std::uint64_t seed;
};

void PrintTo(const SeedCase& c, std::ostream* os) {
  *os << test::save_folder_name(c.folder) << " seed " << c.seed;
}

class MonkeySeeds : public ::testing::TestWithParam<SeedCase> {};

TEST_P(MonkeySeeds, EveryInvariantHoldsOnEveryFrame) {
  WorkDir dir;
  monkey::Options o;
  o.seed = GetParam().seed;
  o.folder = GetParam().folder;
  o.frames = env_number("VM_MONKEY_CI_FRAMES", 6000);
  o.work = dir.path();
  o.relaunch_chance = 1.0 / 2000;  // short runs: relaunch often enough to boot again
  const monkey::Result r = monkey::run(o);
  EXPECT_EQ(r.failure, "");
  EXPECT_EQ(r.figures.frames, o.frames);
  EXPECT_GT(r.figures.presses, o.frames / 20);
  EXPECT_GT(r.figures.button_touches, 0);
  EXPECT_GE(r.figures.screens.size(), 3u) << "the monkey got no further than the first screens";
  std::cout << r.figures.summary() << "\n";
}

std::string seed_case_name(const ::testing::TestParamInfo<SeedCase>& info) {
  return std::string(test::save_folder_name(info.param.folder)) + "_" + std::to_string(info.param.seed);
}

std::vector<SeedCase> ci_seeds() {
  std::vector<SeedCase> cases;
  for (SaveFolder f : test::all_save_folders())
    for (std::uint64_t seed : {11u, 29u}) cases.push_back({f, seed});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Ci, MonkeySeeds, ::testing::ValuesIn(ci_seeds()), seed_case_name);

// Saves that fail at random steps, a third of them: the game runs on, a failed write leaves
// its file as it was, and each written one is whole.
TEST(MonkeyUnderSaveFaults, FailedWritesLeaveTheirFilesAsTheyWere) {
  for (SaveFolder folder : {SaveFolder::MidCampaign, SaveFolder::Rich}) {
    SCOPED_TRACE(test::save_folder_name(folder));
    WorkDir dir;
    monkey::Options o;
    o.seed = 41;
    o.folder = folder;
    o.frames = env_number("VM_MONKEY_CI_FRAMES", 6000);
    o.work = dir.path();
    o.relaunch_chance = 1.0 / 2000;
    o.save_fault_chance = 1.0 / 3;
    const monkey::Result r = monkey::run(o);
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.figures.frames, o.frames);
    EXPECT_GT(r.figures.save_faults, 10);
    EXPECT_GT(r.figures.saves_checked, 3 * r.figures.save_faults / 2);
  }
}

// ---- the soak ----

// VM_MONKEY_FRAMES frames in all (3000 when unset), in runs of VM_MONKEY_RUN_FRAMES that take
// the prepared folders in turn with seeds from VM_MONKEY_SEED up; VM_MONKEY_OUT receives the
// replay of a failure; VM_MONKEY_SAVE_FAULTS, a chance from 0 to 1, makes save writes fail.
TEST(MonkeySoak, Run) {
  const long long total = env_number("VM_MONKEY_FRAMES", 3000);
  const long long per_run = std::max(1LL, env_number("VM_MONKEY_RUN_FRAMES", 100'000));
  const auto first_seed = static_cast<std::uint64_t>(env_number("VM_MONKEY_SEED", 1));
  const char* out = std::getenv("VM_MONKEY_OUT");
  const std::vector<SaveFolder> folders = test::all_save_folders();
  monkey::Figures all;
  long long done = 0;
  for (std::uint64_t i = 0; done < total; ++i) {
    WorkDir dir;
    monkey::Options o;
    o.seed = first_seed + i;
    o.folder = folders[i % folders.size()];
    o.frames = std::min(per_run, total - done);
    o.work = dir.path();
    if (out && *out) o.failures = out;
    if (const char* faults = std::getenv("VM_MONKEY_SAVE_FAULTS")) o.save_fault_chance = std::atof(faults);
    const monkey::Result r = monkey::run(o);
    all.add(r.figures);
    done += o.frames;
    ASSERT_EQ(r.failure, "") << all.summary();
  }
  std::cout << "soak: " << all.summary() << "\nfailures: 0\n";
}

// ---- replays ----

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MonkeyReplay, TheGamesReplayRunnerRepeatsARunExactly) {
  const char* binary = std::getenv("VM_BINARY");
  if (!binary) GTEST_SKIP() << "VM_BINARY is set by CTest";
  WorkDir dir;
  monkey::Options o;
  // The app draws every frame on its canvas, which costs far more than the monkey's frames:
  // a short run, but one that passes through several screens.
  o.seed = 5;
  o.folder = SaveFolder::MidCampaign;
  o.frames = 240;
  o.work = dir.path();
  o.relaunch_chance = 0;
  o.keep_replays = true;
  const monkey::Result r = monkey::run(o);
  ASSERT_EQ(r.failure, "");
  ASSERT_GE(r.figures.screens.size(), 2u);
  ASSERT_GT(r.figures.presses, 10);
  ASSERT_FALSE(r.last_state.empty());
  ASSERT_TRUE(fs::exists(r.last_replay));

  const fs::path saves = dir / "replayed-saves";
  fs::copy(r.last_saves, saves, fs::copy_options::recursive);
  const fs::path state = dir / "replayed-state.txt";
  std::ofstream(r.last_replay, std::ios::app) << r.last_frame << " state " << state.string() << "\n"
                                              << r.last_frame << " quit\n";
  const std::string command = std::string(binary) + " --headless --seed " + std::to_string(r.last_seed) +
                              " --save-dir " + saves.string() + " --replay " + r.last_replay.string() +
                              " > " + (dir / "log.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << slurp(dir / "log.txt");
  EXPECT_EQ(slurp(state), r.last_state);
}

// ---- each check catches what it is for ----

// Entities of a test screen that break one invariant on the n-th press they take.
class Breaker : public Kind<Breaker> {
 public:
  static constexpr std::string_view kName = "TestMonkeyBreaker";
  int presses = 0;
  void on_press_anywhere(double, double) override {
    if (++presses == 3) breaks();
  }
  virtual void breaks() {}
};

class SpendsTooMuch final : public Kind<SpendsTooMuch, Breaker> {
 public:
  static constexpr std::string_view kName = "TestSpendsTooMuch";
  void breaks() override { game_state(*this).gold -= game_state(*this).gold + 1; }
};

class LosesATotal final : public Kind<LosesATotal, Breaker> {
 public:
  static constexpr std::string_view kName = "TestLosesATotal";
  void breaks() override { game_state(*this).tot_mon -= 1; }
};

class LosesAStage final : public Kind<LosesAStage, Breaker> {
 public:
  static constexpr std::string_view kName = "TestLosesAStage";
  void breaks() override { game_state(*this).stg[1] = 0; }
};

class SavesBadly final : public Kind<SavesBadly, Breaker> {
 public:
  static constexpr std::string_view kName = "TestSavesBadly";
  // The file on disk ends up holding something else than the record did.
  void breaks() override {
    save_gold(world());
    std::ofstream(save_files(world()).path(SaveFile::Gold), std::ios::app) << "global.zek = 123456\n";
  }
};

// Leaks: once broken, 50 new entities a frame that nothing ever removes.
class Multiplies final : public Kind<Multiplies, Breaker> {
 public:
  static constexpr std::string_view kName = "TestMultiplies";
  bool leaking = false;
  void breaks() override { leaking = true; }
  void on_update() override {
    if (leaking)
      for (int i = 0; i < 50; ++i) world().create<Multiplies>(x, y);
  }
};

// Loads the save folder as the boot does, so the breaks start from the folder's progress.
class LoadsTheFolder final : public Kind<LoadsTheFolder> {
 public:
  static constexpr std::string_view kName = "TestLoadsTheFolder";
  void on_create() override { boot_load(game_state(*this), save_files(world())); }
};

struct BreakCase {
  const char* name;
  std::function<void(Placements&)> layout;
  const char* message;  // part of the failure
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class MonkeyCatches : public ::testing::TestWithParam<BreakCase> {};

TEST_P(MonkeyCatches, TheBreakWithItsSeedFrameAndReplay) {
  WorkDir dir;
  monkey::Options o;
  o.seed = 3;
  o.folder = SaveFolder::MidCampaign;
  o.frames = 400;
  o.work = dir.path();
  o.failures = dir / "failures";
  o.relaunch_chance = 0;
  o.leave_fixture_screens = false;
  o.after_install = [layout = GetParam().layout](World& w) {
    ScreenDef s;
    s.name = "TestBrokenScreen";
    s.layout = [layout](Placements& p) {
      p.add<LoadsTheFolder>(0, 0);
      layout(p);
    };
    w.add_screen(std::move(s));
    w.open_screen("TestBrokenScreen");
  };
  const monkey::Result r = monkey::run(o);
  EXPECT_NE(r.failure.find(GetParam().message), std::string::npos) << r.failure;
  EXPECT_NE(r.failure.find("monkey seed 3, folder mid, segment 1, frame "), std::string::npos) << r.failure;
  EXPECT_LT(r.figures.frames, o.frames);
  const fs::path replay = dir / "failures" / "seed-3-mid" / "replay.txt";
  ASSERT_TRUE(fs::exists(replay));
  EXPECT_NE(slurp(replay).find(" press "), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "failures" / "seed-3-mid" / "saves" / "kobbin1.ini"));
}

// The broken screen is the test's own, opened in place of the legal notice.
INSTANTIATE_TEST_SUITE_P(
    Invariants, MonkeyCatches,
    ::testing::Values(
        BreakCase{"Currency", [](Placements& p) { p.add<SpendsTooMuch>(0, 0); }, "a currency fell below 0"},
        BreakCase{"Total", [](Placements& p) { p.add<LosesATotal>(0, 0); }, "tot_mon fell from 4000 to 3999"},
        BreakCase{"Stage", [](Placements& p) { p.add<LosesAStage>(0, 0); }, "stg[1] fell from 15 to 0"},
        BreakCase{"Save", [](Placements& p) { p.add<SavesBadly>(0, 0); },
                  "kobbin1.ini: global.zek reads 123456, the record held 37 when it was written"},
        BreakCase{"Entities", [](Placements& p) { p.add<Multiplies>(0, 0); },
                  "live entities, more than 4000"}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vm
