// Fuzz target: the whole game started on a save folder of fuzzed files (fuzz_folder.h). The
// services read the settings and the game services' record from it, the boot loads the
// saves, and the home screen (or the prologue) runs for a second and a half under taps the
// input chooses: nothing crashes, nothing overflows, and one screen stays open.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "game/game.h"
#include "game/screens.h"
#include "platform/app.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/world.h"

namespace vm::fuzz {
namespace {

constexpr int kFrames = 45;
// The boot entity's screen: it loads the folder and leads a returning player on to the home
// screen, a new one into the prologue's pages.
constexpr const char* kFirstScreen = kPrologueScreen;

void run(std::string_view data, const FuzzFolder& folder) {
  folder.fill(data);
  std::uint64_t pick = 1469598103934665603ull;
  for (char c : data.substr(0, 256)) pick = (pick ^ static_cast<unsigned char>(c)) * 1099511628211ull;

  Services services(folder.path(), nullptr, pick);
  World world(&services);
  const GameHooks hooks = game_hooks();
  hooks.install(world, kFirstScreen);
  NullDraw draw;
  std::vector<InputEvent> input;
  for (int f = 1; f <= kFrames; ++f) {
    if (f % 6 == 0) {
      pick = pick * 6364136223846793005ull + 1442695040888963407ull;
      const double x = static_cast<double>((pick >> 20) % 720), y = static_cast<double>((pick >> 40) % 1280);
      input.push_back({InputEvent::Type::Press, x, y});
    } else if (f % 6 == 1 && f > 1) {
      input.push_back({InputEvent::Type::Release, static_cast<double>((pick >> 20) % 720),
                       static_cast<double>((pick >> 40) % 1280)});
    }
    deliver_frame_input(world, services, input);
    world.step(&draw);
    check(!world.screen().empty() && world.has_screen(world.screen()), "no screen open");
  }
  check(!state_dump(world, hooks).empty(), "an empty state dump");
}

}  // namespace
}  // namespace vm::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vm::register_books();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vm::fuzz::FuzzFolder folder("vm-fuzz-game");
  vm::fuzz::silence_log();
  vm::fuzz::run(std::string_view(reinterpret_cast<const char*>(data), size), folder);
  return 0;
}
