// The save files: five ini files of the game state's saved fields (one section each, named
// like the file, keys "global." + field name) and their "_bu" backup twins, with one writer
// per file and the two loaders. Every writer writes every key of its file and says whether
// the file reached the disk; a failed write leaves the old file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace vm {

// Where the save files live, and their names.
class SaveFiles final {
 public:
  explicit SaveFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  const std::filesystem::path& folder() const { return m_folder; }
  // "kobbin.ini", or "kobbin_bu.ini" for the backup, in the folder.
  std::filesystem::path path(SaveFile file, bool backup = false) const;
  // "kobbin", "kobbin1", "kobbin2", "kobbin_etc", "kobbin_mate".
  static std::string_view section(SaveFile file);

 private:
  std::filesystem::path m_folder;
};

// The key of a field in its file, and of stage n's progress.
std::string save_key(std::string_view field_name);
std::string stage_key(int stage);

// The number of keys a writer puts in each file (the stage file counts its 351 stage keys).
int key_count(SaveFile file);

// The writers, each of one file; true when the file is whole on disk.
bool save0(const GameState& gs, const SaveFiles& files);
bool save_gold(const GameState& gs, const SaveFiles& files);
bool save_stage(const GameState& gs, const SaveFiles& files);
bool save_etc(const GameState& gs, const SaveFiles& files);
bool save_mate(const GameState& gs, const SaveFiles& files);
bool save0_bu(const GameState& gs, const SaveFiles& files);
bool save_gold_bu(const GameState& gs, const SaveFiles& files);
bool save_stage_bu(const GameState& gs, const SaveFiles& files);
bool save_etc_bu(const GameState& gs, const SaveFiles& files);
bool save_mate_bu(const GameState& gs, const SaveFiles& files);

// Writes one file (main or backup) of the state.
bool save_file(const GameState& gs, const SaveFiles& files, SaveFile file, bool backup);

// The loaders: read "kobbin1", "kobbin", "kobbin2", "kobbin_etc" (google and facebook
// only) and "kobbin_mate" in that order, a missing key reading its new-game value, then
// bring the loaded values into the ranges the game relies on (load_repair.h).
void load0(GameState& gs, const SaveFiles& files);
void load0_bu(GameState& gs, const SaveFiles& files);

}  // namespace vm
