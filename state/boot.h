// The boot's work on the game state and the save files, as the boot entity runs it on its
// creation: initial values, the restore flag, the main or the backup files.
#pragma once

#include "state/game_state.h"
#include "state/save_files.h"

namespace vm {

// Runs global1, reads the restore flag from "kobbin_etc.ini", and loads the main files or,
// when the flag is set, the backup files. After a backup has been loaded it writes the four
// main progress files (so they hold the restored state) and then clears the flag in both
// etc files. A flag set over a backup that is no longer complete loads the main files
// instead. Returns whether stage 1 has been cleared, that is whether the boot asks for the
// next screen at once.
//
// Every file read is judged (save_guard.h): a file that could not be read is held for the
// run, a damaged one is set aside before anything writes it; what was found goes into
// `report` when one is given. The guard then knows the record is loaded.
bool boot_load(GameState& gs, const SaveFiles& files, LoadReport* report = nullptr);

// load0 with the same judging and guarding, for a screen opened without the boot.
void guarded_load0(GameState& gs, const SaveFiles& files, LoadReport* report = nullptr);

}  // namespace vm
