// The stage controller's schedule: resolves one stage of a chapter's wave data into rows and
// answers, per update, which monsters to create.
#include "waves/wave_schedule.h"

#include <algorithm>

namespace vm::waves {
namespace {

// Turns one stage into a fixed list of rows and replays it update by update. The constructor does
// the lookups once, laying cell overrides over column defaults, and the const methods then only
// read the result. frame() asks due() which rows fire on a step, then fills in kind, slot, x and
// speed for each. Random numbers are drawn only under frame(), in a fixed order, so an added or
// moved draw shifts the later results of the same generator.
constexpr int kLanes[] = {150, 300, 450, 600};
constexpr int kCentreX = 360;

std::vector<int> all_slot_kinds() {
  std::vector<int> kinds;
  for (int k = 1; k <= kKindCount; ++k) kinds.push_back(k);
  return kinds;
}

// The first match wins, so an entry without stages hides every entry listed after it. The result
// points into `list`, and null means no entry applies.
template <class T>
const T* first_matching(const std::vector<T>& list, int stage) {
  for (const T& item : list)
    if (!item.stages || item.stages->contains(stage)) return &item;
  return nullptr;
}

}  // namespace

int chapter_of_stage(int stage) {
  // Rounds up in tens: stage 10 gives 19 / 10 = 1 and stage 11 gives 20 / 10 = 2.
  if (stage >= 1 && stage <= 350) return (stage + 9) / 10;
  if (stage == kFinalStage) return 36;
  return 0;
}

int slot_of_kind(int kind) {
  if (kind == 1) return 2;
  if (kind == 2) return 1;
  return kind;
}

StageSchedule::StageSchedule(const ChapterData& chapter, int stage)
    : m_stage(stage),
      m_chapter(chapter.chapter),
      m_level(chapter.monster_level),
      m_level_per_win(chapter.level_per_win),
      m_rise_at(chapter.rise_at),
      m_pool(chapter.pool) {
  const StageData* s = chapter.find_stage(stage);
  if (!s) {
    // Nothing to play: the window stays 0 and the clear test covers every slot, so the play
    // ends on its first update with an empty field.
    m_clear_kinds = all_slot_kinds();
    return;
  }
  m_known = true;
  m_window = s->window;
  m_bar_start = s->bar_start;
  m_bound = s->bound;
  m_reward.grant = s->reward;
  m_reward.shown = s->shown.value_or(s->reward);
  m_reward.totals = s->totals.value_or(s->reward);

  if (const ClearData* c = first_matching(chapter.clear, stage)) {
    m_clear_kinds = c->all_slots ? all_slot_kinds() : c->kinds;
  } else {
    note("stage " + std::to_string(stage) + " has no clear test");
    m_clear_kinds = all_slot_kinds();
  }

  const PoolSpeedData* pool_speed = first_matching(chapter.pool_speed, stage);
  std::vector<int> order = s->order;
  if (order.empty())
    for (std::size_t c = 0; c < chapter.columns.size(); ++c) order.push_back(static_cast<int>(c));

  for (int c : order) {
    if (c < 0 || static_cast<std::size_t>(c) >= chapter.columns.size() ||
        static_cast<std::size_t>(c) >= s->cells.size())
      continue;
    const ColumnData& col = chapter.columns[static_cast<std::size_t>(c)];
    const CellData& cell = s->cells[static_cast<std::size_t>(c)];
    if (cell.form == CellData::Form::None) continue;
    Row row;
    row.column = c;
    row.kind = cell.kind.value_or(col.kind);
    row.x_rule = cell.x_rule.value_or(col.x_rule);
    if (cell.form == CellData::Form::End) {
      // Period 1 would repeat the row on each later frame, but due() returns nothing past the
      // window, so only i = 0 can spawn.
      row.first = s->window;
      row.period = 1;
    } else {
      row.first = cell.first;
      // A period of at least 1 keeps the remainder in due() from dividing by zero.
      row.period = std::max(cell.period, 1);
    }
    // Dropping the row here is what lets frame() read pool_pick without testing it.
    if (row.kind.type == SpawnKind::Type::Pool && m_pool.empty()) {
      note("stage " + std::to_string(stage) + " has a pool row but the chapter no pool");
      continue;
    }
    if (row.kind.type == SpawnKind::Type::Group && row.kind.group.empty()) continue;
    // A cell's own kind starts at that kind's speed, as a column's kind does, unless a speed
    // is named; a pool row's default is the stage's pool-speed kind.
    int named = cell.speed_kind ? cell.speed_kind : (cell.kind ? 0 : col.speed_kind);
    if (named) {
      row.speed_kind = named;
    } else if (row.kind.type == SpawnKind::Type::Pool) {
      // The row is kept either way; with speed_kind left at 0, frame() uses the picked kind's own
      // speed.
      if (pool_speed) row.speed_kind = pool_speed->kind;
      else note("stage " + std::to_string(stage) + " has a pool row but no pool-speed kind");
    }
    m_rows.push_back(std::move(row));
  }
}

std::vector<std::pair<int, int>> StageSchedule::due(int step) const {
  std::vector<std::pair<int, int>> out;
  if (step > m_window) return out;
  for (std::size_t r = 0; r < m_rows.size(); ++r) {
    const Row& row = m_rows[r];
    // For first 10 and period 5, step 20 gives d = 10 and i = 2, while step 22 leaves a remainder
    // and is passed over.
    long long d = static_cast<long long>(step) - row.first;
    if (d < 0 || d % row.period != 0) continue;
    long long i = d / row.period;
    if (i >= m_bound) continue;
    out.emplace_back(static_cast<int>(r), static_cast<int>(i));
  }
  // The block counts i upward and tests every row for each i: lower i first, then row order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return out;
}

void StageSchedule::note(const std::string& problem) {
  // Only the first problem is kept; later ones are dropped.
  if (m_problem.empty()) m_problem = problem;
}

int StageSchedule::x_of(XRule rule, Random& random) const {
  // Centre takes no random number, so changing a row's rule also changes the draws that follow it.
  switch (rule) {
    case XRule::Grid:
      return 40 * static_cast<int>(random.integer(2, 16));
    case XRule::Lane:
      return kLanes[random.integer(0, 3)];
    case XRule::Centre:
      return kCentreX;
  }
  return kCentreX;
}

FrameSpawns StageSchedule::frame(int step, Random& random) const {
  FrameSpawns out;
  if (!m_pool.empty())
    out.pool_pick = m_pool[static_cast<std::size_t>(random.integer(0, static_cast<long long>(m_pool.size()) - 1))];
  for (auto [r, i] : due(step)) {
    const Row& row = m_rows[static_cast<std::size_t>(r)];
    Spawn s;
    switch (row.kind.type) {
      case SpawnKind::Type::Fixed:
        s.kind = row.kind.kind;
        break;
      case SpawnKind::Type::Pool:
        // Every pool row of one update shares this pick, whereas each group row draws its own.
        s.kind = *out.pool_pick;
        break;
      case SpawnKind::Type::Group:
        s.kind = row.kind.group[static_cast<std::size_t>(
            random.integer(0, static_cast<long long>(row.kind.group.size()) - 1))];
        break;
    }
    s.slot = slot_of_kind(s.kind);
    s.x = x_of(row.x_rule, random);
    s.speed_kind = row.speed_kind ? row.speed_kind : s.kind;
    s.column = row.column;
    s.index = i;
    out.spawns.push_back(s);
  }
  return out;
}

double StageSchedule::monster_level(int final_level) const {
  return m_level + m_level_per_win * final_level;
}

int StageSchedule::time_real(int step) const {
  if (m_bar_start < 0 || step <= 0) return m_bar_start;
  // A start of 50 gives 0 at step 50 and -1 from step 51 on.
  return std::max(m_bar_start - step, -1);
}

double StageSchedule::time_bar_fill(int step) const {
  int max = time_max(step);
  int real = time_real(step);
  if (max <= 0 || real <= 0) return 0;
  // The cap matters when the bar starts above the window: start 1200 and window 1000 give 1199 /
  // 1000 at step 1, drawn as 1.
  return std::min(1.0, static_cast<double>(real) / max);
}

}  // namespace vm::waves
