// The wave data of one chapter as read from its text file (layout: docs/wave_data.md): the
// chapter header, its spawn columns and one line per stage. This is the file's content,
// unresolved; StageSchedule turns one stage of it into the per-frame spawns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm::waves {

inline constexpr int kKindCount = 53;    // campaign kinds 1..53
inline constexpr int kEmptyKind = 24;    // has no stats; no wave may spawn it
inline constexpr int kDefaultBound = 100;  // a row spawns at most this many times

// Where a spawn is placed across the field.
enum class XRule {
  Grid,    // G: 40 x a whole number from 2 to 16 (80, 120, ..., 640)
  Lane,    // L: one of 150, 300, 450, 600
  Centre,  // C: 360
};

// What a row spawns on each of its frames.
struct SpawnKind {
  enum class Type {
    Fixed,  // one monster kind
    Pool,   // the chapter's pool pick of the frame
    Group,  // one kind of `group`, drawn anew at each spawn
  };
  Type type = Type::Fixed;
  int kind = 0;            // Fixed only
  std::vector<int> group;  // Group only, in branch order

  bool operator==(const SpawnKind&) const = default;
};

// One spawn column of a chapter: the row that stands at one place of every stage block.
struct ColumnData {
  std::string name;
  SpawnKind kind;
  XRule x_rule = XRule::Grid;
  int speed_kind = 0;  // 0: the spawned kind's own (a pool row: the stage's pool-speed kind)
  int line = 0;
};

// One cell of a wave line.
struct CellData {
  enum class Form {
    None,    // "-": the stage has no such row
    Repeat,  // F/P
    End,     // "end": one spawn on the window's last frame
  };
  Form form = Form::None;
  int first = 0;
  int period = 0;
  std::optional<SpawnKind> kind;   // another kind than the column's
  std::optional<XRule> x_rule;     // another x rule than the column's
  int speed_kind = 0;              // "sp MonN": another starting speed; 0 when not given
};

struct RewardData {
  int zek = 0;
  int gold = 0;
  bool operator==(const RewardData&) const = default;
};

// One wave line, plus the per-stage lines that refer to it.
struct StageData {
  int stage = 0;
  int window = 0;      // A: the last frame on which a row may spawn
  int bar_start = 0;   // the time bar's frames left at creation
  std::vector<CellData> cells;  // one per column, in column order
  int spawns = 0;      // the table's own count, a check value
  RewardData reward;   // granted on the first clear
  std::optional<RewardData> shown;   // shown amount, when it differs from the grant
  std::optional<RewardData> totals;  // added to the running totals, when it differs
  int bound = kDefaultBound;
  std::vector<int> order;  // column indices in the order the block tests them; empty: column order
  int line = 0;            // line of the wave line in its file
};

// A set of stages given as "N", "N-M" or a comma list of those.
struct StageSet {
  std::vector<std::pair<int, int>> ranges;  // inclusive
  bool contains(int stage) const;
};

struct ClearData {
  std::optional<StageSet> stages;  // none: every stage of the chapter
  bool all_slots = false;          // every kind of the 53 wave slots
  std::vector<int> kinds;          // otherwise these
  int line = 0;
};

struct PoolSpeedData {
  std::optional<StageSet> stages;  // none: every stage of the chapter
  int kind = 0;
  int line = 0;
};

struct ChapterData {
  std::string file;        // the name the data was read under, for messages
  int chapter = 0;
  std::string controller;  // e.g. "Stage1"
  int first_stage = 0;
  int last_stage = 0;
  double monster_level = 0;
  double level_per_win = 0;     // added to the monster level for each final-stage level
  std::optional<int> rise_at;   // outcome countdown value on which a win raises that level
  std::vector<int> pool;        // empty: no pool and no pool pick
  int pool_line = 0;
  std::vector<PoolSpeedData> pool_speed;
  std::vector<ClearData> clear;
  std::vector<ColumnData> columns;
  std::vector<StageData> stages;

  const StageData* find_stage(int stage) const;
};

// Either the chapter or a message "file:line: what is wrong".
struct ReadResult {
  std::optional<ChapterData> chapter;
  std::string error;
  bool ok() const { return chapter.has_value(); }
};

// Reads one chapter file. Never throws; any malformed line gives an error naming `file` and
// the line.
ReadResult read_chapter(std::string_view file, std::string_view text);

// Path of chapter c's file among the embedded data, e.g. "waves/chapters11_20/chapter11.txt";
// empty for a chapter outside 1..36.
std::string chapter_file_path(int chapter);

// Reads chapter c from the data compiled into the binary.
ReadResult load_chapter(int chapter);

// "Mon7" for kind 7.
std::string kind_name(int kind);

}  // namespace vm::waves
