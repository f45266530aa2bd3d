// What the player is told about the save files, on the platform's notice board: a file the
// boot could not read or found damaged (with the backup offered when a whole one exists),
// saving that starts to fail, and saving that works again. These are the game's own notices,
// apart from the numbered messages of the message popup.
#pragma once

#include <string>

#include "state/save_guard.h"

namespace vm {

class World;

// Tells the player what a load found, if anything: a notice for files that were damaged
// and set aside; a question for a file that could not be read (kept as it is), and one
// offering the backup whenever any file had trouble and a whole backup exists.
void report_load_trouble(World& w, const LoadReport& report);

// The texts, for the notices and their tests.
std::string load_trouble_text(const LoadReport& report);
std::string save_failing_text(const std::string& file, const std::string& why);
std::string save_working_text();

// Makes the run's save guard tell the player when saving fails and when it works again.
void connect_save_notices(World& w);

// The offered restore: the backup replaces the progress in the main files (the player has
// chosen it, so held files are written too) through the boot's restore.
void restore_backup_now(World& w);

}  // namespace vm
