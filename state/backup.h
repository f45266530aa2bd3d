// The backup of the four progress files and the restore request, as the pause panel's
// backup dialog runs them. A backup counts only when all four backup files were written; a
// restore is asked for only when a whole backup is on disk.
#pragma once

#include "state/game_state.h"
#include "state/save_files.h"

namespace vm {

// Writes "kobbin", "kobbin1", "kobbin2" and "kobbin_mate" to their backup files with
// `backup` 1, then the four main files. When a backup file cannot be written, `backup` goes
// back to its old value (or to 0 once part of the old backup has been overwritten, since
// the set on disk is then mixed) and the result is false. True when all eight files were
// written.
bool write_backup(GameState& gs, const SaveFiles& files);

// Whether the four backup progress files are on disk and each holds every one of its keys
// as a number.
bool backup_complete(const SaveFiles& files);

// Sets the restore flag in both etc files so that the next boot loads the backup. Refused,
// with nothing written, unless `backup` is 1 and the backup is complete; false also when the
// main etc file, the one the boot reads, could not be written. True means the caller should
// open the prologue screen.
bool request_restore(GameState& gs, const SaveFiles& files);

}  // namespace vm
