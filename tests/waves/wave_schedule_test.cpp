// The controller's schedule: spawn frames and their order, x rules, pool and group picks with a
// seeded random source, speeds, the window's end and the win test's first frame, the time bar,
// rewards, levels, and a stage that its chapter does not hold.
#include "waves/wave_schedule.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>

#include "tests/waves/wave_play.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

// Frames follow from the 90/200 cell: 90 + 200k gives 90, 290, ... 1090, and the next, 1290, lies
// past the window of 1200. Both a whole play and one direct call are checked.
TEST(WaveSchedule, FirstUpdateIsFrameOneAndARowSpawnsUpToTheWindow) {
  StageSchedule s = stage(1);
  std::vector<Timed> p = play(1);
  // 90/200 in a window of 1200: six monsters, all Mon2 from slot 1, nothing else.
  EXPECT_EQ(frames_of_kind(p, 2), (std::vector<int>{90, 290, 490, 690, 890, 1090}));
  ASSERT_EQ(p.size(), 6u);
  for (const Timed& t : p) {
    EXPECT_EQ(t.spawn.slot, 1);
    EXPECT_EQ(t.spawn.y, kSpawnY);
    EXPECT_EQ(t.spawn.speed_kind, 2);
  }
  // A fresh schedule is asked for frame 89 without the 88 before it, so the answer must come from
  // the step passed in, and the frame before the first spawn must be empty.
  Random random(3);
  EXPECT_TRUE(s.frame(89, random).spawns.empty());
}

// The row's tenth spawn falls on 120 + 9 * 320 = 3000, exactly the window, so the window's own
// frame must count as inside. The total of 54 is 10 Mon3, 2 Mon1 and 42 Mon2.
TEST(WaveSchedule, ASpawnOnFrameAIsMadeAndNothingAfterIt) {
  std::vector<Timed> p = play(10);
  EXPECT_EQ(frames_of_kind(p, 3), every(120, 320, 3000));  // tenth Mon3 on frame 3000
  EXPECT_EQ(frames_of_kind(p, 1), (std::vector<int>{1500, 3000}));
  EXPECT_EQ(frames_of_kind(p, 2).size(), 42u);
  EXPECT_EQ(p.size(), 54u);
  // play runs 30 frames past the window, so a row that kept going on frames 3001 to 3030 would
  // show up here.
  EXPECT_LE(p.back().step, 3000);
}

TEST(WaveSchedule, AnEndRowSpawnsOnceOnFrameA) {
  std::vector<Timed> p = play(6);
  ASSERT_EQ(frames_of_kind(p, 1), (std::vector<int>{2100}));
  for (const Timed& t : p)
    if (t.spawn.kind == 1) {
      EXPECT_EQ(t.spawn.slot, 2);  // Mon1 sits in slot 2
      // The lane depends on the random draw, so each of the four places is accepted; the test pins
      // the frame, slot and index instead.
      EXPECT_TRUE(t.spawn.x == 150 || t.spawn.x == 300 || t.spawn.x == 450 || t.spawn.x == 600);
      EXPECT_EQ(t.spawn.index, 0);
    }
}

// The window is 1800 here. A monster spawned on frame 1800 must exist before the win test first
// runs on 1801, or the stage could be won without fighting it.
TEST(WaveSchedule, WinTestIsDueOnlyAfterTheWindow) {
  StageSchedule s = stage(11);
  EXPECT_FALSE(s.win_test_due(1));
  EXPECT_FALSE(s.win_test_due(1800));
  EXPECT_TRUE(s.win_test_due(1801));
  EXPECT_EQ(frames_of_kind(play(11), 7), (std::vector<int>{1800}));  // the Mon7 the win waits for
}

// A spawn's index is its number within its row, counted from 1, and the lower index comes first:
// on frame 720 of stage 41, R2's second spawn precedes R1's ninth. Columns are compared by name
// because the kind of a pool row changes with the draw.
TEST(WaveSchedule, SpawnsOfOneFrameComeByIndexThenRowOrder) {
  struct Case {
    int stage, step;
    std::vector<std::pair<std::string, int>> spawns;  // column name, index
  } cases[] = {
      {80, 1000, {{"R5", 1}, {"R4", 2}, {"R1", 13}}},  // the pool monster first
      {41, 720, {{"R2", 2}, {"R1", 9}}},
      {41, 1000, {{"R4", 1}, {"R1", 13}}},
      {44, 2400, {{"R6", 0}, {"R1", 33}}},              // the end row has index 0
      {46, 2700, {{"R6", 0}, {"R4", 5}}},
      {59, 1600, {{"R6", 1}, {"R5", 2}}},
      {90, 3000, {{"R6", 3}, {"R4", 7}}},
  };
  for (const Case& c : cases) {
    ChapterData data = chapter(chapter_of_stage(c.stage));
    StageSchedule s(data, c.stage);
    Random random(5);
    std::vector<std::pair<std::string, int>> got;
    for (const Spawn& sp : s.frame(c.step, random).spawns)
      got.emplace_back(data.columns[static_cast<std::size_t>(sp.column)].name, sp.index);
    EXPECT_EQ(got, c.spawns) << "stage " << c.stage << " frame " << c.step;
  }
}

// Column 0 draws from a grid of 15 places, 80 to 640 in steps of 40; the other columns draw from
// four lanes. Comparing whole sets catches both a place outside the rule and one that never comes
// up, which is why 40 seeds are played.
TEST(WaveSchedule, GridAndLanePlacesAreEachDrawn) {
  ChapterData data = chapter(1);
  std::set<int> grid, lanes;
  for (std::uint64_t seed = 1; seed <= 40; ++seed)
    for (const Timed& t : play(data, 10, seed)) (t.spawn.column == 0 ? grid : lanes).insert(t.spawn.x);
  std::set<int> all_grid;
  for (int k = 2; k <= 16; ++k) all_grid.insert(40 * k);
  EXPECT_EQ(grid, all_grid);
  EXPECT_EQ(lanes, (std::set<int>{150, 300, 450, 600}));
}

TEST(WaveSchedule, PoolIsDrawnEveryUpdateBeforeThePlaces) {
  ChapterData data = chapter(4);
  StageSchedule s(data, 33);
  // Two sources with the same seed give the same numbers as long as they are drawn from equally
  // often and with the same ranges. One extra, missing or reordered draw in the schedule shifts
  // its stream, and the later comparisons fail.
  Random random(11), twin(11);
  std::set<int> picks;
  // Every frame is visited in turn because the pick uses up a draw even when nothing spawns;
  // skipping a frame would put the twin out of step.
  for (int step = 1; step <= 3000; ++step) {
    FrameSpawns f = s.frame(step, random);
    // The same draws by hand: the pick first, then one place per spawn.
    ASSERT_TRUE(f.pool_pick);
    EXPECT_EQ(*f.pool_pick, data.pool[static_cast<std::size_t>(twin.integer(0, 1))]);
    picks.insert(*f.pool_pick);
    // The places must be drawn in the order of the spawn list, since the twin draws them in that
    // order.
    for (const Spawn& sp : f.spawns) {
      int x = sp.column == 0 ? 40 * static_cast<int>(twin.integer(2, 16))
                             : std::vector<int>{150, 300, 450, 600}[static_cast<std::size_t>(twin.integer(0, 3))];
      EXPECT_EQ(sp.x, x);
      if (data.columns[static_cast<std::size_t>(sp.column)].name == "R5") {
        EXPECT_EQ(sp.kind, *f.pool_pick);
        EXPECT_EQ(sp.speed_kind, 7);  // stages 33 and 34 start pool monsters at Mon7's speed
      }
    }
  }
  EXPECT_EQ(picks, (std::set<int>{5, 7}));
  // A chapter without a pool draws nothing for it.
  StageSchedule first(chapter(1), 1);
  // Frame 90 does spawn a monster in stage 1, so the missing pick comes from the chapter having no
  // pool, not from an idle frame.
  EXPECT_FALSE(first.frame(90, random).pool_pick);
}

TEST(WaveSchedule, LevelsRewardsAndClearTests) {
  EXPECT_EQ(stage(15).monster_level(), 0.5);
  EXPECT_EQ(stage(45).monster_level(), 4.5);
  EXPECT_EQ(stage(100).monster_level(), 27);
  EXPECT_EQ(stage(100).monster_level(4), 27);  // only the final stage's level rises with wins
  EXPECT_FALSE(stage(100).level_rise_at());

  struct Case {
    int stage, zek, gold;
  } rewards[] = {{1, 1, 100}, {10, 3, 800}, {20, 3, 1500}, {50, 3, 2750}, {99, 1, 4950}, {100, 3, 5250}};
  for (const Case& c : rewards) {
    StageSchedule s = stage(c.stage);
    const StageReward& r = s.reward();
    EXPECT_EQ(r.grant, (RewardData{c.zek, c.gold})) << c.stage;
    // These stages must show and total the same reward they grant; separate values are tested with
    // a small chapter text further down.
    EXPECT_EQ(r.shown, r.grant);
    EXPECT_EQ(r.totals, r.grant);
  }

  auto clear = [](int s) {
    StageSchedule schedule = stage(s);
    // The kinds arrive as a span, so they are copied to a vector while the schedule that gave them
    // still exists.
    std::span<const int> k = schedule.clear_kinds();
    return std::vector<int>(k.begin(), k.end());
  };
  EXPECT_EQ(clear(1), (std::vector<int>{2, 1}));
  EXPECT_EQ(clear(4), (std::vector<int>{2, 3}));
  EXPECT_EQ(clear(5), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(clear(18), (std::vector<int>{2, 1, 3, 4, 7}));
  std::vector<int> slots = clear(31);
  // Here the clear test waits for every kind from 1 to 53. The size is asserted first because
  // front and back must not be called on an empty vector.
  ASSERT_EQ(slots.size(), 53u);
  EXPECT_EQ(slots.front(), 1);
  EXPECT_EQ(slots.back(), 53);
}

// Each of the three rewards gets a different value, so a mixed-up line cannot pass. The 10/10 row
// would spawn ten times in its window of 100; the bound cuts it to 3, at frames 10, 20 and 30.
TEST(WaveSchedule, ShownAndTotalRewardsAndBoundsComeFromTheirLines) {
  ReadResult r = read_chapter("t.txt",
                              "chapter 1\nstages 1-10\nlevel 0\nclear slots\ncolumn R1 Mon2 G\n"
                              "wave 1 | 100 | 100 | 10/10 | 3 | 1 | 100\n"
                              "bound 1 3\nshown 1 2 200\ntotals 1 0 0\n");
  ASSERT_TRUE(r.ok()) << r.error;
  StageSchedule s(*r.chapter, 1);
  EXPECT_EQ(s.reward().grant, (RewardData{1, 100}));
  EXPECT_EQ(s.reward().shown, (RewardData{2, 200}));
  EXPECT_EQ(s.reward().totals, (RewardData{0, 0}));
  EXPECT_EQ(frames_of_kind(play(*r.chapter, 1), 2), (std::vector<int>{10, 20, 30}));  // the bound stops the row
}

// Both rows spawn on frame 50 with index 1, so the index cannot decide. Stage 1 falls back to
// column order, A then B, giving kinds 2 and 3; the order line reverses that for stage 2 alone.
TEST(WaveSchedule, ARowOrderLineChangesTheOrderOfEqualIndices) {
  ReadResult r = read_chapter("t.txt",
                              "chapter 1\nstages 1-10\nlevel 0\nclear slots\n"
                              "column A Mon2 G\ncolumn B Mon3 L\n"
                              "wave 1 | 100 | 100 | 50/50 | 50/50 | 4 | 1 | 100\n"
                              "wave 2 | 100 | 100 | 50/50 | 50/50 | 4 | 1 | 100\norder 2 B A\n");
  ASSERT_TRUE(r.ok()) << r.error;
  Random random(1);
  auto kinds = [&](int st) {
    std::vector<int> k;
    for (const Spawn& s : StageSchedule(*r.chapter, st).frame(50, random).spawns) k.push_back(s.kind);
    return k;
  };
  EXPECT_EQ(kinds(1), (std::vector<int>{2, 3}));
  EXPECT_EQ(kinds(2), (std::vector<int>{3, 2}));
}

// The time left is 1200 minus the step and stops at -1, reached on frame 1201. On frame 0 the
// maximum is still 0, so the fill must be 0 rather than a division by it, and at -1 the fill stays
// 0 instead of going negative.
TEST(WaveSchedule, TimeBarCountsDownToMinusOneAndNeverDividesByZero) {
  StageSchedule s = stage(1);  // A = bar start = 1200
  EXPECT_EQ(s.time_real(0), 1200);
  EXPECT_EQ(s.time_max(0), 0);
  EXPECT_EQ(s.time_bar_fill(0), 0);
  EXPECT_EQ(s.time_real(1), 1199);
  EXPECT_DOUBLE_EQ(s.time_bar_fill(1), 1199.0 / 1200.0);
  EXPECT_DOUBLE_EQ(s.time_bar_fill(600), 0.5);
  EXPECT_EQ(s.time_real(1200), 0);
  EXPECT_EQ(s.time_bar_fill(1200), 0);
  EXPECT_EQ(s.time_real(1201), -1);
  EXPECT_EQ(s.time_real(100000), -1);
  EXPECT_EQ(s.time_bar_fill(100000), 0);
}

// The pairs include stages just outside, zero, and both integer limits, where arithmetic on the
// stage number could overflow. A window of 0 makes the win test due on frame 1, so such a play
// does not run forever.
TEST(WaveSchedule, AStageOutsideTheChapterPlaysEmptyAndEnds) {
  for (auto [c, st] : {std::pair{1, 15}, std::pair{4, 1}, std::pair{10, INT_MAX}, std::pair{7, INT_MIN},
                       std::pair{5, 0}}) {
    ChapterData data = chapter(c);
    StageSchedule s(data, st);
    EXPECT_FALSE(s.known());
    EXPECT_EQ(s.window(), 0);
    EXPECT_EQ(s.bar_start(), 0);
    EXPECT_TRUE(s.win_test_due(1)) << "the play must be able to end";
    EXPECT_EQ(s.reward().grant, (RewardData{0, 0}));
    EXPECT_EQ(s.reward().shown, (RewardData{0, 0}));
    EXPECT_EQ(s.clear_kinds().size(), 53u);
    Random random(2);
    for (int step : {1, 90, 1200, 4500, INT_MAX}) {
      FrameSpawns f = s.frame(step, random);
      EXPECT_TRUE(f.spawns.empty());
      EXPECT_EQ(f.pool_pick.has_value(), !data.pool.empty());  // the pick is still drawn
      EXPECT_EQ(s.time_bar_fill(step), 0);
      EXPECT_EQ(s.time_max(step), 0);
    }
  }
  // Ten stages make a chapter, so 10 belongs to chapter 1 and 11 to chapter 2. The last chapter
  // holds only stage 351; numbers below 1 or above 351 give 0.
  EXPECT_EQ(chapter_of_stage(0), 0);
  EXPECT_EQ(chapter_of_stage(-5), 0);
  EXPECT_EQ(chapter_of_stage(352), 0);
  EXPECT_EQ(chapter_of_stage(1), 1);
  EXPECT_EQ(chapter_of_stage(10), 1);
  EXPECT_EQ(chapter_of_stage(11), 2);
  EXPECT_EQ(chapter_of_stage(350), 35);
  EXPECT_EQ(chapter_of_stage(351), 36);
}

// Calls frame directly because play would walk 1,000,030 frames. The row's only spawn is on the
// window's last frame, and the integer limits check that steps far outside the window give
// nothing.
TEST(WaveSchedule, HugeFramesAndBoundsStayCheap) {
  ReadResult r = read_chapter("t.txt",
                              "chapter 1\nstages 1-10\nlevel 0\nclear slots\ncolumn R1 Mon2 G\n"
                              "wave 1 | 1000000 | 1000000 | 1000000/1000000 | 1 | 1 | 1\nbound 1 1000000\n");
  ASSERT_TRUE(r.ok()) << r.error;
  StageSchedule s(*r.chapter, 1);
  Random random(1);
  EXPECT_EQ(s.frame(1000000, random).spawns.size(), 1u);
  EXPECT_TRUE(s.frame(INT_MAX, random).spawns.empty());
  EXPECT_TRUE(s.frame(INT_MIN, random).spawns.empty());
}

}  // namespace
}  // namespace vm::waves
