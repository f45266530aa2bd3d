// Fuzz target: a battle fought on a record loaded from a save folder of fuzzed files
// (fuzz_folder.h): the boot loads the folder, a stage the input picks opens, and the battle
// runs for ten seconds under taps the input places (the attack button, the trap button and
// the field among them). Whatever the loaded stats, levels, skins, allies and charges,
// nothing crashes and no number overflows on its way into a timer, a picture or a text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "game/game.h"
#include "game/screens.h"
#include "platform/app.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/boot.h"
#include "state/game_access.h"

namespace vm::fuzz {
namespace {

constexpr int kFrames = 300;

void run(std::string_view data, const FuzzFolder& folder) {
  folder.fill(data);
  std::uint64_t pick = 1469598103934665603ull;
  for (char c : data.substr(0, 512)) pick = (pick ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  auto next = [&pick] {
    pick = pick * 6364136223846793005ull + 1442695040888963407ull;
    return pick >> 24;
  };

  Services services(folder.path(), nullptr, pick);
  World world(&services);
  const GameHooks hooks = game_hooks();
  hooks.install(world, kHomeScreen);
  GameState& gs = game_state(world);
  boot_load(gs, save_files(world));
  const int stage = static_cast<int>(next() % kStageCount) + 1;
  gs.stage_name = stage;
  world.open_screen(battle_screen_of_stage(stage));

  NullDraw draw;
  std::vector<InputEvent> input;
  for (int f = 1; f <= kFrames; ++f) {
    if (f % 4 == 0) {
      // The lower part of the screen holds the controls; taps there more often than above.
      const double x = static_cast<double>(next() % 720);
      const double y = static_cast<double>(next() % 2 ? 900 + next() % 380 : next() % 1280);
      input.push_back({InputEvent::Type::Press, x, y});
      input.push_back({InputEvent::Type::Release, x, y});
    }
    deliver_frame_input(world, services, input);
    world.step(&draw);
    check(!world.screen().empty() && world.has_screen(world.screen()), "no screen open");
    check(world.entity_count() < 20000, "the battle grows without bound");
  }
}

}  // namespace
}  // namespace vm::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vm::register_books();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vm::fuzz::FuzzFolder folder("vm-fuzz-battle");
  vm::fuzz::silence_log();
  vm::fuzz::run(std::string_view(reinterpret_cast<const char*>(data), size), folder);
  return 0;
}
