// Prepared save folders for the drivers that run the whole game (the monkey, the fuzz seeds):
// a fresh folder, and folders written by the game's own writers at points of a playthrough,
// plus one whose files were damaged the ways a phone damages them (cut short by a full disk,
// bytes of another file, values edited by hand, a crash's leftovers).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace vm::test {

enum class SaveFolder {
  Fresh,        // no files: a first start
  MidCampaign,  // stage 121 under way, a few purchases, countdowns running
  Rich,         // everything the shop sells bought, totals far past 2^31
  AllCleared,   // every stage cleared, the final stage replayed
  Damaged,      // mid-campaign files cut short, garbled and edited out of range
};

std::vector<SaveFolder> all_save_folders();
std::string_view save_folder_name(SaveFolder kind);  // "fresh", "mid", "rich", "cleared", "damaged"
std::optional<SaveFolder> save_folder_from_name(std::string_view name);

// The state a prepared folder holds (the damaged folder: before its damage).
GameState save_folder_state(SaveFolder kind);

// Writes the folder's files into `folder` (created when missing; files of other names are
// left alone).
void prepare_save_folder(SaveFolder kind, const std::filesystem::path& folder);

}  // namespace vm::test
