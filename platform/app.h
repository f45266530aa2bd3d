// The application: command line, the platform services, the window or the headless canvas,
// and the frame loop at 30 frames a second (as fast as possible when headless), with the
// replay runner's scripted input, screenshots and state dumps.
//
//   vellmarch [--headless] [--save-dir DIR] [--seed N] [--frames N] [--replay FILE]
//             [--screen NAME]   (developers: start on a named screen, fixture screens too)
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vm {

class SdlCanvas;
class Services;
class World;
struct InputEvent;

struct AppOptions {
  bool headless = false;
  std::optional<std::filesystem::path> save_dir;
  std::optional<std::uint64_t> seed;
  std::optional<long long> frames;
  std::optional<std::filesystem::path> replay;
  std::optional<std::string> screen;  // developers: open this screen first
};

// What the game gives the application.
struct GameHooks {
  // Registers the screens and opens the first one, or the named one when not empty.
  std::function<void(World&, const std::string& first)> install;
  // The game-state lines of a "state" dump ("name = value" each).
  std::function<std::string(World&)> dump_state;
  // The window was closed or a quit signal came: saves what the game would save there.
  std::function<void(World&)> on_quit;
};

// Parses the command line; false with a message for a bad one.
bool parse_options(int argc, const char* const* argv, AppOptions& out, std::string& error);

// Runs the game; returns the process exit status (0, or 2 for a bad replay or output path,
// 1 when the platform cannot start or another game holds the save folder). Closing the
// window, SIGTERM, SIGINT and SIGHUP end the run after the frame under way, through the
// game's on_quit; the end of a headless run's frames and a replay's "quit" end it where it is.
int run_app(const AppOptions& options, const GameHooks& hooks);

// The window's events of this frame as the game's input, appended to `out` in canvas
// coordinates (mouse buttons become touches; Escape, Backspace and the Android back key are
// the back key); `quit` is set when the window is closed. They reach the world only through
// deliver_frame_input, like scripted input.
void poll_window_events(std::vector<InputEvent>& out, const SdlCanvas& canvas, bool& quit);

// One frame's input as the application delivers it, before the frame runs: touches are held
// back while a full-screen platform panel covers the game, the rest go to the world, then the
// rewarded-video answer due this frame. Drivers that run the game without the application
// (the monkey) call it too, so that their runs replay alike. Empties `events`.
void deliver_frame_input(World& world, Services& services, std::vector<InputEvent>& events);

// The "state" dump: the game's lines, then "screen = ..." and "entity.<Kind> = <count>" for
// every kind with live members, sorted by kind name.
std::string state_dump(World& world, const GameHooks& hooks);

}  // namespace vm
