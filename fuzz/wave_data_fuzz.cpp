// Fuzz target: the wave data reader on any text, and the schedule and the validator on every
// chapter it accepts. A refused text names the file and a line; an accepted one plays: each
// stage's schedule answers every frame of its window with spawns of campaign kinds at the
// places of their x rule, in order, with a time bar between empty and full, and the
// validator finishes its run over the windows.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/random.h"
#include "waves/wave_data.h"
#include "waves/wave_schedule.h"
#include "waves/wave_validator.h"

namespace vm::waves {
namespace {

using fuzz::check;

constexpr const char* kFile = "fuzzed.txt";
// Frames of schedule run per input, over all its stages: the reader caps a window at a
// million frames, more than one input should take.
constexpr long long kFrameBudget = 200'000;

bool placed_by(XRule rule, int x) {
  switch (rule) {
    case XRule::Grid:
      return x % 40 == 0 && x >= 80 && x <= 640;
    case XRule::Lane:
      return x == 150 || x == 300 || x == 450 || x == 600;
    case XRule::Centre:
      return x == 360;
  }
  return false;
}

void play_frame(const ChapterData& c, const StageSchedule& s, int step, Random& random) {
  const FrameSpawns f = s.frame(step, random);
  check(f.pool_pick.has_value() == s.has_pool(), "a pool pick without a pool, or none with one");
  int last_index = -1;
  for (const Spawn& sp : f.spawns) {
    check(sp.kind >= 1 && sp.kind <= kKindCount, "a spawn of kind " + std::to_string(sp.kind));
    check(sp.slot == slot_of_kind(sp.kind), "a spawn in another kind's slot");
    check(sp.column >= 0 && static_cast<std::size_t>(sp.column) < c.columns.size(), "a spawn of no column");
    check(sp.index >= last_index, "spawns out of block order");
    check(sp.index < s.bound(), "a spawn past the row's bound");
    last_index = sp.index;
    bool placed = false;
    for (const StageSchedule::Row& row : s.rows())
      if (row.column == sp.column) placed = placed_by(row.x_rule, sp.x);
    check(placed, "a spawn at x " + std::to_string(sp.x) + " that its row's rule cannot give");
    check(sp.y == kSpawnY, "a spawn off the entry line");
  }
  check(step <= s.window() || f.spawns.empty(), "a spawn after the window");
  const double fill = s.time_bar_fill(step);
  check(fill >= 0 && fill <= 1, "a time bar outside empty..full");
}

void run(std::string_view text) {
  const ReadResult r = read_chapter(kFile, text);
  if (!r.ok()) {
    check(r.error.rfind(std::string(kFile) + ":", 0) == 0, "an error that names no file: " + r.error);
    return;
  }
  check(r.error.empty(), "an accepted chapter with an error");
  const ChapterData& c = *r.chapter;

  long long budget = kFrameBudget;
  long long window_sum = 0;
  for (const StageData& sd : c.stages) {
    const StageSchedule s(c, sd.stage);
    check(s.known() && s.window() == sd.window, "a stage of the data that its schedule does not know");
    window_sum += sd.window;
    Random random(static_cast<std::uint64_t>(sd.stage));
    // The start of the window, and its end, frame by frame while the budget lasts.
    for (int step = 1; step <= s.window() + 2 && budget > 0; ++step, --budget) play_frame(c, s, step, random);
    for (int step = std::max(1, s.window() - 3); step <= s.window() + 2; ++step)
      play_frame(c, s, step, random);
    check(s.monster_level(0) >= 0, "a negative monster level");
  }
  // A stage the chapter does not hold plays as an empty one.
  const StageSchedule none(c, 0);
  Random random(1);
  check(!none.known() && none.window() == 0 && none.frame(1, random).spawns.empty(),
        "stage 0 is not an empty stage");

  // The validator runs every window frame by frame; keep it to inputs of a sensible size.
  if (window_sum * static_cast<long long>(c.columns.size() + 1) <= 4 * kFrameBudget) {
    for (const std::string& finding : validate_chapter(c))
      check(finding.rfind(std::string(kFile) + ":", 0) == 0, "a finding that names no file: " + finding);
  }
}

}  // namespace
}  // namespace vm::waves

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vm::waves::run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
