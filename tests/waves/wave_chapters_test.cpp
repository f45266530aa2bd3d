// Spot checks of the chapter files against what each chapter is known to do: spawn counts per
// row, spawn frames, the order of monsters created on one frame, speeds, groups, levels and
// rewards. The validator already proves each table consistent with itself; these catch a
// cell that is consistent but wrong.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>

#include "tests/waves/wave_play.h"
#include "waves/wave_schedule.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

TEST(WaveChapters, RowCountsOfWholeStages) {
  struct Case {
    int stage;
    // Keyed by column name. A column left out of a case must have spawned nothing, because the
    // tally gains an entry only on a spawn. In stage 351 row 1 starts on frame 90 with period 60,
    // so by frame 4500 it has spawned 73 + 1 = 74 times.
    std::map<std::string, int> per_column;
  } cases[] = {
      {41, {{"R1", 25}, {"R2", 6}, {"R3", 4}, {"R4", 3}}},
      {50, {{"R1", 42}, {"R2", 11}, {"R3", 7}, {"R4", 6}, {"R5", 3}, {"R6", 1}}},
      {71, {{"R1", 25}, {"R2", 6}, {"R3", 4}, {"R4", 4}}},
      {101, {{"R1", 18}, {"R2", 6}, {"R3", 4}, {"K2", 3}}},
      {110, {{"R1", 30}, {"R2", 11}, {"R3", 7}, {"K1", 8}, {"P", 5}, {"K2", 3}}},
      {161, {{"R1", 18}, {"R2", 7}, {"R3", 5}, {"K2", 3}}},
      {170, {{"R1", 42}, {"R2", 12}, {"R3", 7}, {"K1", 8}, {"P", 7}, {"K2", 5}}},
      {181, {{"R1", 18}, {"R2", 7}, {"R3", 6}, {"K2", 3}}},
      {210, {{"R1", 42}, {"R2", 12}, {"R3", 7}, {"R4", 8}, {"K1", 8}, {"P", 5}, {"K2", 5}}},
      {221, {{"R1", 18}, {"R2", 7}, {"R3", 6}, {"R4", 5}, {"K2", 3}}},
      {230, {{"R1", 42}, {"R2", 12}, {"R3", 6}, {"R4", 9}, {"K1", 8}, {"P", 5}, {"K2", 5}}},
      {239, {{"R1", 33}, {"R2", 10}, {"R3", 6}, {"R4", 8}, {"K1", 6}, {"P", 6}, {"K2", 4}}},
      {250, {{"R1", 42}, {"R2", 12}, {"R3", 6}, {"R4", 9}, {"K1", 8}, {"P", 5}, {"K2", 5}}},
      {351, {{"1", 74}, {"2", 9}, {"3", 18}, {"4", 8}, {"5", 5}, {"6", 5}, {"7", 5}, {"8", 4}, {"9", 4}, {"Boss", 1}}},
  };
  for (const Case& c : cases) {
    std::map<std::string, int> got;
    for (const Timed& t : play(c.stage)) ++got[t.column];
    EXPECT_EQ(got, c.per_column) << "stage " << c.stage;
  }
}

TEST(WaveChapters, SpawnFramesOfSingleRows) {
  struct Case {
    int stage;
    std::string column;
    // The column's complete list, so a missing or extra spawn at the end fails too. Stage 239 has
    // P on 400 and then every 450 frames; after 2650 the next would be 3100, past that stage's
    // window of 2700.
    std::vector<int> frames;
  } cases[] = {
      {21, "R6", {1200, 1700}},
      {22, "R6", {1800}},
      {23, "R5", {1300, 1800}},
      {24, "R5", {1800}},
      {27, "R5", {1700}},
      {30, "R5", {1700}},
      {33, "R5", {900, 1400, 1900, 2400}},
      {43, "R5", {200, 700, 1200, 1700, 2200}},
      {43, "R6", {2200}},
      {44, "R5", {1500, 2300}},
      {59, "R6", {800, 1600, 2400}},
      {60, "R5", {400, 1000, 1600, 2200, 2800}},
      {96, "R4", {700, 1200, 1700, 2200, 2700}},
      {108, "K2", {600, 1600, 2600}},
      {118, "K2", {800, 1800}},
      {137, "K1", every(200, 500, 2700)},
      {137, "K2", {800, 1800}},
      {145, "K1", {200, 700, 1200, 1700, 2200}},
      {145, "P", {600, 1180, 1760, 2340}},
      {149, "K2", {600, 1200, 1800, 2400}},
      {159, "K2", {800, 1400, 2000, 2600}},
      {200, "P", {400, 1000, 1600, 2200, 2800}},
      {203, "K2", {500, 1300, 2100}},
      {239, "P", {400, 850, 1300, 1750, 2200, 2650}},
      {240, "P", {400, 1000, 1600, 2200, 2800}},
      {247, "P", {600, 1100, 1600, 2100, 2600}},
      {257, "P", {600, 1160, 1720, 2280}},
      {293, "K2", {500, 1300, 2100}},
      {351, "8", {850, 2050, 3250, 4450}},
      {351, "Boss", {2700}},
  };
  for (const Case& c : cases) EXPECT_EQ(frames_of_column(play(c.stage), c.column), c.frames) << c.stage << " " << c.column;
}

TEST(WaveChapters, KindOverridesSpawnTheirOwnKind) {
  std::vector<Timed> p137 = play(137);
  // Kind 31 is chapter 14's own, yet it may appear on K2's two frames alone. K1 starts on frame
  // 200 in this stage, so it has to be spawning some other kind.
  EXPECT_EQ(frames_of_kind(p137, 31), (std::vector<int>{800, 1800}));
  std::vector<Timed> p239 = play(239);
  // These are exactly the frames of column P in stage 239, so the column spawns the fixed kind 40
  // there instead of drawing from the pool.
  EXPECT_EQ(frames_of_kind(p239, 40), (std::vector<int>{400, 850, 1300, 1750, 2200, 2650}));
  // Kind 41 is chapter 24's own and comes from both of its own columns: six spawns from K1 and
  // four from K2.
  EXPECT_EQ(frames_of_kind(p239, 41).size(), 10u);
  std::vector<Timed> p145 = play(145);
  EXPECT_EQ(frames_of_kind(p145, 32), (std::vector<int>{800, 1800}));
  // Column P holds one fixed kind in this stage too. SpawnFramesOfSingleRows pins its four frames,
  // so this loop cannot pass merely for want of P spawns.
  for (const Timed& t : p145) {
    if (t.column == "P") { EXPECT_EQ(t.spawn.kind, 31); }
  }
  // These stages lie in chapters 33, 34 and 35, whose own kinds are 50, 51 and 52, yet K1 spawns
  // 49 in them. Stage 322 below is also in chapter 33 and K1 keeps 50 there, so the override
  // belongs to single stages and not to the chapter.
  for (int stage : {324, 334, 344, 350}) {
    for (const Timed& t : play(stage)) {
      if (t.column == "K1") { EXPECT_EQ(t.spawn.kind, 49) << stage; }
    }
  }
  for (const Timed& t : play(322)) {
    if (t.column == "K1") { EXPECT_EQ(t.spawn.kind, 50); }
  }
  // The pool never yields the chapter's own kind.
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    // Stage 259 is in chapter 26, whose own kind is 26 + 17 = 43. It joins the pool one chapter
    // later. Pool draws depend on the seed, hence several runs.
    for (const Timed& t : play(259, seed)) {
      if (t.column == "P") { EXPECT_NE(t.spawn.kind, 43); }
    }
  }
}

// Every frame on which more than one monster is created, with the columns in creation order.
std::map<int, std::vector<std::string>> shared_frames(int stage) {
  std::map<int, std::vector<std::string>> all, shared;
  // Appending keeps the order in which play() lists the spawns, and that order is what the callers
  // compare. Sorting the names here would make those checks worthless.
  for (const Timed& t : play(stage)) all[t.step].push_back(t.column);
  for (auto& [f, cols] : all)
    if (cols.size() > 1) shared[f] = cols;
  return shared;
}

TEST(WaveChapters, FramesWithSeveralCreations) {
  using M = std::map<int, std::vector<std::string>>;
  // An empty map says that no two rows of the stage ever meet on a frame.
  EXPECT_EQ(shared_frames(101), M{});
  EXPECT_EQ(shared_frames(109), (M{{700, {"K1", "R2"}}, {990, {"R2", "R1"}}, {1190, {"R3", "R1"}},
                                   {1600, {"K2", "P"}}, {2200, {"P", "K1"}}}));
  // P can be followed through its meetings on 400, 1000, 1600 and 2200, a step of 600. Its fifth
  // spawn, on 2800, meets nothing and so is not listed.
  EXPECT_EQ(shared_frames(110), (M{{400, {"P", "R2"}}, {600, {"K2", "K1"}}, {1000, {"P", "K1"}},
                                   {1600, {"K2", "P"}}, {1800, {"K1", "R2"}}, {2200, {"P", "K1"}},
                                   {2600, {"K2", "K1"}}}));
  // On frame 600 P comes before K2, while stages 109 and 110 put K2 before P on frame 1600. The
  // creation order is therefore a property of the stage, not of the column names.
  EXPECT_EQ(shared_frames(108), (M{{600, {"P", "K2"}}, {1200, {"P", "K1"}}}));
  EXPECT_EQ(shared_frames(311), (M{{200, {"R8", "K1"}}, {800, {"R8", "K1"}}, {1400, {"R8", "K1"}}}));
  EXPECT_EQ(shared_frames(312), M{});
  EXPECT_EQ(shared_frames(318),
            (M{{700, {"R6", "K1"}}, {720, {"R3", "R2"}}, {1440, {"R4", "R2"}}, {1700, {"R8", "P", "K1"}},
               {2070, {"R5", "R1"}}, {2200, {"K2", "K1"}}, {2250, {"R7", "P", "R1"}}, {2520, {"R3", "R2"}},
               {2700, {"K1", "R2"}}}));
  EXPECT_EQ(shared_frames(320), (M{{600, {"K2", "K1", "R2"}}, {1000, {"R8", "P", "K1"}},
                                   {1800, {"K2", "R3", "K1"}}, {2200, {"P", "K1"}}, {2400, {"R8", "K2"}},
                                   {3000, {"K2", "K1"}}}));
  // Only chosen frames are compared for the final stage. Row 7 (750/900), row 2 (150/500) and row
  // 1 (90/60) all reach 1650: 750 + 900, 150 + 3 * 500 and 90 + 26 * 60. A frame with fewer than
  // two spawns would make at() throw, which fails the test.
  EXPECT_EQ(shared_frames(351).at(1650), (std::vector<std::string>{"7", "2", "1"}));
  // Row 4 gets here by 300 + 4 * 600 = 2700, and the boss must be created ahead of it.
  EXPECT_EQ(shared_frames(351).at(2700), (std::vector<std::string>{"Boss", "4"}));
  EXPECT_EQ(shared_frames(351).at(150), (std::vector<std::string>{"2", "1"}));

  std::set<int> distinct;
  std::vector<Timed> p80 = play(80);
  for (const Timed& t : p80) distinct.insert(t.step);
  EXPECT_EQ(p80.size(), 76u);
  // 76 spawns on 68 frames means eight of them share a frame with an earlier one. A shifted row
  // can keep the total of 76 and still change this number.
  EXPECT_EQ(distinct.size(), 68u);
}

TEST(WaveChapters, FirstAndLastSpawns) {
  struct Case {
    int stage, first_frame, first_kind, last_frame, last_kind;
  } cases[] = {
      {101, 90, 21, 1790, 21}, {201, 90, 2, 1790, 2},   {204, 90, 2, 2390, 2}, {261, 90, 15, 1790, 15},
      {301, 90, 19, 1780, 21}, {302, 90, 19, 1980, 21}, {310, 70, 25, 3000, 48}, {320, 70, 25, 3000, 49},
      {330, 70, 25, 3000, 49}, {341, 90, 19, 1780, 21}, {350, 70, 25, 3000, 49},
  };
  for (const Case& c : cases) {
    std::vector<Timed> p = play(c.stage);
    // front() and back() are undefined on an empty vector, so the test has to stop here.
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front().step, c.first_frame) << c.stage;
    EXPECT_EQ(p.front().spawn.kind, c.first_kind) << c.stage;
    // Stage 101 has 18 spawns of R1 from frame 90 on, 100 frames apart, which ends on 90 + 17 *
    // 100 = 1790. A spawn may also fall on the window's last frame, as 3000 does in stage 310.
    EXPECT_EQ(p.back().step, c.last_frame) << c.stage;
    // When several monsters share the last frame, the one created last counts. Stage 320 creates
    // K2 and then K1 on frame 3000.
    EXPECT_EQ(p.back().spawn.kind, c.last_kind) << c.stage;
  }
}

TEST(WaveChapters, StartingSpeeds) {
  struct Case {
    int stage;
    std::string column;
    // This is the row's setting, before any spawn resolves it. P in stage 114 has 28, the newest
    // pool member's speed, but in stages 145 and 239 P spawns a fixed kind, the pool's speed does
    // not apply, and the row has 0.
    int speed_kind;  // 0: the spawned kind's own
  } cases[] = {
      {34, "R4", 7},   {33, "R5", 7},   {35, "R5", 5},  {44, "R4", 5},   {44, "R5", 6},  {44, "R6", 0},
      {46, "R5", 5},   {48, "R5", 6},   {74, "R5", 10}, {104, "P", 13},  {105, "R2", 25}, {106, "R2", 0},
      {114, "P", 28},  {115, "R2", 25}, {125, "R2", 25}, {135, "R2", 25}, {137, "K1", 0}, {145, "K1", 32},
      {145, "P", 0},   {145, "R2", 25}, {151, "R2", 16}, {152, "R2", 0},  {161, "R2", 16}, {171, "R2", 16},
      {181, "R2", 16}, {191, "R2", 16}, {195, "P", 36}, {215, "P", 37},  {205, "K1", 0},  {239, "P", 0},
      {264, "P", 37},  {324, "K1", 0},  {344, "P", 37}, {351, "Boss", 0}, {351, "1", 0},
  };
  for (const Case& c : cases) {
    ChapterData data = chapter(chapter_of_stage(c.stage));
    StageSchedule s(data, c.stage);
    bool found = false;
    for (const StageSchedule::Row& row : s.rows())
      if (data.columns[static_cast<std::size_t>(row.column)].name == c.column) {
        found = true;
        EXPECT_EQ(row.speed_kind, c.speed_kind) << "stage " << c.stage << " " << c.column;
      }
    // Without this a column that has no row in the stage, or a mistyped name, would pass
    // unchecked.
    EXPECT_TRUE(found) << "stage " << c.stage << " " << c.column;
  }
}

TEST(WaveChapters, FinalStageDrawsEachSpawnFromItsGroup) {
  ChapterData data = chapter(36);
  StageSchedule s(data, kFinalStage);
  EXPECT_FALSE(s.has_pool());
  std::set<int> row8, seen;
  // One run gives row 8 just four draws for its five kinds. Forty runs give it 160, enough for
  // each kind to turn up, and the fixed seeds keep the outcome repeatable.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    std::vector<Timed> p = play(kFinalStage, seed);
    ASSERT_EQ(p.size(), 133u);
    EXPECT_EQ(frames_of_kind(p, 53), (std::vector<int>{2700}));
    for (const Timed& t : p) {
      seen.insert(t.spawn.kind);
      // The rows carry speed kind 0, and by the time a monster is spawned that has become the kind
      // drawn.
      EXPECT_EQ(t.spawn.speed_kind, t.spawn.kind);
      // The boss's column has a fixed kind and no group, so the group search below would fail for
      // it. Its x is the middle of the grid: (80 + 640) / 2 = 360.
      if (t.spawn.kind == 53) {
        EXPECT_EQ(t.spawn.x, 360);
        continue;
      }
      const std::vector<int>& g = data.columns[static_cast<std::size_t>(t.spawn.column)].kind.group;
      EXPECT_NE(std::find(g.begin(), g.end(), t.spawn.kind), g.end()) << t.column << " " << t.spawn.kind;
      // The grid has 15 places, from 80 to 640 in steps of 40.
      EXPECT_TRUE(t.spawn.x >= 80 && t.spawn.x <= 640 && t.spawn.x % 40 == 0);
      if (t.column == "8") row8.insert(t.spawn.kind);
    }
  }
  EXPECT_EQ(row8, (std::set<int>{30, 34, 43, 50, 52}));
  // 46 kinds in the groups plus the boss; never 24, 36 to 39 or 45.
  EXPECT_EQ(seen.size(), 47u);
  // The kinds run from 1 to 53, and leaving out these six gives the 47 above. Naming them shows
  // which one slipped in when the size is off.
  for (int never : {24, 36, 37, 38, 39, 45}) EXPECT_EQ(seen.count(never), 0u) << never;
}

TEST(WaveChapters, LevelsAndRewards) {
  auto at = [](int s) { return StageSchedule(chapter(chapter_of_stage(s)), s); };
  EXPECT_EQ(at(105).monster_level(), 32);
  EXPECT_EQ(at(255).monster_level(), 215);
  EXPECT_EQ(at(300).monster_level(), 255);
  EXPECT_EQ(at(350).monster_level(), 310);
  StageSchedule final_stage = at(kFinalStage);
  EXPECT_EQ(final_stage.monster_level(0), 330);
  // The argument is the number of won runs: 330 + 3 * 20 = 390.
  EXPECT_EQ(final_stage.monster_level(3), 390);
  EXPECT_EQ(final_stage.level_rise_at(), 7);
  EXPECT_EQ(final_stage.window(), 4500);
  EXPECT_EQ(final_stage.bar_start(), 4500);
  EXPECT_FALSE(at(350).level_rise_at());

  struct Case {
    int stage, zek, gold;
  } rewards[] = {{101, 1, 5050}, {110, 3, 5750}, {120, 3, 6250}, {200, 3, 10250}, {255, 2, 12750},
                 {260, 4, 13250}, {261, 2, 13050}, {296, 1, 14800}, {297, 2, 14850}, {308, 3, 17500},
                 {310, 5, 25000}, {327, 3, 16350}, {341, 3, 17050}, {351, 5, 50000}};
  for (const Case& c : rewards) EXPECT_EQ(at(c.stage).reward().grant, (RewardData{c.zek, c.gold})) << c.stage;
}

TEST(WaveChapters, TheFinalStageGuardsForeignStagesToo) {
  ChapterData data = chapter(36);
  // The chapter's data holds stage 351 alone. INT_MIN is included because subtracting a first
  // stage from it would overflow.
  for (int st : {350, 1, 0, INT_MIN}) {
    StageSchedule s(data, st);
    EXPECT_FALSE(s.known());
    Random random(4);
    // Frame 2700 is the one on which the boss and row 4 spawn in the real final stage, so an empty
    // list shows that no row was borrowed from it.
    EXPECT_TRUE(s.frame(2700, random).spawns.empty());
    EXPECT_EQ(s.time_bar_fill(10), 0);
    // With no stage there is no window to wait for, so the win test is due at once.
    EXPECT_TRUE(s.win_test_due(1));
  }
}

}  // namespace
}  // namespace vm::waves
