// The chapter files against the rules that tie the chapters together: each chapter's cast,
// monster level and pool (every pool is the one before plus the previous chapter's own kind),
// the chapters that share one timing stage for stage, and the windows and rewards that follow
// from a stage's place in its chapter. A cell, pool or level typed wrong in one file keeps that
// file consistent with itself, so neither the validator nor the spawn counts notice it; these
// rules do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/waves/wave_play.h"
#include "waves/wave_schedule.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

// The kind each chapter brings in: it fills the chapter's two own columns and joins the next
// chapter's pool.
int own_kind(int c) { return c <= 10 ? c + 3 : c + 17; }

int fixed_kind(const SpawnKind& k) { return k.type == SpawnKind::Type::Fixed ? k.kind : -1; }

TEST(WaveChapterRules, EveryChapterFieldsItsCastAtItsLevelWithAGrowingPool) {
  // Chapters 1 to 35, then the final stage at its level before any won run.
  const double levels[] = {0,   0.5, 1.5, 2.5, 4.5, 7,   10,  15,  20,  27,  32,  37,
                           42,  48,  53,  63,  73,  88,  103, 118, 135, 155, 170, 185,
                           200, 215, 225, 235, 245, 255, 270, 280, 290, 300, 310, 330};
  for (int c = 1; c <= 36; ++c) EXPECT_EQ(chapter(c).monster_level, levels[c - 1]) << "chapter " << c;

  struct Cast {
    int first, last;
    std::vector<int> regular;  // the columns ahead of the own kind, the pool and the own kind
    std::size_t grid;          // how many of them stand on the grid; every other column uses lanes
  } casts[] = {
      {5, 5, {2, 3, 4}, 1},
      {6, 10, {15, 16, 17}, 1},
      {11, 15, {21, 22, 25}, 1},
      {16, 20, {19, 20, 23}, 1},
      {21, 25, {2, 3, 4, 14}, 1},
      {26, 30, {15, 16, 17, 18}, 1},
      {31, 35, {19, 21, 20, 22, 23, 25, 27, 26}, 2},
  };
  std::vector<int> pool = {5, 6, 7};
  for (const Cast& cast : casts) {
    for (int c = cast.first; c <= cast.last; ++c) {
      ChapterData data = chapter(c);
      const std::size_t n = cast.regular.size();
      ASSERT_EQ(data.columns.size(), n + 3) << "chapter " << c;
      for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(fixed_kind(data.columns[i].kind), cast.regular[i]) << "chapter " << c << " " << data.columns[i].name;
      EXPECT_EQ(fixed_kind(data.columns[n].kind), own_kind(c)) << "chapter " << c;
      EXPECT_EQ(data.columns[n + 1].kind.type, SpawnKind::Type::Pool) << "chapter " << c;
      EXPECT_EQ(fixed_kind(data.columns[n + 2].kind), own_kind(c)) << "chapter " << c;
      for (const ColumnData& col : data.columns) EXPECT_EQ(col.speed_kind, 0) << "chapter " << c << " " << col.name;

      // Cells may name another x rule; no stage of these chapters does.
      for (int s = data.first_stage; s <= data.last_stage; ++s) {
        StageSchedule stage(data, s);
        for (const StageSchedule::Row& row : stage.rows()) {
          const std::size_t col = static_cast<std::size_t>(row.column);
          EXPECT_EQ(row.x_rule, col < cast.grid ? XRule::Grid : XRule::Lane)
              << "stage " << s << " " << data.columns[col].name;
        }
      }

      EXPECT_EQ(data.pool, pool) << "chapter " << c;
      if (c >= 6) {
        // Up to chapter 20 the pool rows walk at the newest member's speed, later at Mon37's.
        ASSERT_EQ(data.pool_speed.size(), 1u) << "chapter " << c;
        EXPECT_FALSE(data.pool_speed[0].stages.has_value()) << "chapter " << c;
        EXPECT_EQ(data.pool_speed[0].kind, c <= 20 ? pool.back() : 37) << "chapter " << c;
      }
      pool.push_back(own_kind(c));
    }
  }

  // The final stage: nine rows drawing from their groups on the grid, then the boss.
  struct Pick {
    int first, period;
    std::vector<int> group;
  } picks[] = {
      {90, 60, {2, 15, 20, 22}},
      {150, 500, {4, 17, 25, 26}},
      {120, 250, {3, 16, 19, 21}},
      {300, 600, {14, 18, 23, 27}},
      {250, 900, {5, 6, 8, 9, 10, 32}},
      {550, 900, {40, 7, 12, 13, 33, 1, 48}},
      {750, 900, {11, 29, 35, 51, 41, 42, 49}},
      {850, 1200, {30, 34, 43, 50, 52}},
      {650, 1200, {28, 31, 44, 46, 47}},
  };
  ChapterData final_data = chapter(36);
  EXPECT_EQ(final_data.level_per_win, 20);
  StageSchedule final_stage(final_data, kFinalStage);
  ASSERT_EQ(final_stage.rows().size(), std::size(picks) + 1);
  for (std::size_t i = 0; i < std::size(picks); ++i) {
    const StageSchedule::Row& row = final_stage.rows()[i];
    EXPECT_EQ(row.kind.type, SpawnKind::Type::Group) << "row " << i + 1;
    EXPECT_EQ(row.kind.group, picks[i].group) << "row " << i + 1;
    EXPECT_EQ(row.first, picks[i].first) << "row " << i + 1;
    EXPECT_EQ(row.period, picks[i].period) << "row " << i + 1;
    EXPECT_EQ(row.x_rule, XRule::Grid) << "row " << i + 1;
  }
  const StageSchedule::Row& boss = final_stage.rows().back();
  EXPECT_EQ(fixed_kind(boss.kind), 53);
  EXPECT_EQ(boss.x_rule, XRule::Centre);
  EXPECT_EQ(boss.first, 2700);
}

// One row's timing: absent, or its first frame and period (an end row reads as A and 1).
struct Timing {
  bool present = false;
  int first = 0;
  int period = 0;
  bool operator==(const Timing&) const = default;
};

std::vector<Timing> timings(const ChapterData& data, int stage) {
  StageSchedule s(data, stage);
  std::vector<Timing> out(data.columns.size());
  for (const StageSchedule::Row& row : s.rows())
    out[static_cast<std::size_t>(row.column)] = {true, row.first, row.period};
  return out;
}

TEST(WaveChapterRules, TwinChaptersShareTheirTimingStageForStage) {
  // A cell where a chapter parts from its twin: stage k (0: every stage), the column, and the
  // first frame and period the chapter has there.
  struct Cell {
    int k;
    std::string column;
    int first, period;
  };
  struct Twin {
    int base;
    int chapter;
    std::vector<Cell> own;
  } twins[] = {
      {6, 7, {}},
      {8, 9, {{10, "R6", 600, 800}}},
      {12, 11, {{8, "K2", 600, 1000}}},
      {12, 13, {}},
      {12, 14, {}},
      {16, 15, {{9, "K2", 600, 600}}},
      {16, 17, {}},
      {16, 18, {}},
      {16, 19, {{1, "R3", 350, 250}}},
      {16, 20, {{1, "R3", 350, 250}, {10, "P", 400, 600}}},
      {23, 21, {{0, "R4", 550, 350}, {4, "P", 600, 590}, {10, "R3", 350, 400}}},
      {23, 22, {{10, "R3", 350, 400}}},
      {23, 24, {}},
      {23, 25, {{7, "P", 600, 500}}},
      {23, 26, {}},
      {28, 27, {{2, "R3", 350, 300}}},
      {28, 29, {}},
      {28, 30, {}},
      {31, 32, {}},
      {31, 33, {}},
      {31, 34, {}},
      {31, 35, {}},
  };
  for (const Twin& twin : twins) {
    ChapterData base = chapter(twin.base);
    ChapterData data = chapter(twin.chapter);
    ASSERT_EQ(data.columns.size(), base.columns.size()) << "chapter " << twin.chapter;
    for (int k = 1; k <= 10; ++k) {
      int s = data.first_stage + k - 1;
      int b = base.first_stage + k - 1;
      StageSchedule mine(data, s), theirs(base, b);
      EXPECT_EQ(mine.window(), theirs.window()) << "stage " << s;
      std::vector<Timing> want = timings(base, b);
      for (const Cell& cell : twin.own) {
        if (cell.k != 0 && cell.k != k) continue;
        for (std::size_t i = 0; i < data.columns.size(); ++i)
          if (data.columns[i].name == cell.column) want[i] = {true, cell.first, cell.period};
      }
      std::vector<Timing> got = timings(data, s);
      for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].present, want[i].present) << "stage " << s << " " << data.columns[i].name;
        EXPECT_EQ(got[i].first, want[i].first) << "stage " << s << " " << data.columns[i].name;
        EXPECT_EQ(got[i].period, want[i].period) << "stage " << s << " " << data.columns[i].name;
      }
    }
  }
}

TEST(WaveChapterRules, WindowsAndRewardsFollowTheStagesPlaceInItsChapter) {
  const int windows[] = {1800, 2000, 2200, 2400, 2400, 2700, 2700, 2700, 2700, 3000};
  for (int c = 1; c <= 36; ++c) {
    ChapterData data = chapter(c);
    for (int s = data.first_stage; s <= data.last_stage; ++s) {
      StageSchedule stage(data, s);
      const int k = s - data.first_stage + 1;
      EXPECT_EQ(stage.bar_start(), stage.window()) << "stage " << s;
      EXPECT_EQ(stage.reward().shown, stage.reward().grant) << "stage " << s;
      EXPECT_EQ(stage.reward().totals, stage.reward().grant) << "stage " << s;
      if (c < 5 || c > 35) continue;
      EXPECT_EQ(stage.window(), windows[k - 1]) << "stage " << s;

      RewardData want;
      if (c <= 30) {
        want.gold = k < 10 ? 500 * c - 500 + 50 * k : 500 * c + 250;
        int zek = c <= 25 ? 1 : 2;
        want.zek = k < 10 ? zek : zek + 2;
        if (s == 296) want.zek = 1;  // the one stage of chapter 30 that pays a single Zek
      } else {
        const int late[] = {17500, 20000, 25000};
        want.gold = k <= 7 ? 15050 + 500 * (c - 31) + 50 * (k - 1) : late[k - 8];
        want.zek = k < 10 ? 3 : 5;
      }
      EXPECT_EQ(stage.reward().grant, want) << "stage " << s;
    }
  }
}

}  // namespace
}  // namespace vm::waves
