// The monkey: a seeded stream of presses, releases, quick double taps, drags, long presses,
// back-key presses, letter keys and interruptions over the whole game, run headless from a
// prepared save folder, with the game's invariants checked after every frame:
//   - `gold` and `zek` are never negative and every field of the game state is finite;
//   - the running totals (`tot_*`) and the stage progress `stg[n]` never fall, unless the
//     whole record was just loaded again from the save folder (a boot or a restore);
//   - exactly one screen is open, and none of the old screen's entities outlives an opening;
//   - the number of live entities stays under a bound;
//   - every save file written in the frame is whole and reads back, key by key, to the
//     values of the record at the moment it was written; no save fails.
// Touches favour the buttons of the open screen: visible, unsuspended entities with a
// picture smaller than the screen, GuardedButtons the most.
//
// Each run of the application is a segment: quitting from the quit dialog, or a relaunch the
// monkey does now and then (as a player swiping the game away, also when one screen has
// held for very long or a developer's fixture screen came up), ends it, and the next segment
// boots from the same save folder. The input of a segment is a replay file; on a failure the
// monkey writes it with a copy of the save folder as the segment found it and prints the
// seed, the frame and the command that replays the failure with `vellmarch --replay`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "tests/support/save_folders.h"

namespace vm {
class World;
}

namespace vm::monkey {

struct Options {
  std::uint64_t seed = 1;
  long long frames = 10'000;
  test::SaveFolder folder = test::SaveFolder::Fresh;
  // Where the run keeps its save folder (it is emptied first).
  std::filesystem::path work;
  // Where a failing run writes its replay and save folder.
  std::filesystem::path failures = "monkey-failures";
  std::size_t max_entities = 4000;
  // Chance per frame that the player swipes the game away and starts it again.
  double relaunch_chance = 1.0 / 15000;
  // Frames on one screen, with no other opened, after which the player gives up and
  // starts the game again (longer than any battle).
  long long stuck_frames = 9000;
  bool leave_fixture_screens = true;
  // Chance that a save write fails at one of its steps, chosen at random (the replay runner
  // makes no such faults: a failure under them replays only through the monkey itself).
  // A failed write must leave its file as it was; only the faults made may be logged.
  double save_fault_chance = 0;
  // Writes every segment's replay into `work` (replay-<n>.txt, saves-<n>/), not only a
  // failing one.
  bool keep_replays = false;
  // Runs after the game is installed in each segment (tests: a screen of their own).
  std::function<void(World&)> after_install;
};

struct Figures {
  long long frames = 0;
  long long presses = 0, releases = 0, backs = 0, keys = 0;
  long long taps = 0, double_taps = 0, drags = 0, long_presses = 0, bursts = 0, pauses = 0;
  long long button_touches = 0;  // gestures aimed at a button of the open screen
  long long relaunches = 0;
  long long checks = 0;         // invariant checks made (one per invariant per frame)
  long long saves_checked = 0;  // save files re-read and compared after a write
  long long save_faults = 0;    // writes made to fail
  long long reloads = 0;        // boots and restores that loaded the record again
  std::size_t peak_entities = 0;
  std::set<std::string> kinds;               // entity kinds seen alive
  std::map<std::string, long long> screens;  // frames spent on each screen

  void add(const Figures& other);
  std::string summary() const;
};

struct Result {
  Figures figures;
  std::string failure;  // empty: every check held on every frame
  std::string replay;   // on a failure: how to replay it
  // With keep_replays, of the segment still running at the end: its replay and starting
  // folder, its game seed, its last frame and the state dump after it.
  std::filesystem::path last_replay, last_saves;
  std::uint64_t last_seed = 0;
  long long last_frame = 0;
  std::string last_state;
};

Result run(const Options& options);

}  // namespace vm::monkey
