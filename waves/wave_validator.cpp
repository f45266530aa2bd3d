// Whole-chapter checks of the wave data; see wave_validator.h.
#include "waves/wave_validator.h"

#include <algorithm>

#include "platform/random.h"
#include "waves/wave_schedule.h"

namespace vm::waves {
namespace {

// Collects findings in one list instead of stopping at the first. A Checker holds the chapter by
// reference; header() tests the chapter-wide values, then stages() walks the wave lines and hands
// each to stage(). Cell checks read the raw data, while the clear test and the spawn count go
// through StageSchedule, so they judge the rows as they are played.
bool spawnable(int kind) { return kind >= 1 && kind <= kKindCount && kind != kEmptyKind; }

class Checker {
 public:
  explicit Checker(const ChapterData& c) : m_c(c) {}

  void report(int line, const std::string& message) {
    m_out.push_back(m_c.file + ":" + std::to_string(line) + ": " + message);
  }

  void kind(int line, int k, const std::string& where) {
    if (!spawnable(k)) report(line, where + " names kind " + std::to_string(k) + ", which no wave may spawn");
  }

  // A pool kind names no monster itself, so it passes here; header() checks the pool's members.
  void spawn_kind(int line, const SpawnKind& k, const std::string& where) {
    if (k.type == SpawnKind::Type::Fixed) kind(line, k.kind, where);
    if (k.type == SpawnKind::Type::Group) {
      if (k.group.empty()) report(line, where + " has an empty group");
      for (int g : k.group) kind(line, g, where);
    }
  }

  void header() {
    int c = m_c.chapter;
    // Chapter 12 must run from 10 x 12 - 9 = 111 to 120; chapter 36 holds the final stage alone.
    int first = c == 36 ? kFinalStage : 10 * c - 9;
    int last = c == 36 ? kFinalStage : 10 * c;
    if (c < 1 || c > 36) {
      report(1, "chapter " + std::to_string(c) + " is not one of 1..36");
    } else if (m_c.first_stage != first || m_c.last_stage != last) {
      report(1, "chapter " + std::to_string(c) + " must hold stages " + std::to_string(first) + "-" +
                    std::to_string(last));
    }
    for (int k : m_c.pool) kind(m_c.pool_line, k, "the pool");
    for (const PoolSpeedData& p : m_c.pool_speed) kind(p.line, p.kind, "pool_speed");
    for (const ClearData& cl : m_c.clear)
      for (int k : cl.kinds) kind(cl.line, k, "the clear test");
    for (const ColumnData& col : m_c.columns) {
      spawn_kind(col.line, col.kind, "column " + col.name);
      // 0 means no speed was named, so there is no kind to check.
      if (col.speed_kind) kind(col.line, col.speed_kind, "column " + col.name + "'s speed");
    }
  }

  void stages() {
    int expected = m_c.first_stage;
    for (const StageData& s : m_c.stages) {
      if (s.stage != expected)
        report(s.line, "stage " + std::to_string(s.stage) + " where stage " + std::to_string(expected) +
                           " belongs");
      // Counting on from the stage found keeps one gap to one finding: 1, 2, 4, 5 is reported at 4
      // only.
      expected = s.stage + 1;
      stage(s);
    }
    if (m_c.stages.empty() || m_c.stages.back().stage != m_c.last_stage)
      report(m_c.stages.empty() ? 1 : m_c.stages.back().line,
             "the wave lines must end with stage " + std::to_string(m_c.last_stage));
  }

  void stage(const StageData& s) {
    const std::string name = "stage " + std::to_string(s.stage);
    if (s.cells.size() != m_c.columns.size()) {
      report(s.line, name + " has " + std::to_string(s.cells.size()) + " cells for " +
                         std::to_string(m_c.columns.size()) + " columns");
      // The loop below indexes columns by cell, so a line of the wrong length goes no further.
      return;
    }
    for (std::size_t c = 0; c < s.cells.size(); ++c) {
      const CellData& cell = s.cells[c];
      std::string where = name + " column " + m_c.columns[c].name;
      if (cell.kind) spawn_kind(s.line, *cell.kind, where);
      if (cell.speed_kind) kind(s.line, cell.speed_kind, where + "'s speed");
      // Read from the raw cell because StageSchedule raises such a period to 1, which would hide
      // it.
      if (cell.form == CellData::Form::Repeat && cell.period <= 0) report(s.line, where + " has no positive period");
    }
    StageSchedule schedule(m_c, s.stage);
    if (!schedule.problem().empty()) report(s.line, schedule.problem());

    // A stage must not be won while a monster it spawned still stands.
    std::span<const int> clear = schedule.clear_kinds();
    auto cleared = [&](int k) { return std::find(clear.begin(), clear.end(), k) != clear.end(); };
    for (const StageSchedule::Row& row : schedule.rows()) {
      std::vector<int> kinds;
      if (row.kind.type == SpawnKind::Type::Fixed) kinds = {row.kind.kind};
      if (row.kind.type == SpawnKind::Type::Group) kinds = row.kind.group;
      // The whole pool counts, since any member may be the pick on a frame when this row fires.
      if (row.kind.type == SpawnKind::Type::Pool) kinds = m_c.pool;
      for (int k : kinds)
        if (!cleared(k))
          report(s.line, name + " spawns " + kind_name(k) + ", which its clear test does not wait for");
    }

    int counted = count_spawns(m_c, s.stage);
    if (counted != s.spawns)
      report(s.line, name + ": the rows create " + std::to_string(counted) + " monsters, the table says " +
                         std::to_string(s.spawns));
  }

  // Moves the list out, so it is called last, after both passes.
  std::vector<std::string> take() { return std::move(m_out); }

 private:
  const ChapterData& m_c;
  std::vector<std::string> m_out;
};

}  // namespace

int count_spawns(const ChapterData& chapter, int stage) {
  StageSchedule schedule(chapter, stage);
  // The seed does not affect the count: draws choose kinds and places, while due() alone settles
  // how many spawns a step has.
  Random random(1);
  int total = 0;
  // A row with first 10 and period 5 in a window of 30 fires on 10, 15, 20, 25 and 30, adding 5. A
  // stage the chapter does not hold has window 0 and counts 0.
  for (int step = 1; step <= schedule.window(); ++step)
    total += static_cast<int>(schedule.frame(step, random).spawns.size());
  return total;
}

std::vector<std::string> validate_chapter(const ChapterData& chapter) {
  Checker check(chapter);
  check.header();
  check.stages();
  return check.take();
}

}  // namespace vm::waves
