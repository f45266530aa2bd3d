// The stage controller's schedule as pure logic: for one stage of a chapter's wave data, what
// each update of the controller spawns, the pool pick it draws, the window and the win test's
// first frame, the clear test's kinds, the monster level, the first-clear reward and the time
// bar. The StageController entity calls frame() once per update with its `step` and creates
// the monsters it returns, in the order returned.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/random.h"
#include "waves/wave_data.h"

namespace vm::waves {

inline constexpr int kSpawnY = 150;        // every spawn enters here, heading straight down
inline constexpr int kSpawnDirection = 270;
inline constexpr int kFinalStage = 351;

// The chapter whose controller runs stage s: 1..35 for stages 1..350, 36 for the final stage,
// 0 for a number that is no stage.
int chapter_of_stage(int stage);

// The wave slot that spawns kind k: kinds 1 and 2 sit in each other's slot, every other kind
// in the slot of its own number.
int slot_of_kind(int kind);

struct Spawn {
  int kind = 0;        // the monster kind created
  int slot = 0;        // the wave slot that names it
  int x = 0;
  int y = kSpawnY;
  int speed_kind = 0;  // the kind whose walking speed it starts with
  int column = 0;      // the column (row) it came from, index into the chapter's columns
  int index = 0;       // i of its frame F + P x i within its row
};

struct FrameSpawns {
  std::optional<int> pool_pick;  // the controller's `mon` of this update, when the chapter has a pool
  std::vector<Spawn> spawns;     // in creation order
};

struct StageReward {
  RewardData grant;   // added to `zek` and `gold`
  RewardData shown;   // written to `zek_draw` and `gold_draw`
  RewardData totals;  // added to `tot_zek` and `tot_gold`
};

class StageSchedule final {
 public:
  // Resolves `stage` of `chapter`; keeps no reference to `chapter`. A stage that the chapter
  // does not hold gives a schedule that is not known(): see known().
  StageSchedule(const ChapterData& chapter, int stage);

  // Whether the chapter holds the stage. For a stage it does not hold nothing spawns, the
  // window is 0, the reward is zero and the time bar stays empty; the controller does not play
  // it at all (it leaves for the select page).
  bool known() const { return m_known; }
  int stage() const { return m_stage; }
  int chapter() const { return m_chapter; }

  int window() const { return m_window; }        // A; 0 for a stage the chapter does not hold
  int bar_start() const { return m_bar_start; }  // `time_real` at creation
  int bound() const { return m_bound; }
  bool has_pool() const { return !m_pool.empty(); }
  std::span<const int> pool() const { return m_pool; }

  // One update of the controller, `step` being the value after its raise (1 on the first
  // update). Draws the pool pick first (every update of a chapter with a pool, whether or not a
  // row uses it), then for each spawn in creation order its group pick (group rows) and its x.
  // Spawns follow the stage block: for i = 0 .. bound - 1 and while step <= A, every row in its
  // test order spawns when step = F + P x i; so spawns come by ascending i, then row order.
  FrameSpawns frame(int step, Random& random) const;

  // The spawns due on `step`, in creation order, as (row, index) pairs: row indexes rows(),
  // index is the i of F + P x i. Uses no random number; frame() fills in kinds and places.
  std::vector<std::pair<int, int>> due(int step) const;

  // The win test can pass only on an update with step > A.
  bool win_test_due(int step) const { return step > m_window; }

  // The kinds whose absence the win test requires.
  std::span<const int> clear_kinds() const { return m_clear_kinds; }

  // `monlv` for this stage; `final_level` is the final-stage level (`devil`), used by chapters
  // whose level rises with every won run.
  double monster_level(int final_level = 0) const;

  // The outcome countdown value on which a win raises the final-stage level, if this chapter
  // has one.
  std::optional<int> level_rise_at() const { return m_rise_at; }

  const StageReward& reward() const { return m_reward; }

  // `time_real` after `step` updates: the bar start at creation, 1 less each update while it is
  // 0 or more, so it stops at -1.
  int time_real(int step) const;
  // `time_max` after `step` updates: 0 at creation, A from the first update on.
  int time_max(int step) const { return step >= 1 ? m_window : 0; }
  // The share of the time bar's fill drawn after `step` updates, in [0, 1]; 0 whenever there
  // is no window (no division by zero) or no time left.
  double time_bar_fill(int step) const;

  // Resolved rows, for the validator and tests.
  struct Row {
    int column = 0;
    SpawnKind kind;
    XRule x_rule = XRule::Grid;
    int first = 0;
    int period = 1;
    int speed_kind = 0;  // 0: the spawned kind's own
  };
  const std::vector<Row>& rows() const { return m_rows; }  // in test order
  // A problem met while resolving a known stage (e.g. a pool row in a chapter without pool);
  // empty when none. Such rows are left out.
  const std::string& problem() const { return m_problem; }

 private:
  int x_of(XRule rule, Random& random) const;
  void note(const std::string& problem);

  bool m_known = false;
  int m_stage = 0;
  int m_chapter = 0;
  int m_window = 0;
  int m_bar_start = 0;
  int m_bound = kDefaultBound;
  double m_level = 0;
  double m_level_per_win = 0;
  std::optional<int> m_rise_at;
  std::vector<int> m_pool;
  std::vector<int> m_clear_kinds;
  std::vector<Row> m_rows;
  StageReward m_reward;
  std::string m_problem;
};

}  // namespace vm::waves
