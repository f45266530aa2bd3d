// The monkey's run: segments of the application over one save folder, the gesture planner
// and the checks made after every frame (monkey.h).
#include "tests/robust/monkey.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "battle/guarded_button.h"
#include "game/game.h"
#include "game/screens.h"
#include "platform/app.h"
#include "platform/draw.h"
#include "platform/ini_store.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "state/save_files.h"

namespace vm::monkey {

namespace fs = std::filesystem;

namespace {

// Given to the ini reader as the default in check_save(), so a missing key is told apart from a
// key that really holds 0.
constexpr double kAbsent = -7.25e307;  // a fallback no save holds
constexpr double kCanvasArea = World::kWidth * World::kHeight;

// Compares the stored bits, not the values: 0.0 and -0.0 count as different, and a NaN equals a
// NaN with the same bits.
bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Spreads neighbouring seeds far apart, so seeds 1 and 2 don't give related runs. The arithmetic
// is unsigned and wraps, and each step can be undone, so two different inputs never give the same
// result.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Takes the regular files of the folder itself, not of its subfolders, byte for byte. A folder
// that can't be opened gives an empty map, since the error code replaces the exception.
std::map<std::string, std::string> read_folder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// Empties the folder first, so that no file of an earlier run stays beside the ones given.
void write_folder(const fs::path& folder, const std::map<std::string, std::string>& files) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

struct SaveTarget {
  SaveFile file;
  bool backup;
};

// Tries the ten names the five save files and their "_bu" backups can have. Any other name gives
// nullopt, which check_save() takes to mean that there is no record to compare.
std::optional<SaveTarget> save_target(const fs::path& p) {
  const std::string name = p.filename().string();
  for (SaveFile f : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Etc, SaveFile::Mate})
    for (bool backup : {false, true})
      if (name == std::string(SaveFiles::section(f)) + (backup ? "_bu" : "") + ".ini")
        return SaveTarget{f, backup};
  return std::nullopt;
}

// Built at the first call and kept. It holds pointers into the field table, so that table must
// stay where it is for the life of the process.
const std::vector<const FieldDef*>& running_totals() {
  static const std::vector<const FieldDef*> totals = [] {
    std::vector<const FieldDef*> out;
    for (const FieldDef& f : game_state_fields())
      if (f.name.starts_with("tot_")) out.push_back(&f);
    return out;
  }();
  return totals;
}

// A candidate for a touch: the on-screen part of an entity's outline.
struct Target {
  Rect area;
  // Share of the aimed touches, relative to the other targets: with one guarded button (3) and two
  // plain entities (1 each), the button gets three touches in five.
  double weight;
};

// Plays the game one frame at a time: plan() queues gestures, take_events() hands over those due
// and writes them to the replay, the world steps, and check() judges the result. A run is cut into
// segments, each a fresh Services and World over the same save folder, so progress carries over as
// it does between launches. The log sink and the write hook feed the checks from inside the game's
// own saves. Everything random comes from the seed, so the order of the draws is part of what a
// seed means.
class Monkey {
 public:
  explicit Monkey(const Options& o)
      : m_opt(o),
        m_rng(mix(o.seed) ^ static_cast<std::uint64_t>(o.folder)),
        m_saves(o.work / "saves"),
        m_hooks(game_hooks()) {
    // Faults draw from a generator of their own, so that deciding on one takes no number from the
    // gestures' sequence.
    m_fault_rng.seed(mix(o.seed + 77));
    fs::remove_all(m_saves);
    test::prepare_save_folder(o.folder, m_saves);
    // Replaces the log output while the monkey lives: lines about failed saves are kept for
    // check(), all others are dropped.
    m_old_sink = log::set_sink([this](log::Level level, const std::string& line) {
      if (level == log::Level::Error && line.find("could not save") != std::string::npos)
        m_save_errors.push_back(line);
    });
    set_write_fault_hook([this](WriteStep step, const fs::path& p) { return write_step(step, p); });
  }

  // The world goes first because it was given a plain pointer to the services. The hook and the
  // sink both capture this object, so they must be taken down before its members are destroyed.
  ~Monkey() {
    m_world.reset();
    m_services.reset();
    set_write_fault_hook(nullptr);
    log::set_sink(std::move(m_old_sink));
  }

  Result run() {
    while (m_fig.frames < m_opt.frames && m_failure.empty()) {
      if (!m_world) start_segment();
      // The number of the frame about to be stepped. Plan, replay and failure message all count by
      // it, and it starts again with each segment, unlike m_fig.frames, which runs on through them
      // all.
      const long long f = static_cast<long long>(m_world->frame()) + 1;
      plan(f);
      std::vector<InputEvent> events = take_events(f);
      deliver_frame_input(*m_world, *m_services, events);
      m_world->step(&m_draw);
      m_services->adverts().draw(m_draw);
      m_services->game_services().draw(m_draw);
      ++m_fig.frames;
      ++m_fig.screens[m_world->screen()];
      check();
      // Leaves the loop with the world still open, since fail_output() needs its screen name. The
      // destructor closes it.
      if (!m_failure.empty()) {
        fail_output(f);
        break;
      }
      // The order matters for repeatability: when the game has asked to end, no random number is
      // drawn for the relaunch. stuck() comes last and is skipped when either of the others
      // already ends the segment.
      if (m_services->device().end_requested() || chance(m_opt.relaunch_chance) || stuck()) {
        ++m_fig.relaunches;
        end_segment();
      }
    }
    Result r;
    // If the last frame ended in a relaunch there is no world left, and the last_ fields of the
    // result stay unset. Otherwise the state is dumped before end_segment() destroys the world,
    // and the paths match those end_segment() writes to, such as replay-3.txt and saves-3.
    if (m_world && m_failure.empty()) {
      if (m_opt.keep_replays) {
        r.last_replay = m_opt.work / ("replay-" + std::to_string(m_segment) + ".txt");
        r.last_saves = m_opt.work / ("saves-" + std::to_string(m_segment));
        r.last_seed = m_game_seed;
        r.last_frame = static_cast<long long>(m_world->frame());
        r.last_state = state_dump(*m_world, m_hooks);
      }
      end_segment();
    }
    r.figures = m_fig;
    r.failure = m_failure;
    r.replay = m_replay_hint;
    return r;
  }

 private:
  // ---- segments ----
  void start_segment() {
    ++m_segment;
    // Read before the services and the world exist, so it holds what the segment started from; a
    // replay has to begin from these files, not from what the segment later saved.
    m_segment_files = read_folder(m_saves);
    m_replay.str("");
    m_replay << "# monkey seed " << m_opt.seed << ", folder " << test::save_folder_name(m_opt.folder)
             << ", segment " << m_segment << "\n";
    // Each segment gets its own game seed, which the replay command passes on: run seed 2 and
    // segment 3 mix 2000009. The remainder keeps it below 1,000,000,007.
    m_game_seed = mix(m_opt.seed * 1000003 + static_cast<std::uint64_t>(m_segment)) % 1'000'000'007;
    m_plan.clear();
    m_busy_until = 0;
    // Matches no real count of openings, so the first call of stuck() starts its clock afresh.
    m_stuck_openings = -1;
    m_writes.clear();
    m_services = std::make_unique<Services>(m_saves, nullptr, m_game_seed);
    m_world = std::make_unique<World>(m_services.get());
    m_hooks.install(*m_world, "");
    if (m_opt.after_install) m_opt.after_install(*m_world);
    // The baselines are taken after the hooks and after_install have run, so whatever those change
    // in the record or on the screen is not judged as the game's doing.
    m_base = game_state(*m_world);
    m_openings = m_world->screen_openings();
    m_max_serial = max_serial();
  }

  void end_segment() {
    if (m_opt.keep_replays) write_segment(m_opt.work, "-" + std::to_string(m_segment), -1);
    m_world.reset();
    m_services.reset();
  }

  // The segment's replay and the save folder it started from; `quit_frame` ends the replay.
  fs::path write_segment(const fs::path& dir, const std::string& suffix, long long quit_frame) {
    fs::create_directories(dir);
    // Writes the files as they were at the start of the segment, from memory; the live folder has
    // moved on by now.
    write_folder(dir / ("saves" + suffix), m_segment_files);
    const fs::path replay = dir / ("replay" + suffix + ".txt");
    std::ofstream out(replay, std::ios::binary);
    out << m_replay.str();
    // A failed run ends its replay by dumping the state and then quitting at the failing frame.
    // The state line must come first. A segment that ended normally passes -1 and gets neither.
    if (quit_frame > 0)
      out << quit_frame << " state " << fs::absolute(dir / "replayed-state.txt").string() << "\n"
          << quit_frame << " quit\n";
    return replay;
  }

  void fail_output(long long f) {
    const fs::path dir = m_opt.failures / ("seed-" + std::to_string(m_opt.seed) + "-" +
                                           std::string(test::save_folder_name(m_opt.folder)));
    const fs::path replay = write_segment(dir, "", f);
    std::ostringstream hint;
    // The command copies the saves first, so that replaying leaves the kept folder as it was and
    // can be repeated.
    hint << "cp -r " << (dir / "saves").string() << " /tmp/vm-replay-saves && vellmarch --headless --seed "
         << m_game_seed << " --save-dir /tmp/vm-replay-saves --replay " << replay.string();
    m_replay_hint = hint.str();
    m_failure = "monkey seed " + std::to_string(m_opt.seed) + ", folder " +
                std::string(test::save_folder_name(m_opt.folder)) + ", segment " + std::to_string(m_segment) +
                ", frame " + std::to_string(f) + " (frame " + std::to_string(m_fig.frames) +
                " of the run), on " + m_world->screen() + ": " + m_failure + "\n  replay: " + m_replay_hint;
  }

  // A player swipes away a game that has shown one screen for too long; a screen outside the
  // game's own order (a developer's fixture, reached only past the last screen of the order
  // while some screens are still placeholders) is left at once.
  bool stuck() {
    // Counts openings, not names, so a screen that opens again restarts the clock. With
    // stuck_frames at 3000, a screen first seen here at run frame 1000 is given up at 4000.
    if (m_world->screen_openings() != m_stuck_openings) {
      m_stuck_openings = m_world->screen_openings();
      m_stuck_since = m_fig.frames;
    }
    if (m_opt.leave_fixture_screens && !game_screens().count(m_world->screen())) return true;
    return m_fig.frames - m_stuck_since >= m_opt.stuck_frames;
  }

  static const std::set<std::string>& game_screens() {
    static const std::set<std::string> names = [] {
      World scratch;
      // Walks the game's own screen order in a throwaway world, from the legal screen until no
      // next one is given. The names are copied into the set, as the views must not be used once
      // that world is gone.
      add_game_screens(scratch);
      std::set<std::string> out;
      for (std::string_view n = kLegalScreen; !n.empty(); n = scratch.screen_after(n)) out.emplace(n);
      return out;
    }();
    return names;
  }

  // ---- the saves: what each write was to put on disk, and the faults made in them ----
  bool write_step(WriteStep step, const fs::path& p) {
    // Writes made while no world is open, as when the services are being built, go through
    // unrecorded and without faults.
    if (!m_world) return true;
    Write& w = m_writes[p];
    // The first step of a write is the moment to note the old bytes and the record, before either
    // can change. A second write of the same file in the frame overwrites both, so the check
    // compares with the latest.
    if (step == WriteStep::OpenTemp) {
      w.before = read_file(p);
      w.record = game_state(*m_world);
      w.failing_step.reset();
      // With a chance of 0.01 the draw must fall below 10,000 of a million. At 0 nothing is drawn.
      // The failing step is picked up front, and if it is this very one, the comparison below
      // fails the call at once.
      if (m_opt.save_fault_chance > 0 && m_fault_rng() % 1'000'000 < m_opt.save_fault_chance * 1'000'000) {
        w.failing_step = static_cast<WriteStep>(m_fault_rng() % 5);
        ++m_fig.save_faults;
        ++m_faults_this_frame;
      }
    }
    if (w.failing_step == step) {
      w.outcome = Outcome::Failed;
      return false;
    }
    // The rename is done: this is what the file now holds.
    if (step == WriteStep::SyncFolder) w.outcome = Outcome::Written;
    return true;
  }

  // A missing file gives nullopt and an empty one an empty string, so check_unchanged() can tell a
  // file that appeared from one that changed.
  static std::optional<std::string> read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // ---- planning ----
  double uniform() { return std::uniform_real_distribution<double>(0, 1)(m_rng); }
  bool chance(double p) { return uniform() < p; }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

  std::vector<Target> targets() const {
    std::vector<Target> out;
    for (Entity* e : m_world->members(Entity::info())) {
      // Leaves out what a player couldn't see to touch.
      if (!e->alive() || e->suspended() || !e->visible || !e->picture) continue;
      Rect r = e->outline();
      r.x1 = std::max(r.x1, 0.0);
      r.y1 = std::max(r.y1, 0.0);
      r.x2 = std::min(r.x2, static_cast<double>(World::kWidth - 1));
      r.y2 = std::min(r.y2, static_cast<double>(World::kHeight - 1));
      // Skips slivers left by the clipping and anything above two fifths of the canvas, such as a
      // full background, which would soak up aimed touches. Plain random points still land on it.
      if (r.width() < 1 || r.height() < 1 || r.width() * r.height() > 0.4 * kCanvasArea) continue;
      out.push_back({r, e->is<GuardedButton>() ? 3.0 : 1.0});
    }
    return out;
  }

  Point point() {
    if (chance(0.65)) {
      const std::vector<Target> t = targets();
      if (!t.empty()) {
        double total = 0;
        for (const Target& c : t) total += c.weight;
        // Subtracts weights until the pick turns negative. With weights 1, 3, 1 and a pick of 2.5,
        // it goes to 1.5 and then to -1.5, so the second target is chosen. The last one is preset
        // in case rounding leaves the pick at zero or more.
        double pick = uniform() * total;
        const Target* chosen = &t.back();
        for (const Target& c : t)
          if ((pick -= c.weight) < 0) {
            chosen = &c;
            break;
          }
        ++m_fig.button_touches;
        // Whole numbers, so the replay's text gives back exactly the point that was touched; the
        // stream prints only six digits.
        return {std::floor(chosen->area.x1 + uniform() * chosen->area.width()),
                std::floor(chosen->area.y1 + uniform() * chosen->area.height())};
      }
    }
    // Now and then off the canvas: the letterbox of a window maps there.
    if (chance(0.03))
      return {static_cast<double>(between(-40, World::kWidth + 40)),
              static_cast<double>(between(-40, World::kHeight + 40))};
    return {static_cast<double>(between(0, World::kWidth - 1)),
            static_cast<double>(between(0, World::kHeight - 1))};
  }

  // Events of one frame keep the order they were added in, which a multimap guarantees for equal
  // keys. A press and release within one frame depend on it.
  void at(long long f, InputEvent::Type type, Point p = {}) { m_plan.emplace(f, InputEvent{type, p.x, p.y}); }
  // The back key pressed and released within one frame, as a replay's "back" line gives it.
  void back_key(long long f) {
    at(f, InputEvent::Type::BackPress);
    at(f, InputEvent::Type::Back);
  }

  void plan(long long f) {
    // A new gesture waits until the last one has been released, then starts on about 45 in 100
    // free frames. Rolls from 81 up do nothing either.
    if (f < m_busy_until || chance(0.55)) return;
    using T = InputEvent::Type;
    const int roll = between(0, 99);
    if (roll < 30) {  // a tap
      const Point p = point();
      const int d = between(1, 3);
      at(f, T::Press, p);
      at(f + d, T::Release, p);
      // The first frame after the release: pressed at 100 and held for 2, it is released at 102
      // and the next gesture may start at 103.
      m_busy_until = f + d + 1;
      ++m_fig.taps;
    } else if (roll < 35) {  // press and release within one frame
      const Point p = point();
      at(f, T::Press, p);
      at(f, T::Release, p);
      ++m_fig.taps;
    } else if (roll < 47) {  // a quick double tap
      const Point p = point();
      const int gap = between(1, 3);
      at(f, T::Press, p);
      at(f + 1, T::Release, p);
      at(f + 1 + gap, T::Press, p);
      at(f + 2 + gap, T::Release, p);
      // With f at 100 and a gap of 2, the presses fall on 100 and 103, the releases on 101 and
      // 104, and planning resumes at 105.
      m_busy_until = f + 3 + gap;
      ++m_fig.double_taps;
    } else if (roll < 57) {  // a drag: released somewhere else
      const Point a = point(), b = point();
      const int d = between(2, 25);
      at(f, T::Press, a);
      at(f + d, T::Release, b);
      m_busy_until = f + d + 1;
      ++m_fig.drags;
    } else if (roll < 61) {  // a long press
      const Point p = point();
      const int d = between(20, 120);
      at(f, T::Press, p);
      at(f + d, T::Release, p);
      m_busy_until = f + d + 1;
      ++m_fig.long_presses;
    } else if (roll < 70) {  // the back key, sometimes twice at once
      back_key(f);
      if (chance(0.2)) back_key(f);
    } else if (roll < 72) {  // a letter key of a keyboard
      InputEvent e{T::Key};
      e.key = static_cast<char>('a' + between(0, 25));
      m_plan.emplace(f, e);
      ++m_fig.keys;
    } else if (roll < 75) {  // a release with no press before it
      at(f, T::Release, point());
    } else if (roll < 77) {
      // The game goes to the background mid-touch: the release never comes, and the player
      // is away for a while.
      at(f, T::Press, point());
      m_busy_until = f + between(30, 300);
      ++m_fig.pauses;
    } else if (roll < 81) {  // several events in one frame
      const int n = between(2, 5);
      // Kinds 0 and 2 press, 1 and 3 release, 4 is the back key, each at a point of its own.
      // Nothing pairs them, so a burst can end with a touch still down.
      for (int i = 0; i < n; ++i) {
        const int kind = between(0, 4);
        if (kind == 4) back_key(f);
        else at(f, kind % 2 ? T::Release : T::Press, point());
      }
      ++m_fig.bursts;
    }
    // Otherwise an idle frame: timers, battles and self-moving screens run on.
  }

  std::vector<InputEvent> take_events(long long f) {
    std::vector<InputEvent> out;
    // Counts and replay lines are made here, at delivery, so gestures still queued when a segment
    // ends appear in neither.
    auto [lo, hi] = m_plan.equal_range(f);
    for (auto it = lo; it != hi; ++it) {
      const InputEvent& e = it->second;
      out.push_back(e);
      switch (e.type) {
        case InputEvent::Type::Press:
          ++m_fig.presses;
          m_replay << f << " press " << e.x << " " << e.y << "\n";
          break;
        case InputEvent::Type::Release:
          ++m_fig.releases;
          m_replay << f << " release " << e.x << " " << e.y << "\n";
          break;
        case InputEvent::Type::BackPress:
          break;  // the key's "back" line, written at its release, replays the press too
        case InputEvent::Type::Back:
          ++m_fig.backs;
          m_replay << f << " back\n";
          break;
        case InputEvent::Type::Key:
          m_replay << f << " key " << e.key << "\n";
          break;
        // plan() makes no such event, so there is no replay line for it.
        case InputEvent::Type::RewardAnswer:
          break;
      }
    }
    m_plan.erase(lo, hi);
    return out;
  }

  // ---- checks ----
  std::uint64_t max_serial() const {
    std::uint64_t m = 0;
    for (Entity* e : m_world->members(Entity::info())) m = std::max(m, e->serial());
    return m;
  }

  // Keeps the first failure only, as later ones may follow from it. Returning false lets a check
  // end with "return fail(...)".
  bool fail(const std::string& what) {
    if (m_failure.empty()) m_failure = what;
    return false;
  }

  void check() {
    const GameState& gs = game_state(*m_world);
    ++m_fig.checks;
    // Written as a negated comparison so that NaN, for which every comparison is false, fails too.
    if (!(gs.gold >= 0) || !(gs.zek >= 0))
      return void(fail("gold " + format_number(gs.gold) + ", zek " + format_number(gs.zek) +
                       ": a currency fell below 0"));
    ++m_fig.checks;
    for (const FieldDef& f : game_state_fields())
      if (!std::isfinite(gs.*f.member)) return void(fail(std::string(f.name) + " is not a finite number"));
    ++m_fig.checks;
    if (!check_progress(gs)) return;
    ++m_fig.checks;
    if (!check_screen()) return;
    ++m_fig.checks;
    const std::size_t live = m_world->entity_count();
    m_fig.peak_entities = std::max(m_fig.peak_entities, live);
    // Sampled every 16 frames to spare the walk over all entities, so a kind that lives only
    // briefly may go uncounted.
    if (m_fig.frames % 16 == 0)
      for (Entity* e : m_world->members(Entity::info())) m_fig.kinds.emplace(e->kind_name());
    if (live > m_opt.max_entities)
      return void(
          fail(std::to_string(live) + " live entities, more than " + std::to_string(m_opt.max_entities)));
    ++m_fig.checks;
    // A save error is expected in a frame where write_step() made a fault, and a failure of the
    // game in any other. Both records are cleared, so a fault excuses only its own frame.
    if (!m_save_errors.empty() && m_faults_this_frame == 0)
      return void(fail("a save failed: " + m_save_errors.front()));
    m_save_errors.clear();
    m_faults_this_frame = 0;
    // Compares the disk with the record as it was when the write began, since the game may have
    // changed it later in the same frame. A write that reached neither outcome is counted but not
    // compared.
    for (const auto& [path, w] : m_writes) {
      ++m_fig.checks;
      ++m_fig.saves_checked;
      if (w.outcome == Outcome::Written && !check_save(path, w.record)) return;
      if (w.outcome == Outcome::Failed && !check_unchanged(path, w.before)) return;
    }
    m_writes.clear();
  }

  // Totals and stage progress only grow, but for a load of the whole record from the folder.
  bool check_progress(const GameState& gs) {
    std::string fell;
    for (const FieldDef* f : running_totals())
      if (gs.*f->member < m_base.*f->member && fell.empty())
        fell = std::string(f->name) + " fell from " + format_number(m_base.*f->member) + " to " +
               format_number(gs.*f->member);
    for (int n = 1; n <= kStageCount && fell.empty(); ++n) {
      const auto i = static_cast<std::size_t>(n);
      if (gs.stg[i] < m_base.stg[i])
        fell = "stg[" + std::to_string(n) + "] fell from " + format_number(m_base.stg[i]) + " to " +
               format_number(gs.stg[i]);
    }
    // A fall is allowed only if the game has just loaded its saves again. If a total drops from
    // 500 to 450, the folder must also give 450, and every other total and stage must match it bit
    // for bit.
    if (!fell.empty()) {
      GameState disk;
      global1(disk);
      load0(disk, SaveFiles(m_saves));
      bool reload = true;
      for (const FieldDef* f : running_totals()) reload = reload && same_bits(gs.*f->member, disk.*f->member);
      for (int n = 1; n <= kStageCount; ++n)
        reload =
            reload && same_bits(gs.stg[static_cast<std::size_t>(n)], disk.stg[static_cast<std::size_t>(n)]);
      if (!reload) return fail(fell);
      ++m_fig.reloads;
    }
    // The baseline moves every frame, down as well after a reload, so the next fall is measured
    // from there.
    m_base = gs;
    return true;
  }

  bool check_screen() {
    const std::string& screen = m_world->screen();
    if (screen.empty() || !m_world->has_screen(screen)) return fail("no screen is open (\"" + screen + "\")");
    if (m_world->screen_openings() != m_openings) {
      // Relies on serials rising as entities are made. If the highest seen before was 812,
      // everything on the newly opened screen must be above it, and an entity with 640 has
      // survived from the old one.
      for (Entity* e : m_world->members(Entity::info()))
        if (e->serial() <= m_max_serial)
          return fail(std::string(e->kind_name()) + " of the old screen outlived the opening of " + screen);
      m_openings = m_world->screen_openings();
    }
    // Keeps the highest serial ever seen in the segment, even after the entity that had it is
    // gone.
    m_max_serial = std::max(m_max_serial, max_serial());
    return true;
  }

  // A write that failed leaves the file as it was, and nothing beside it.
  bool check_unchanged(const fs::path& path, const std::optional<std::string>& before) {
    fs::path temp = path;
    temp += ".tmp";
    if (fs::exists(temp)) return fail(temp.filename().string() + " was left behind by a failed write");
    // Compares whole contents, and two missing files count as equal.
    if (read_file(path) != before)
      return fail(path.filename().string() + (before ? " changed" : " appeared") +
                  " although its write failed");
    return true;
  }

  bool check_save(const fs::path& path, const GameState& snapshot) {
    fs::path temp = path;
    temp += ".tmp";
    if (fs::exists(temp))
      return fail(temp.filename().string() + " was left behind by a write that succeeded");
    IniFile ini;
    if (!ini.open(path)) return fail(path.filename().string() + " cannot be read back after it was written");
    const std::optional<SaveTarget> target = save_target(path);
    if (!target) return true;  // another file of the folder (the game services' record)
    const std::string_view section = SaveFiles::section(target->file);
    // Reads one key back and demands the same bits, so a number that lost digits on its way
    // through the text is caught, not just a wrong one.
    auto expect = [&](const std::string& key, double held) {
      const double read = ini.read(section, key, kAbsent);
      if (same_bits(read, held)) return true;
      return fail(path.filename().string() + ": " + key + " reads " +
                  (read == kAbsent ? std::string("nothing") : format_number(read)) + ", the record held " +
                  format_number(held) + " when it was written");
    };
    // Stages are numbered from 1, and slot 0 of the array is not compared.
    if (target->file == SaveFile::Stage)
      for (int n = 1; n <= kStageCount; ++n)
        if (!expect(stage_key(n), snapshot.stg[static_cast<std::size_t>(n)])) return false;
    for (const FieldDef& f : game_state_fields())
      if (f.file == target->file && !expect(save_key(f.name), snapshot.*f.member)) return false;
    return true;
  }

  Options m_opt;
  std::mt19937_64 m_rng;
  fs::path m_saves;
  GameHooks m_hooks;
  log::Sink m_old_sink;
  NullDraw m_draw;

  std::unique_ptr<Services> m_services;
  // Declared after the services, so that it is also destroyed before them if nothing resets it
  // first.
  std::unique_ptr<World> m_world;
  int m_segment = 0;
  std::uint64_t m_game_seed = 0;
  // File name to bytes, as the save folder was when the segment began.
  std::map<std::string, std::string> m_segment_files;
  std::ostringstream m_replay;
  std::multimap<long long, InputEvent> m_plan;
  long long m_busy_until = 0;
  long long m_stuck_openings = -1, m_stuck_since = 0;

  // The record as of the last check, against which progress is compared.
  GameState m_base;
  long long m_openings = 0;
  std::uint64_t m_max_serial = 0;
  enum class Outcome { Unfinished, Written, Failed };
  struct Write {
    std::optional<std::string> before;  // the file before the write (nullopt: no file)
    GameState record;                   // what the write puts on disk
    std::optional<WriteStep> failing_step;
    Outcome outcome = Outcome::Unfinished;
  };
  std::map<fs::path, Write> m_writes;  // the last write of each file in this frame
  std::mt19937_64 m_fault_rng;
  int m_faults_this_frame = 0;
  std::vector<std::string> m_save_errors;

  Figures m_fig;
  std::string m_failure;
  std::string m_replay_hint;
};

}  // namespace

// Joins the figures of several runs: counters add up, the peak takes the larger value, the kinds
// are united so none counts twice, and visits add up by screen name.
void Figures::add(const Figures& o) {
  frames += o.frames;
  presses += o.presses;
  releases += o.releases;
  backs += o.backs;
  keys += o.keys;
  taps += o.taps;
  double_taps += o.double_taps;
  drags += o.drags;
  long_presses += o.long_presses;
  bursts += o.bursts;
  pauses += o.pauses;
  button_touches += o.button_touches;
  relaunches += o.relaunches;
  checks += o.checks;
  saves_checked += o.saves_checked;
  save_faults += o.save_faults;
  reloads += o.reloads;
  peak_entities = std::max(peak_entities, o.peak_entities);
  kinds.insert(o.kinds.begin(), o.kinds.end());
  for (const auto& [name, n] : o.screens) screens[name] += n;
}

std::string Figures::summary() const {
  std::ostringstream s;
  s << "frames " << frames << ", screens visited " << screens.size() << ", presses " << presses
    << ", releases " << releases << ", back keys " << backs << ", letter keys " << keys << "\n"
    << "gestures: taps " << taps << ", double taps " << double_taps << ", drags " << drags
    << ", long presses " << long_presses << ", bursts " << bursts << ", interruptions " << pauses
    << "; aimed at buttons " << button_touches << "\n"
    << "relaunches " << relaunches << ", reloads of the record " << reloads << ", invariant checks " << checks
    << ", save files re-read " << saves_checked << ", save faults made " << save_faults << ", peak entities "
    << peak_entities << ", entity kinds seen " << kinds.size() << "\n"
    << "screens:";
  for (const auto& [name, n] : screens) s << " " << name << "=" << n;
  return s.str();
}

// The sink and the hook are set through free functions, so two monkeys alive at once would
// displace each other's. Run them one after another within a process.
Result run(const Options& options) { return Monkey(options).run(); }

}  // namespace vm::monkey
