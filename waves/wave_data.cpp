// Reader of the chapter wave files. Line based: a '#' starts a comment, the first word of a
// line names what it holds, wave lines split their fields at '|'. Every failure is reported
// as "file:line: message" and reading stops there; nothing here throws or loops on input.
#include "waves/wave_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/embedded_files.h"

namespace vm::waves {
namespace {

// Upper limits that keep every later computation (frame arithmetic, the validator's run over
// a window) small and free of overflow, whatever a file says.
constexpr long long kMaxFrame = 1'000'000;
// Also the upper limit for the number on the chapter line, which goes through the same check.
constexpr long long kMaxStage = 100'000;
// Still fits an int (at most 2,147,483,647 where int has 32 bits), which Reader::number() relies
// on when it narrows its result.
constexpr long long kMaxAmount = 1'000'000'000;
// Caps per_win as well as the level itself, since both are read by Reader::real().
constexpr double kMaxLevel = 1'000'000;
constexpr std::size_t kMaxColumns = 64;

// Counts '\r' as space, so files with CRLF line ends read the same as those with LF. '\n' is
// absent because run() has already cut the lines there.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// The words are views into `s`, not copies, so the text behind them must outlive the result. Runs
// of spaces yield no empty words, unlike the empty fields of split_on().
std::vector<std::string_view> split_words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_space(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !is_space(s[j])) ++j;
    // With trailing spaces the last round finds no word (j == i), and this test keeps an empty one
    // out.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Keeps empty fields, so that a missing value shows up in the field count or as a bad number:
// "1||3" gives "1", "" and "3". An empty input gives one empty field, never an empty list.
std::vector<std::string_view> split_on(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  // Runs one step past the last character so that the field after the final separator is emitted
  // too.
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == sep) {
      out.push_back(trim(s.substr(start, i - start)));
      start = i + 1;
    }
  }
  return out;
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// Collects the first error of a read; every parse helper returns false once it has set one.
class Reader {
 public:
  Reader(std::string_view file) : m_file(file) {}

  // Keeps only the first message, since later ones may merely follow from it. It returns false so
  // that a parse helper can report and leave with a single `return fail(...)`.
  bool fail(const std::string& message) {
    if (m_error.empty()) m_error = m_file + ":" + std::to_string(m_line) + ": " + message;
    return false;
  }
  const std::string& error() const { return m_error; }
  void set_line(int line) { m_line = line; }
  int line() const { return m_line; }

  // Reads the whole token as a decimal whole number within lo..hi. `out` is written only on
  // success. Parsing into long long first lets a value too big for int get the clearer "outside"
  // message.
  bool number(std::string_view token, long long lo, long long hi, const char* what, int& out) {
    long long v = 0;
    const char* end = token.data() + token.size();
    auto [p, ec] = std::from_chars(token.data(), end, v);
    // from_chars stops quietly at the first character it cannot use, so `p != end` is what refuses
    // "12x". It also takes no leading '+' or space.
    if (token.empty() || ec != std::errc() || p != end)
      return fail("bad number " + quoted(token) + " for " + what);
    if (v < lo || v > hi)
      return fail(std::string(what) + " " + quoted(token) + " is outside " + std::to_string(lo) +
                  ".." + std::to_string(hi));
    out = static_cast<int>(v);
    return true;
  }

  bool real(std::string_view token, const char* what, double& out) {
    double v = 0;
    const char* end = token.data() + token.size();
    auto [p, ec] = std::from_chars(token.data(), end, v);
    // from_chars accepts "inf" and "nan" as doubles; isfinite() turns them away, and a NaN would
    // otherwise pass both comparisons of the range check below.
    if (token.empty() || ec != std::errc() || p != end || !std::isfinite(v))
      return fail("bad number " + quoted(token) + " for " + what);
    if (v < 0 || v > kMaxLevel) return fail(std::string(what) + " " + quoted(token) + " is out of range");
    out = v;
    return true;
  }

  // Accepts "Mon" followed by 1 to kKindCount without leading zeros, so each kind has exactly one
  // spelling: "Mon7" gives 7, while "Mon07" and "Mon" fail.
  bool kind(std::string_view token, int& out) {
    if (token.size() < 4 || token.substr(0, 3) != "Mon") return fail("unknown kind " + quoted(token));
    std::string_view digits = token.substr(3);
    int v = 0;
    const char* end = digits.data() + digits.size();
    auto [p, ec] = std::from_chars(digits.data(), end, v);
    if (ec != std::errc() || p != end || digits.front() == '0' || v < 1 || v > kKindCount)
      return fail("unknown kind " + quoted(token));
    out = v;
    return true;
  }

  // "MonN", "pool" or "MonA,MonB,..." (a group).
  bool spawn_kind(std::string_view token, SpawnKind& out) {
    // Clears what an earlier use left behind, because group members are appended below.
    out = SpawnKind{};
    if (token == "pool") {
      out.type = SpawnKind::Type::Pool;
      return true;
    }
    // The comma alone makes a token a group, so "Mon1,Mon2" gives the group {1, 2}. A trailing
    // comma leaves an empty part, which kind() refuses. Repeated kinds are kept as written.
    if (token.find(',') != std::string_view::npos) {
      out.type = SpawnKind::Type::Group;
      for (std::string_view part : split_on(token, ',')) {
        int k = 0;
        if (!kind(part, k)) return false;
        out.group.push_back(k);
      }
      return true;
    }
    out.type = SpawnKind::Type::Fixed;
    return kind(token, out.kind);
  }

  // Reports no error itself: in a cell the rule is optional and a miss means the word is something
  // else, while a column line turns a miss into a failure.
  static std::optional<XRule> x_rule(std::string_view token) {
    if (token == "G") return XRule::Grid;
    if (token == "L") return XRule::Lane;
    if (token == "C") return XRule::Centre;
    return std::nullopt;
  }

  // Turns "1-3,5" into the inclusive ranges (1,3) and (5,5). Ranges stay in file order and are
  // neither merged nor checked for overlap, which contains() does not need.
  bool stage_set(std::string_view token, StageSet& out) {
    out = StageSet{};
    for (std::string_view part : split_on(token, ',')) {
      std::size_t dash = part.find('-');
      int lo = 0, hi = 0;
      if (dash == std::string_view::npos) {
        if (!number(part, 1, kMaxStage, "stage", lo)) return false;
        hi = lo;
      } else {
        // A missing side, as in "-3" or "3-", arrives as an empty token and fails in number().
        if (!number(part.substr(0, dash), 1, kMaxStage, "stage", lo)) return false;
        if (!number(part.substr(dash + 1), 1, kMaxStage, "stage", hi)) return false;
        if (hi < lo) return fail("stage range " + quoted(part) + " runs backwards");
      }
      out.ranges.emplace_back(lo, hi);
    }
    return true;
  }

 private:
  std::string m_file;
  std::string m_error;
  int m_line = 0;
};

bool starts_with_digit(std::string_view s) { return !s.empty() && s.front() >= '0' && s.front() <= '9'; }

// Looks only at the prefix, so a misspelt kind such as "Mon0" still goes to spawn_kind() and is
// reported as an unknown kind, not as a bad frame field.
bool is_kind_word(std::string_view s) {
  return s == "pool" || (s.size() >= 3 && s.substr(0, 3) == "Mon");
}

// One cell of a wave line: "-", or [kind] [x rule] (F/P | end) [sp MonN].
bool parse_cell(Reader& r, std::string_view text, CellData& cell) {
  // The parts come in a fixed order and each optional one moves `i` on only when present. "Mon5 G
  // 30/60 sp Mon7" gives kind 5, the grid rule, first frame 30, period 60 and speed kind 7;
  // "30/60" leaves the kind and x rule of the cell unset.
  cell = CellData{};
  std::vector<std::string_view> w = split_words(text);
  if (w.empty()) return r.fail("empty cell");
  if (w.size() == 1 && w[0] == "-") return true;
  std::size_t i = 0;
  if (is_kind_word(w[i])) {
    SpawnKind k;
    if (!r.spawn_kind(w[i], k)) return false;
    cell.kind = k;
    ++i;
  }
  if (i < w.size()) {
    if (auto x = Reader::x_rule(w[i])) {
      cell.x_rule = x;
      ++i;
    }
  }
  if (i >= w.size()) return r.fail("cell " + quoted(text) + " has no F/P or end");
  if (w[i] == "end") {
    cell.form = CellData::Form::End;
  } else {
    // F and P must form one word. "30 / 60" is split at the spaces, and its first word has no
    // slash.
    std::size_t slash = w[i].find('/');
    if (slash == std::string_view::npos) return r.fail("cell " + quoted(text) + ": expected F/P or end");
    cell.form = CellData::Form::Repeat;
    if (!r.number(w[i].substr(0, slash), 0, kMaxFrame, "first frame", cell.first)) return false;
    // The lower limit is 1, not 0, so a repeating cell never carries a zero period.
    if (!r.number(w[i].substr(slash + 1), 1, kMaxFrame, "period", cell.period)) return false;
  }
  ++i;
  if (i < w.size()) {
    // Requires exactly two words to remain, which also catches anything after the speed kind.
    if (w[i] != "sp" || i + 2 != w.size())
      return r.fail("cell " + quoted(text) + ": expected 'sp MonN' after the frames");
    if (!r.kind(w[i + 1], cell.speed_kind)) return false;
  }
  return true;
}

// Fills a ChapterData line by line. It keeps only a reference to `out`, so the caller's object
// must outlive the reader, and its contents are moved away when run() succeeds.
class ChapterReader {
 public:
  ChapterReader(std::string_view file, ChapterData& out) : m_r(file), m_out(out) { m_out.file = file; }

  ReadResult run(std::string_view text) {
    int line_no = 0;
    std::size_t pos = 0;
    // `<=` together with `pos = nl + 1` ends the loop: the last line sets pos to size + 1. Text
    // that ends in a newline therefore gets one more, empty line, which is counted but skipped.
    while (pos <= text.size()) {
      std::size_t nl = text.find('\n', pos);
      if (nl == std::string_view::npos) nl = text.size();
      std::string_view line = text.substr(pos, nl - pos);
      pos = nl + 1;
      ++line_no;
      m_r.set_line(line_no);
      // Comments are cut before the NUL test, so that test covers only the part of a line that is
      // parsed.
      std::size_t hash = line.find('#');
      if (hash != std::string_view::npos) line = line.substr(0, hash);
      line = trim(line);
      if (line.empty()) continue;
      if (line.find('\0') != std::string_view::npos) {
        m_r.fail("stray NUL byte");
        break;
      }
      if (!parse_line(line)) break;
    }
    // The checks for missing lines make sense only after a clean read; after an error the rest of
    // the file was never seen.
    if (m_r.error().empty()) finish(line_no);
    ReadResult result;
    if (!m_r.error().empty()) {
      result.error = m_r.error();
      return result;
    }
    result.chapter = std::move(m_out);
    return result;
  }

 private:
  bool parse_line(std::string_view line) {
    std::size_t sp = 0;
    while (sp < line.size() && !is_space(line[sp])) ++sp;
    std::string_view key = line.substr(0, sp);
    std::string_view rest = trim(line.substr(sp));
    // A wave line is handed over unsplit, because its cells contain spaces and must first be
    // divided at '|'.
    if (key == "wave") return wave(rest);
    std::vector<std::string_view> w = split_words(rest);
    if (key == "chapter") return chapter(w);
    if (key == "controller") return controller(w);
    if (key == "stages") return stages(w);
    if (key == "level") return level(w);
    if (key == "pool") return pool(w);
    if (key == "pool_speed") return pool_speed(w);
    if (key == "clear") return clear(w);
    if (key == "column") return column(w);
    if (key == "bound" || key == "shown" || key == "totals" || key == "order") return stage_extra(key, w);
    return m_r.fail("unknown line " + quoted(key));
  }

  bool once(bool& seen, const char* what) {
    if (seen) return m_r.fail(std::string(what) + " given twice");
    seen = true;
    return true;
  }

  bool words(const std::vector<std::string_view>& w, std::size_t n, const char* what) {
    if (w.size() != n)
      return m_r.fail(std::string(what) + ": expected " + std::to_string(n) + " values, found " +
                      std::to_string(w.size()));
    return true;
  }

  bool chapter(const std::vector<std::string_view>& w) {
    // The && chain stops at the first failure, so w[0] is read only once words() has confirmed
    // that it exists.
    return once(m_seen_chapter, "chapter") && words(w, 1, "chapter") &&
           m_r.number(w[0], 1, kMaxStage, "chapter", m_out.chapter);
  }

  bool controller(const std::vector<std::string_view>& w) {
    if (!once(m_seen_controller, "controller") || !words(w, 1, "controller")) return false;
    m_out.controller = std::string(w[0]);
    return true;
  }

  bool stages(const std::vector<std::string_view>& w) {
    if (!once(m_seen_stages, "stages") || !words(w, 1, "stages")) return false;
    StageSet set;
    if (!m_r.stage_set(w[0], set)) return false;
    // A single number passes as a range of one: "351" makes both first and last stage 351. A list
    // such as "1-3,5" is refused.
    if (set.ranges.size() != 1) return m_r.fail("stages: expected one range N-M");
    m_out.first_stage = set.ranges[0].first;
    m_out.last_stage = set.ranges[0].second;
    return true;
  }

  // level L [per_win D] [rise_at N]
  bool level(const std::vector<std::string_view>& w) {
    if (!once(m_seen_level, "level")) return false;
    if (w.empty()) return m_r.fail("level: expected a value");
    if (!m_r.real(w[0], "level", m_out.monster_level)) return false;
    // Steps through word and value pairs in either order, as in "level 5 per_win 0.5 rise_at 100".
    // If a word is repeated, the last value wins.
    for (std::size_t i = 1; i < w.size(); i += 2) {
      if (i + 1 >= w.size()) return m_r.fail("level: " + quoted(w[i]) + " needs a value");
      if (w[i] == "per_win") {
        if (!m_r.real(w[i + 1], "per_win", m_out.level_per_win)) return false;
      } else if (w[i] == "rise_at") {
        int v = 0;
        if (!m_r.number(w[i + 1], 0, kMaxFrame, "rise_at", v)) return false;
        m_out.rise_at = v;
      } else {
        return m_r.fail("level: unknown word " + quoted(w[i]));
      }
    }
    return true;
  }

  bool pool(const std::vector<std::string_view>& w) {
    if (!once(m_seen_pool, "pool")) return false;
    m_out.pool_line = m_r.line();
    if (w.empty()) return m_r.fail("pool: expected kinds or '-'");
    // A lone '-' states that the chapter has no pool, and leaves the list empty.
    if (w.size() == 1 && w[0] == "-") return true;
    for (std::string_view t : w) {
      int k = 0;
      if (!m_r.kind(t, k)) return false;
      m_out.pool.push_back(k);
    }
    return true;
  }

  // May appear several times; the entries are kept in file order.
  bool pool_speed(const std::vector<std::string_view>& w) {
    PoolSpeedData d;
    d.line = m_r.line();
    std::size_t i = 0;
    // A kind starts with 'M' and a stage set with a digit, so the first character tells the two
    // forms apart: "pool_speed 1-5 Mon3" is limited to stages, "pool_speed Mon3" is not.
    if (w.size() == 2 && starts_with_digit(w[0])) {
      StageSet s;
      if (!m_r.stage_set(w[0], s)) return false;
      d.stages = s;
      i = 1;
    } else if (w.size() != 1) {
      return m_r.fail("pool_speed: expected [stages] MonN");
    }
    if (!m_r.kind(w[i], d.kind)) return false;
    m_out.pool_speed.push_back(d);
    return true;
  }

  // clear [stages] (slots | MonN...)
  bool clear(const std::vector<std::string_view>& w) {
    ClearData d;
    d.line = m_r.line();
    std::size_t i = 0;
    if (!w.empty() && starts_with_digit(w[0])) {
      StageSet s;
      if (!m_r.stage_set(w[0], s)) return false;
      d.stages = s;
      i = 1;
    }
    if (i >= w.size()) return m_r.fail("clear: expected 'slots' or kinds");
    if (w[i] == "slots") {
      // 'slots' and a list of kinds exclude each other, so one entry never carries both.
      if (i + 1 != w.size()) return m_r.fail("clear: nothing may follow 'slots'");
      d.all_slots = true;
    } else {
      for (; i < w.size(); ++i) {
        int k = 0;
        if (!m_r.kind(w[i], k)) return false;
        d.kinds.push_back(k);
      }
    }
    m_out.clear.push_back(d);
    return true;
  }

  // column NAME KIND X [sp MonN]
  bool column(const std::vector<std::string_view>& w) {
    // A wave line stores its cells by column index and its field count depends on the number of
    // columns, so the columns must be final before the first stage is read.
    if (!m_out.stages.empty()) return m_r.fail("column after the first wave line");
    if (w.size() != 3 && w.size() != 5) return m_r.fail("column: expected NAME KIND X [sp MonN]");
    if (m_out.columns.size() >= kMaxColumns) return m_r.fail("too many columns");
    ColumnData c;
    c.line = m_r.line();
    c.name = std::string(w[0]);
    // Names must be unique because order lines look columns up by name.
    for (const ColumnData& other : m_out.columns)
      if (other.name == c.name) return m_r.fail("column " + quoted(w[0]) + " given twice");
    if (!m_r.spawn_kind(w[1], c.kind)) return false;
    auto x = Reader::x_rule(w[2]);
    if (!x) return m_r.fail("unknown x rule " + quoted(w[2]));
    c.x_rule = *x;
    if (w.size() == 5) {
      if (w[3] != "sp") return m_r.fail("column: expected 'sp MonN', found " + quoted(w[3]));
      if (!m_r.kind(w[4], c.speed_kind)) return false;
    }
    m_out.columns.push_back(c);
    return true;
  }

  // wave STAGE | A | BAR | cell... | SPAWNS | ZEK | GOLD
  bool wave(std::string_view rest) {
    if (m_out.columns.empty()) return m_r.fail("wave line before any column");
    std::vector<std::string_view> f = split_on(rest, '|');
    // Six fields surround the cells: stage, window and bar start before them, spawns, zek and gold
    // after. With 2 columns that makes 8 fields: cells at 3 and 4, tail at 5, zek at 6 and gold at
    // 7.
    std::size_t expected = m_out.columns.size() + 6;
    if (f.size() != expected)
      return m_r.fail("expected " + std::to_string(expected) + " fields, found " + std::to_string(f.size()));
    StageData s;
    s.line = m_r.line();
    if (!m_r.number(f[0], 1, kMaxStage, "stage", s.stage)) return false;
    if (m_out.find_stage(s.stage)) return m_r.fail("stage " + std::to_string(s.stage) + " given twice");
    if (!m_r.number(f[1], 0, kMaxFrame, "window", s.window)) return false;
    if (!m_r.number(f[2], 0, kMaxFrame, "bar start", s.bar_start)) return false;
    // One cell per column, in column order, so cells[c] belongs to columns[c].
    s.cells.resize(m_out.columns.size());
    for (std::size_t c = 0; c < m_out.columns.size(); ++c)
      if (!parse_cell(m_r, f[3 + c], s.cells[c])) return false;
    std::size_t tail = 3 + m_out.columns.size();
    if (!m_r.number(f[tail], 0, kMaxFrame, "spawns", s.spawns)) return false;
    if (!m_r.number(f[tail + 1], 0, kMaxAmount, "zek", s.reward.zek)) return false;
    if (!m_r.number(f[tail + 2], 0, kMaxAmount, "gold", s.reward.gold)) return false;
    // Added only when every field has parsed, so the list never holds a half-read stage.
    m_out.stages.push_back(std::move(s));
    return true;
  }

  // bound STAGE B | shown STAGE ZEK GOLD | totals STAGE ZEK GOLD | order STAGE NAME...
  bool stage_extra(std::string_view key, const std::vector<std::string_view>& w) {
    if (w.empty()) return m_r.fail(std::string(key) + ": expected a stage");
    int stage = 0;
    if (!m_r.number(w[0], 1, kMaxStage, "stage", stage)) return false;
    // Points into m_out.stages. It stays valid because nothing is added to that vector before this
    // method returns.
    StageData* s = nullptr;
    for (StageData& d : m_out.stages)
      if (d.stage == stage) s = &d;
    if (!s) return m_r.fail(std::string(key) + ": no wave line for stage " + std::to_string(stage) + " above");
    if (key == "bound") {
      return words(w, 2, "bound") && m_r.number(w[1], 1, kMaxFrame, "bound", s->bound);
    }
    if (key == "shown" || key == "totals") {
      if (!words(w, 3, key == "shown" ? "shown" : "totals")) return false;
      RewardData r;
      if (!m_r.number(w[1], 0, kMaxAmount, "zek", r.zek)) return false;
      if (!m_r.number(w[2], 0, kMaxAmount, "gold", r.gold)) return false;
      (key == "shown" ? s->shown : s->totals) = r;
      return true;
    }
    // order: every column exactly once
    if (w.size() != m_out.columns.size() + 1)
      return m_r.fail("order: expected all " + std::to_string(m_out.columns.size()) + " columns");
    // Holds column indexes, not names: with columns A, B and C, "order 6 C A B" gives {2, 0, 1}.
    // The count was checked above and duplicates are refused below, so each column ends up in it
    // exactly once.
    std::vector<int> order;
    for (std::size_t i = 1; i < w.size(); ++i) {
      auto it = std::find_if(m_out.columns.begin(), m_out.columns.end(),
                             [&](const ColumnData& c) { return c.name == w[i]; });
      if (it == m_out.columns.end()) return m_r.fail("order: unknown column " + quoted(w[i]));
      int idx = static_cast<int>(it - m_out.columns.begin());
      if (std::find(order.begin(), order.end(), idx) != order.end())
        return m_r.fail("order: column " + quoted(w[i]) + " given twice");
      order.push_back(idx);
    }
    s->order = std::move(order);
    return true;
  }

  void finish(int last_line) {
    // A missing line has no place of its own, so the error names the end of the file.
    m_r.set_line(last_line);
    // Pool, controller, clear and the per-stage extra lines are optional and not asked for here.
    if (!m_seen_chapter) m_r.fail("no chapter line");
    else if (!m_seen_stages) m_r.fail("no stages line");
    else if (!m_seen_level) m_r.fail("no level line");
    else if (m_out.columns.empty()) m_r.fail("no column lines");
    else if (m_out.stages.empty()) m_r.fail("no wave lines");
  }

  Reader m_r;
  ChapterData& m_out;
  bool m_seen_chapter = false, m_seen_controller = false, m_seen_stages = false;
  bool m_seen_level = false, m_seen_pool = false;
};

}  // namespace

// Both ends of a range count as inside. A set without ranges contains nothing.
bool StageSet::contains(int stage) const {
  for (auto [lo, hi] : ranges)
    if (stage >= lo && stage <= hi) return true;
  return false;
}

// The pointer leads into the `stages` vector, so adding a stage can invalidate it. Returns null
// when no wave line gave that stage.
const StageData* ChapterData::find_stage(int stage) const {
  for (const StageData& s : stages)
    if (s.stage == stage) return &s;
  return nullptr;
}

ReadResult read_chapter(std::string_view file, std::string_view text) {
  ChapterData data;
  return ChapterReader(file, data).run(text);
}

std::string chapter_file_path(int chapter) {
  // An empty path marks a number without a file; load_chapter() turns it into an error message.
  if (chapter < 1 || chapter > 36) return {};
  char name[64];
  if (chapter <= 10) {
    std::snprintf(name, sizeof name, "waves/chapter%02d.txt", chapter);
  } else {
    // Whole-number division finds the folder's first chapter: for 15, 14 / 10 * 10 + 1 = 11.
    // Subtracting 1 first keeps 20 in 11_20 instead of starting a new folder.
    int lo = (chapter - 1) / 10 * 10 + 1;
    // The last folder ends at 36, not 40, so 36 gives waves/chapters31_36/chapter36.txt.
    int hi = chapter > 30 ? 36 : lo + 9;
    std::snprintf(name, sizeof name, "waves/chapters%d_%d/chapter%02d.txt", lo, hi, chapter);
  }
  return name;
}

// Each failure comes back as a result without a chapter and with a message, whether the number,
// the embedded file or the text was at fault.
ReadResult load_chapter(int chapter) {
  std::string path = chapter_file_path(chapter);
  if (path.empty()) return {std::nullopt, "no chapter " + std::to_string(chapter)};
  auto text = embedded_file(path);
  if (!text) return {std::nullopt, path + ": not among the embedded data"};
  return read_chapter(path, *text);
}

// The reverse of Reader::kind() for valid kinds. It does no range check, so 0 gives "Mon0", which
// the reader would refuse.
std::string kind_name(int kind) { return "Mon" + std::to_string(kind); }

}  // namespace vm::waves
