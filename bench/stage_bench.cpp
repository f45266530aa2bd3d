// A play of stage 100 headless on its battle screen, with the real controller, the real
// monster kinds and the hero's side, through its whole 3000-frame spawn window. The hero holds
// the line (his health and the nexus are kept full, no one taps), so every play runs the
// whole window, the monsters piling up at the line as they come. The counter
// "fps" is frames of play per second of processor time, drawing off (a NullDraw) and drawing
// on (the off-screen SDL canvas, as the app draws it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "battle/clear.h"
#include "game/game.h"
#include "game/screens.h"
#include "platform/sdl_canvas.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {
namespace {

constexpr int kStage = 100;
constexpr int kFrameLimit = 3000;  // the stage's spawn window

std::filesystem::path bench_folder() {
  std::filesystem::path p = std::filesystem::temp_directory_path() / ("vellmarch-stage-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(p);
  return p;
}

// One play from the screen's opening to the result; answers the frames it took.
long play_stage(World& world, Draw* draw, SdlCanvas* canvas) {
  game_state(world).stage_name = kStage;
  world.open_screen(battle_screen_of_stage(kStage));
  long frames = 0;
  GameState& gs = game_state(world);
  while (frames < kFrameLimit && world.members(Clear::info()).empty()) {
    gs.kb_hp = gs.kb_hpmax;
    gs.nexus = gs.nexus_max;
    if (canvas) canvas->target();  // as the app draws: the frame starts from the last one
    world.step(draw);
    if (canvas) canvas->present();
    ++frames;
  }
  return frames;
}

void run(benchmark::State& state, bool drawing) {
  std::unique_ptr<SdlCanvas> canvas;
  if (drawing) {
    canvas = SdlCanvas::headless();
    if (!canvas) {
      state.SkipWithError("no canvas");
      return;
    }
  }
  const std::filesystem::path folder = bench_folder();
  Services services(folder, nullptr, 4242);
  World world(&services);
  register_books();
  global1(game_state(world));
  add_game_screens(world);
  Draw* draw = nullptr;
  if (canvas) {
    world.set_canvas(&canvas->draw());
    canvas->begin_frame();
    draw = &canvas->draw();
  }
  play_stage(world, draw, canvas.get());  // paints every picture once, as a first play does
  long frames = 0;
  for (auto _ : state) frames += play_stage(world, draw, canvas.get());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames/play"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  std::filesystem::remove_all(folder);
}

void BM_Stage100DrawingOff(benchmark::State& state) { run(state, false); }
void BM_Stage100DrawingOn(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_Stage100DrawingOff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage100DrawingOn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vm
