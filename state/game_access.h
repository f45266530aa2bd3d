// What every entity of the game reaches through its world: the game state record (one per
// world, living as long as it), the save files in the services' save folder, the writers
// bound to both, and the notice popup. Game code calls these instead of threading the
// record and the folder through every handler.
#pragma once

#include "platform/services.h"
#include "platform/world.h"
#include "state/game_state.h"
#include "state/save_files.h"

namespace vm {

inline GameState& game_state(World& w) { return w.attachment<GameState>(); }
inline GameState& game_state(const Entity& e) { return game_state(e.world()); }

// The save files of the running game (the services' save folder).
const SaveFiles& save_files(World& w);

// The writers on the world's record and folder; each answers whether its file is whole on
// disk (a failure is logged by the ini store and leaves the old file as it was).
bool save0(World& w);
bool save_gold(World& w);
bool save_stage(World& w);
bool save_etc(World& w);
bool save_mate(World& w);

// The four progress files, as the quit dialog writes them: "kobbin.ini", "kobbin1.ini",
// "kobbin2.ini", "kobbin_mate.ini"; inside a won run's outcome countdown the stage file goes
// first, so the currency file never holds a first-clear reward whose clear is not on disk.
void save_progress_files(World& w);
// What the game saves when it is closed from outside (the window, a quit signal): the four
// progress files, once the record has been loaded from them. Before the boot has loaded it
// the record holds no progress, and nothing is written.
void save_on_quit(World& w);

// Shows notice `number` (1 to 19): sets the shared `message` and creates one popup.
void show_message(World& w, int number);

// The game's one random source.
inline Random& random(World& w) { return w.services().random(); }
// Plays a sound of the sound book. While the sound switch `sound` is 0 only the book's
// music entries play; every effect is left silent.
void play_sound(World& w, std::string_view name, bool loop = false);

}  // namespace vm
