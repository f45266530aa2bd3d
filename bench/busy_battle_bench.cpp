// A frame of the busiest battle drawn on the headless software renderer, at 40, 160 and 640
// entities on the field (tests/support/busy_battle.h: the final stage, a hero who cannot
// fall, monsters of every kind topped up to the count, their shots, the allies, traps and
// skills). 600 frames are played before timing starts, so every picture in use has been
// painted and the field is as full as it stays; then 300 frames are timed, each one whole, the
// game's logic included (a fraction of a per cent of it). Counters: the entities on the
// field, the drawing calls per frame and the time per drawing call, which stays about
// the same from 40 to 640 entities when the cost is linear in what is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/sdl_canvas.h"
#include "tests/support/busy_battle.h"

namespace vm {
namespace {

void BM_BusyBattleFrame(benchmark::State& state) {
  auto canvas = SdlCanvas::headless();
  if (!canvas) {
    state.SkipWithError("no canvas");
    return;
  }
  const int entities = static_cast<int>(state.range(0));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("vellmarch-busy-bench-" + std::to_string(::getpid()) + "-" + std::to_string(entities));
  std::filesystem::create_directories(folder);
  {
    BusyBattle battle(folder, *canvas, entities);
    for (int i = 0; i < 600; ++i) battle.step();
    const long calls_before = canvas->draw().calls();
    long frames = 0;
    double field = 0;
    for (auto _ : state) {
      battle.step();
      field += static_cast<double>(battle.world().entity_count());
      ++frames;
    }
    const double calls = static_cast<double>(canvas->draw().calls() - calls_before) / static_cast<double>(frames);
    state.counters["entities"] = field / static_cast<double>(frames);
    state.counters["calls/frame"] = calls;
    state.counters["time/call"] = benchmark::Counter(static_cast<double>(frames) * calls,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BusyBattleFrame)->Arg(40)->Arg(160)->Arg(640)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// The final stage as it plays by itself, the hero unable to fall and the script firing: its
// own spawns pile up until `range(0)` entities stand on the field, and the frames from there
// are timed (skipped when the field never gets that full in 20,000 frames).
void BM_FinalStageFrame(benchmark::State& state) {
  auto canvas = SdlCanvas::headless();
  if (!canvas) {
    state.SkipWithError("no canvas");
    return;
  }
  const int wanted = static_cast<int>(state.range(0));
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("vellmarch-final-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    BusyBattle battle(folder, *canvas, 0);
    while (static_cast<int>(battle.world().entity_count()) < wanted && battle.frames() < 20000) battle.step();
    if (static_cast<int>(battle.world().entity_count()) < wanted) {
      state.SkipWithError("the field never held that many entities");
    } else {
      double field = 0;
      long frames = 0;
      for (auto _ : state) {
        battle.step();
        field += static_cast<double>(battle.world().entity_count());
        ++frames;
      }
      state.counters["entities"] = field / static_cast<double>(frames);
      state.counters["from_frame"] = static_cast<double>(battle.frames() - frames);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FinalStageFrame)->Arg(160)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vm
